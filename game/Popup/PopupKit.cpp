/*
 * Builds the common parts of popup templates and resolves their texts. Labels come in two sorts:
 * text makes one whose content code may change later, while staticText adds a localizer that
 * treats the written text as a term. Buttons follow the second path when they have a label and
 * reach their handler by action name, which registerClick or registerIndexedClick has to register
 * under the same name.
 */
#include "Popup/PopupKit.h"

#include "Helper/LocalizationHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace PopupKit {

engine::Text* title(engine::GameObject* root, const std::string& value, float y, float width) {
    engine::Text* t = staticText("Title", root, value, {width, 110}, {0, y}, 64, UiBuild::titleColor(), true);
    t->setBestFit(true, 40);  // a long title (or a longer language) stays one line inside its box
    return t;
}

engine::Text* text(const std::string& name, engine::GameObject* parent, const std::string& value, engine::Vector2 size,
                   engine::Vector2 pos, float fontSize, engine::Color color, bool bold) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.color = color;
    style.bold = bold;
    return UiBuild::label(name, parent, value, size, pos, style);
}

engine::GameObject* column(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos,
                           float rowWidth, float spacing, bool masked) {
    engine::GameObject* holder = parent;
    engine::Vector2 at = pos;
    // When masked, the mask takes the name suffix, the size and the position, so the content
    // inside starts from zero; otherwise `pos` would be applied twice.
    if (masked) {
        holder = UiBuild::element(name + "Masking", parent, size, pos);
        holder->addComponent<engine::RectMask2D>();
        at = {0, 0};
    }
    engine::GameObject* content = UiBuild::element(name, holder, {rowWidth, size.y}, at, masked ? engine::Vector2{0.5f, 1} : engine::Vector2{0.5f, 0.5f});
    if (masked)
        if (auto* rt = engine::RectTransform::cast(content->transform())) {
            // The content hangs from the mask's top edge by its own top edge. With a centred
            // pivot, a column 600 high would stand 300 above the mask and its first rows would be
            // cut off.
            rt->setPivot({0.5f, 1});
            rt->setAnchoredPosition({0, 0});
        }
    auto* layout = content->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep the width and height they were built with; the layout only stacks them, so a row
    // without a size of its own would take no room.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    return content;
}

ButtonText* button(const std::string& name, engine::GameObject* parent, std::string_view sprite, const std::string& label,
                   engine::Vector2 size, engine::Vector2 pos, std::string_view action, const std::string& argument) {
    ButtonText* b = UiBuild::textButton(name, parent, sprite, label, size, pos);
    // An empty label gets no localizer, as it has no term to look up; such buttons carry only a
    // sprite or a text set later.
    if (!label.empty()) localize(b->uiText());
    engine::bindClick(b, {std::string(action), argument});
    return b;
}

ButtonText* closeButton(engine::GameObject* root, engine::Vector2 panelSize) {
    // On a panel of 960 by 1500 the centre lies at (420, 690) and the button covers x 372 to 468.
    // A title kept CLOSE_BUTTON_CLEARANCE from the edge ends at 360, clear of it.
    return button("ButtonClose", root, "UI/Close", "", {96, 96}, {panelSize.x / 2 - 60, panelSize.y / 2 - 60},
                  UiConstants::ACTION_POPUP_CLOSE);
}

engine::Image* picture(const std::string& name, engine::GameObject* parent, std::string_view sprite, engine::Vector2 size,
                       engine::Vector2 pos, engine::Color tint) {
    engine::GameObject* go = UiBuild::element(name, parent, size, pos);
    engine::Image* image = UiBuild::image(go, sprite, tint, false);
    // Pictures often lie on top of buttons; as a raycast target one would catch the tap meant for
    // the button below.
    image->setRaycastTarget(false);
    return image;
}

std::string localizedOr(std::string_view term, std::string_view fallback, const std::vector<std::string>& values) {
    if (engine::Localization::tryTranslate(term)) return LocalizationHelper::getLocalizedText(term, values);
    engine::Localization::Params params;
    // Keys are numbered from 1 while the list is indexed from 0, so values[0] fills the first
    // placeholder.
    for (size_t i = 0; i < values.size(); ++i) params.emplace_back(LocalizationHelper::valueKey(i + 1), values[i]);
    return engine::Localization::fill(fallback, params, false);
}

std::string amountText(int32_t amount) { return localizedOr("amount_format", "x{[VALUE]}", {std::to_string(amount)}); }

engine::Text* localize(engine::Text* label) {
    if (!label) return label;
    auto* localizer = label->gameObject()->addComponent<engine::Localize>();
    // The term is the label's text at this moment, so the text has to be set first. A label whose
    // text changes later should not pass through here, since the next language switch would bring
    // the term back.
    localizer->setTerm(label->text());
    return label;
}

engine::Text* staticText(const std::string& name, engine::GameObject* parent, const std::string& value, engine::Vector2 size,
                         engine::Vector2 pos, float fontSize, engine::Color color, bool bold) {
    return localize(text(name, parent, value, size, pos, fontSize, color, bold));
}

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->setText(value);
}

engine::Transform* canvasTransform() { return CanvasGlobal::instanceTransform(); }

void setInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->setInteractable(on);
}

}  // namespace PopupKit
