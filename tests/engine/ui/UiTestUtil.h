#pragma once
// A canvas without camera on the headless 1080 x 1920 screen: canvas units are screen pixels and
// the canvas's centre is the screen's centre, so positions in tests read directly.
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

namespace uitest {

inline engine::Canvas* makeCanvas(const std::string& name = "Canvas") {
    engine::GameObject* go = engine::createUiObject(name);
    return go->addComponent<engine::Canvas>();
}

// A child with an image of the given size, centred at `pos` (canvas units from its parent's centre).
inline engine::GameObject* makeBox(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                   engine::Vector2 size, bool raycastTarget = true) {
    engine::GameObject* go = engine::createUiObject(name, parent);
    auto* rt = engine::RectTransform::of(go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    go->addComponent<engine::Image>()->setRaycastTarget(raycastTarget);
    return go;
}

// The screen point at the centre of an element.
inline engine::Vector2 screenCentre(engine::GameObject* go) { return engine::Canvas::screenCentreOf(go).value(); }

struct Pointer {
    vessim::test::Headless& h;
    void down(engine::Vector2 p) { engine::Input::feedPointerDown(p); h.frames(1); }
    void move(engine::Vector2 p) { engine::Input::feedPointerMove(p); h.frames(1); }
    void up(engine::Vector2 p) { engine::Input::feedPointerUp(p); h.frames(1); }
    void tap(engine::Vector2 p) { down(p); up(p); }
    // Press at a, move to b in `steps` frames, release at b.
    void drag(engine::Vector2 a, engine::Vector2 b, int steps = 5) {
        down(a);
        for (int i = 1; i <= steps; ++i) move(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
        up(b);
    }
};

}  // namespace uitest
