#pragma once
// What the home-screen windows of this folder share when their templates are built: a panel root
// with the window class on it, titled and closable, labels, buttons bound to named actions, and
// the texts that read a localisation term when the language has it and an English default else.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Popup/PopupTexts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"

namespace PopupKit {

// A window root of `size` drawn as a panel, with W on it, the popup animator and the authored
// record of the template applied.
template <class W>
W* windowRoot(engine::GameObject* parent, engine::Vector2 size, engine::GameObject** rootOut = nullptr) {
    engine::GameObject* root = UiBuild::element(std::string(W::TYPE_NAME), parent, size);
    UiBuild::image(root, "UI/Panel");
    root->addComponent<engine::CanvasGroup>();
    W* window = root->template addComponent<W>();
    root->addComponent<engine::Animator>()->setController(std::string(UiConstants::PATH_ANIMATOR_POPUP));
    UiBuild::applyPopupRecord(window, W::TYPE_NAME);
    if (rootOut) *rootOut = root;
    return window;
}

engine::Text* title(engine::GameObject* root, const std::string& text, float y, float width = 840);
// A window root (as windowRoot) with its title near the top edge and the close button.
template <class W>
W* titledWindow(engine::GameObject* parent, engine::Vector2 size, const std::string& titleText, engine::GameObject** rootOut);
// A column of rows laid out from its top edge down, `spacing` apart: the content object, under a
// mask of `size` at `pos` when masked, else placed there itself.
engine::GameObject* column(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos,
                           float rowWidth, float spacing, bool masked);
engine::Text* text(const std::string& name, engine::GameObject* parent, const std::string& value, engine::Vector2 size,
                   engine::Vector2 pos, float fontSize = 44, engine::Color color = UiBuild::textColor(),
                   bool bold = false);
// A labelled button that calls the named action (with its argument) when clicked.
ButtonText* button(const std::string& name, engine::GameObject* parent, std::string_view sprite, const std::string& label,
                   engine::Vector2 size, engine::Vector2 pos, std::string_view action, const std::string& argument = "");
// The round close button in the top right corner of a panel of `panelSize`.
ButtonText* closeButton(engine::GameObject* root, engine::Vector2 panelSize);
// How far in from each side edge a centred title keeps, to stay clear of the close button.
inline constexpr float CLOSE_BUTTON_CLEARANCE = 120.f;
// A plain picture of a sprite that catches no touches.
engine::Image* picture(const std::string& name, engine::GameObject* parent, std::string_view sprite, engine::Vector2 size,
                       engine::Vector2 pos, engine::Color tint = engine::Color::white());

// The term's translation filled with VALUE, VALUE2, ... when the current language (or English)
// has it; otherwise the English default filled the same way.
std::string localizedOr(std::string_view term, std::string_view fallback, const std::vector<std::string>& values = {});
inline std::string termText(const TextTerm& term, const std::vector<std::string>& values = {}) {
    return localizedOr(term.key, term.english, values);
}
// An amount as offers and prizes show it: "x15".
std::string amountText(int32_t amount);

void setText(const engine::Ref<engine::Text>& label, const std::string& value);
// The global canvas's root, or none.
engine::Transform* canvasTransform();
// Makes a fixed label follow the language: its text becomes its term, translated at once and at
// every language switch (a term without a translation shows as written).
engine::Text* localize(engine::Text* label);
// A fixed label that follows the language.
engine::Text* staticText(const std::string& name, engine::GameObject* parent, const std::string& value, engine::Vector2 size,
                         engine::Vector2 pos, float fontSize = 44, engine::Color color = UiBuild::textColor(),
                         bool bold = false);
void setInteractable(const engine::Ref<engine::Button>& button, bool on);

// Registers a click action that finds W above the sender and calls Click on it.
template <class W, void (W::*Click)()>
void registerClick(std::string_view name) {
    engine::UiActions::registerAction(std::string(name), [](engine::GameObject* sender, const std::string&) {
        if (!sender) return;
        if (auto* window = sender->getComponentInParent<W>()) (window->*Click)();
    });
}
// The same for a click that carries an index as its argument (a malformed argument does nothing).
template <class W, void (W::*Click)(int32_t)>
void registerIndexedClick(std::string_view name) {
    engine::UiActions::registerAction(std::string(name), [](engine::GameObject* sender, const std::string& argument) {
        if (!sender) return;
        int32_t index = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
        if (error != std::errc() || end != argument.data() + argument.size()) return;
        if (auto* window = sender->getComponentInParent<W>()) (window->*Click)(index);
    });
}

template <class W>
W* titledWindow(engine::GameObject* parent, engine::Vector2 size, const std::string& titleText, engine::GameObject** rootOut) {
    W* window = windowRoot<W>(parent, size, rootOut);
    // The title keeps clear of the close button on both sides, so that it stays centred.
    title(*rootOut, titleText, size.y / 2 - 80, size.x - 2 * CLOSE_BUTTON_CLEARANCE);
    closeButton(*rootOut, size);
    return window;
}

// Places a fresh copy of window W under the global canvas and opens it: for the windows the
// global canvas has no show operation for. None when there is no canvas or no template.
template <class W>
W* placeWindow() {
    W::registerTemplate();
    engine::Transform* canvas = canvasTransform();
    if (!canvas) return nullptr;
    engine::GameObject* go = engine::Resources::instantiate(ResourceLoader::getPathPopup<W>(), canvas->gameObject());
    W* window = go ? go->getComponent<W>() : nullptr;
    if (!window) return nullptr;
    go->setActive(true);
    window->Open();
    return window;
}

// Registers W's template once per process under its popup path.
template <class W>
void registerWindow(engine::GameObject* (*build)(engine::GameObject*)) {
    engine::Resources::registerTemplate(ResourceLoader::getPathPopup<W>(), build);
}

}  // namespace PopupKit
