#pragma once
// What the lobby's page builders share: label styles, taps that call a component while it lives,
// a page's title.
#include <string>

#include "Game/Home/MainUIPanel.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace HomeLobby {

inline constexpr float kPageWidth = MainUIPanel::DESIGN_WIDTH;

inline UiBuild::LabelStyle style(float size, engine::Color color = UiBuild::textColor(), bool bold = false) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// A button on the object, calling `action` of the component while it lives.
template <class T>
engine::Button* tapCalls(engine::GameObject* go, T* component, void (T::*action)()) {
    auto* button = go->getComponent<engine::Button>();
    if (!button) button = go->addComponent<engine::Button>();
    engine::Ref<T> ref(component);
    button->onClick().add([ref, action] {
        if (ref) (ref.get()->*action)();
    });
    return button;
}

// The page's title at its top.
void pageTitle(engine::GameObject* page, const std::string& text);

}  // namespace HomeLobby
