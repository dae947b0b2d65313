#pragma once
// What the hero and monster cards share: the card window (a clear window object holding the card
// panel that slides in), the elastic entrance from the right, and the arrow and action buttons of a
// card bound to the card's own handlers.
#include <string>
#include <string_view>

#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace CardTemplates {

inline constexpr float ENTRANCE_SECONDS = 0.5f;

// Places the card `fromX` to the right of its authored place and lets it spring back there.
void playEntrance(engine::Transform* root, float fromX, engine::GameObject* link);

// A window object of `size` carrying W, and the card panel ("Root") that moves inside it.
template <class W>
W* cardWindow(engine::GameObject* parent, engine::Vector2 size, engine::GameObject** card) {
    engine::GameObject* go = UiBuild::element(std::string(W::TYPE_NAME), parent, size);
    go->addComponent<engine::CanvasGroup>();
    W* window = go->template addComponent<W>();
    *card = UiBuild::element("Root", go, size);
    UiBuild::image(*card, "UI/Panel");
    UiBuild::applyPopupRecord(window, W::TYPE_NAME);
    return window;
}

// A button of the card that calls Click on the card window above it.
template <class W, void (W::*Click)()>
ButtonText* button(engine::GameObject* card, std::string_view name, std::string_view sprite, const std::string& label,
                   engine::Vector2 size, engine::Vector2 pos) {
    ButtonText* b = UiBuild::textButton(std::string(name), card, sprite, label, size, pos);
    const std::string action = std::string(W::TYPE_NAME) + "." + std::string(name);
    engine::UiActions::registerAction(action, [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* w = sender->getComponentInParent<W>()) (w->*Click)();
    });
    engine::bindClick(b, {action, ""});
    return b;
}

// The round close button in the card's top right corner.
ButtonText* closeButton(engine::GameObject* card, engine::Vector2 cardSize);

// A wrapped body text.
engine::Text* bodyText(const std::string& name, engine::GameObject* card, engine::Vector2 size, engine::Vector2 pos);
engine::Text* titleText(const std::string& name, engine::GameObject* card, engine::Vector2 size, engine::Vector2 pos);

}  // namespace CardTemplates
