#pragma once
// What the UI framework tests share: UI objects of a given size, pointer events built by hand, and a
// template registered once per process.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

namespace uifwtest {

inline engine::RectTransform* makeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                       engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* go = engine::createUiObject(name, parent);
    engine::RectTransform* rt = engine::RectTransform::of(go);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    return rt;
}

// A drag event at `position` whose last step was `delta` (screen pixels).
inline engine::PointerEventData dragEvent(engine::Vector2 position, engine::Vector2 delta) {
    engine::PointerEventData e;
    e.position = position;
    e.pressPosition = position;
    e.delta = delta;
    return e;
}

// Registers a template builder the first time a test of this process asks for it.
inline void registerOnce(const std::string& path, engine::TemplateBuilder builder) {
    if (!engine::Resources::hasTemplate(path)) engine::Resources::registerTemplate(path, std::move(builder));
}

}  // namespace uifwtest
