#pragma once
// The small kit the UI templates are built with: elements placed by anchors, images of the sprite
// table, labels in the game's text colours, labelled buttons, and the authored settings of a
// window template (its flags, colour and texts from assets/ui/popups.json).
#include <optional>
#include <string>
#include <string_view>

#include "Kestrum/UI/ButtonText.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class Popup;

namespace UiBuild {

// An element of `size` whose pivot sits at `pos` from the anchor point `anchor` of its parent.
engine::GameObject* element(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 pos = {0, 0}, engine::Vector2 anchor = {0.5f, 0.5f});
// An element that covers its parent's rectangle, less `inset` on every side.
engine::GameObject* stretched(const std::string& name, engine::GameObject* parent, float inset = 0);
// Makes an element cover its parent's rectangle.
void stretch(engine::GameObject* go, float inset = 0);

// A column hung from the top of a scroll view's viewport: its children stacked downwards at their
// own sizes, `spacing` apart, centred, and the column as tall as they are.
engine::GameObject* scrollColumn(const std::string& name, engine::GameObject* view, engine::Vector2 size, float spacing,
                                 engine::RectOffset padding = {});
// Makes `view` scroll `column` up and down, clamped at its ends.
engine::ScrollRect* verticalScroll(engine::GameObject* view, engine::GameObject* column);

// An image of a sprite of the table (sliced keeps rounded corners at any size), tinted.
engine::Image* image(engine::GameObject* go, std::string_view sprite, engine::Color tint = engine::Color::white(),
                     bool sliced = true);

struct LabelStyle {
    float size = 44;
    engine::Color color = engine::Color::white();
    bool bold = false;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};
// A text label that fills a new element of `size` at `pos`; it catches no touches.
engine::Text* label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    engine::Vector2 size, engine::Vector2 pos, const LabelStyle& style);

// A button drawn with `sprite` and a bold label; its label and extra tint are wired.
ButtonText* textButton(const std::string& name, engine::GameObject* parent, std::string_view sprite,
                       const std::string& text, engine::Vector2 size, engine::Vector2 pos, float textSize = 46);

// The game's text colours.
engine::Color textColor();
engine::Color textDimColor();
engine::Color titleColor();

// The authored record of one window template, or none (missing records are normal).
struct PopupRecord {
    std::optional<std::string> title, content, buttonLeft, buttonRight, text;
};
// Applies the template's record to its window (flags and background colour) and returns the
// texts it names. A malformed record is logged with the template and field; the rest applies.
PopupRecord applyPopupRecord(Popup* popup, std::string_view templateName);

}  // namespace UiBuild
