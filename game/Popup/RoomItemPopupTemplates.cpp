/*
 * Shared building blocks and small behaviours for the room item windows: rows with price buttons,
 * an ad button, and tabs. The build functions create the objects and return references to their
 * parts, and the caller keeps those and decides later what is visible. Some parts lie on top of
 * each other on purpose and start hidden, so whoever fills a row must show just the one it needs.
 * showTab relies on the node wiring that buildTab sets up.
 */
#include "Popup/RoomItemPopupTemplates.h"

#include <string>
#include <vector>

#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Popup/PopupKit.h"
#include "Popup/RoomItemRowTexts.h"
#include "Popup/RoomItemRowBase.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"

namespace T = RoomItemRowTexts;

namespace RoomItemPopupTemplates {

// Taps are blocked from PreClose on. Closed is skipped because it would otherwise count as "not
// PreClose" and switch them on again; any other state enables them, so a window that is opened
// again works.
void holdTaps(Popup* window, PopupState state) {
    if (!window || state == PopupState::Closed) return;
    if (auto* group = window->getComponent<engine::CanvasGroup>()) group->setInteractable(state != PopupState::PreClose);
}

// The children are found by name, so the window's template must call them "ItemIcon" and
// "ItemName"; one that is not found is skipped. The window itself must not be null.
void showItem(Popup* window, const std::string& sprite, const std::string& name) {
    if (engine::Transform* t = window->transform()->find("ItemIcon"))
        if (auto* image = t->gameObject()->getComponent<engine::Image>()) image->setSprite(sprite);
    if (engine::Transform* t = window->transform()->find("ItemName"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->setText(name);
}

// Positive is the unselected look, as buildTab wires it. With three tabs and index 1, nodes 0 and
// 2 turn positive, node 1 negative, and only layout 1 is active. A negative index becomes a huge
// size_t that matches nothing, so no tab is selected and all layouts are hidden.
void showTab(int32_t index, const std::vector<engine::Ref<ItemNode>>& nodes,
             const std::vector<engine::Ref<engine::Transform>>& layouts) {
    const auto k = static_cast<size_t>(index);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (ItemNode* node = nodes[i].get()) node->setPositive(i != k);
    for (size_t i = 0; i < layouts.size(); ++i)
        if (engine::Transform* layout = layouts[i].get()) layout->gameObject()->setActive(i == k);
}

engine::Text* leftText(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                       float fontSize, engine::Color colour, bool bold) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.color = colour;
    style.bold = bold;
    style.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* t = UiBuild::label(name, parent, "", size, pos, style);
    // Wrapping lets a long text break within the given width instead of running on under the
    // buttons to its right.
    t->setWrapping(true);
    return t;
}

// Builds a button with one or two price lines. At least one of gold and energy must be true, or
// the button is left without a label to tint.
ButtonItemPrice* priceButton(const std::string& name, engine::GameObject* row, std::string_view sprite, bool gold,
                             bool energy, engine::Vector2 pos) {
    constexpr engine::Vector2 size{240, 124};
    engine::GameObject* go = UiBuild::element(name, row, size, pos);
    engine::Image* back = UiBuild::image(go, sprite);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(back);
    auto* price = go->addComponent<ButtonItemPrice>();
    price->button = button;
    // Two prices share the height of 124, so each line gets a 44 icon and size 36 text at y 27 and
    // -27. A single price gets a 56 icon and size 44 text at y 0.
    const bool both = gold && energy;
    const float fontSize = both ? 36 : 44;
    auto line = [&](const char* what, std::string_view icon, float y) {
        engine::Image* picture = PopupKit::picture(std::string("Icon") + what, go, icon, {both ? 44.f : 56.f, both ? 44.f : 56.f}, {-72, y});
        UiBuild::LabelStyle style;
        style.size = fontSize;
        style.bold = true;
        style.alignment = engine::TextAnchor::MiddleLeft;
        engine::Text* text = UiBuild::label(std::string("TextPrice") + what, go, "0", {150, both ? 56.f : 100.f}, {38, y}, style);
        // The icon joins the extra graphics so that it changes with the button's state along with
        // the text.
        button->listExtraGraphic.emplace_back(picture);
        return text;
    };
    if (gold) price->textPriceGold = line("Gold", "Currency/Gold", both ? 27.f : 0.f);
    if (energy) price->textPriceEnergy = line("Energy", "Currency/Energy", both ? -27.f : 0.f);
    // The first label is the one the button tints with its state; the others follow as extras.
    button->m_Text = gold ? price->textPriceGold.get() : price->textPriceEnergy.get();
    // Only needed with two prices: a lone energy label is already m_Text.
    if (both) button->listExtraGraphic.emplace_back(price->textPriceEnergy.get());
    return price;
}

RowParts buildRowParts(engine::GameObject* go, std::string_view buttonSprite) {
    RowParts parts;
    parts.icon = PopupKit::picture("Icon", go, "Icons/Item/Door", {128, 128}, {-380, 0});
    parts.textName = leftText("TextName", go, {400, 56}, {-90, 44}, 40, UiBuild::textColor(), true);
    // Large enough at phone size that a "+" and a thousands comma read as themselves.
    parts.textEffect = leftText("TextEffect", go, {490, 110}, {-45, -30}, 33, UiBuild::textDimColor(), false);
    parts.textLimit = PopupKit::text("TextLimit", go, "", {100, 50}, {160, 44}, 32, engine::Palette::get("shopLimit"), true);
    parts.textLimit->gameObject()->setActive(false);
    // All three price buttons take this same place. Gold starts visible and the other two hidden,
    // and showing a second one without hiding the first would stack them.
    const engine::Vector2 at{330, 0};
    parts.buttonBuyGold = priceButton("ButtonBuyGold", go, buttonSprite, true, false, at);
    parts.buttonBuyEnergy = priceButton("ButtonBuyEnergy", go, buttonSprite, false, true, at);
    parts.buttonBuyGoldEnergy = priceButton("ButtonBuyGoldEnergy", go, buttonSprite, true, true, at);
    parts.buttonBuyEnergy->gameObject()->setActive(false);
    parts.buttonBuyGoldEnergy->gameObject()->setActive(false);
    return parts;
}

std::string term(const T::Term& t) { return PopupKit::localizedOr(t.key, t.fallback); }

// Has the size and place of the price buttons in buildRowParts, so it starts hidden and should
// replace them, not join them.
ButtonText* watchAdButton(engine::GameObject* row) {
    ButtonText* ad = UiBuild::textButton("ButtonWatchAd", row, "UI/ButtonOrange", term(T::LABEL_WATCH_AD), {240, 124}, {330, 0}, 40);
    // The label moves 36 to the right to leave room for the ad icon at -70.
    if (engine::Text* label = ad->uiText())
        if (auto* rt = engine::RectTransform::cast(label->transform())) rt->setAnchoredPosition({36, 0});
    ad->listExtraGraphic.emplace_back(PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {64, 44}, {-70, 0}));
    ad->gameObject()->setActive(false);
    return ad;
}

// Turns an ordinary row into the one that removes an item. The icon and both texts are used
// unchecked, so the row must already hold its parts. Clearing textLimit drops only the row's
// reference; the label object stays in the row, hidden as buildRowParts left it.
void dressRemoveRow(RoomItemRowBase& row) {
    row.icon->setSprite("UI/Close");
    row.textName->setText(term(T::TITLE_REMOVE));
    row.textEffect->setText(term(T::LABEL_REMOVE));
    row.textLimit = nullptr;
}

// Builds one tab and the column of rows it opens. Tabs are spaced by index: with firstX -300 and
// step 300, index 2 lands at x 300. The caller must collect nodes and layouts in index order,
// since showTab pairs them by position.
TabParts buildTab(engine::GameObject* root, size_t index, const TabLook& look, std::string_view icon, const std::string& label) {
    TabParts parts;
    const float x = look.firstX + look.step * static_cast<float>(index);
    engine::GameObject* tab = UiBuild::element("Tab" + std::to_string(index), root, {look.width, 120}, {x, 650});
    engine::GameObject* normal = UiBuild::stretched("Normal", tab);
    engine::Image* back = UiBuild::image(normal, "shop/tab");
    engine::GameObject* selected = UiBuild::stretched("Selected", tab);
    UiBuild::image(selected, "shop/tabSelected");
    parts.node = tab->addComponent<ItemNode>();
    // The normal look is the positive item and the selected look the negative one; swapping them
    // would make showTab highlight every tab except the chosen one.
    parts.node->itemPositive = normal;
    parts.node->itemNegative = selected;
    parts.icon = PopupKit::picture("Icon", tab, icon, {84, 84}, {look.iconX, 0});
    PopupKit::text("Label", tab, label, {look.labelWidth, 80}, {44, 0}, 36, UiBuild::textColor(), true);
    parts.button = tab->addComponent<engine::Button>();
    parts.button->setTargetGraphic(back);
    // The column hangs under root, not under the tab, so it is shown and hidden on its own. It is
    // 20 wider than its rows.
    parts.layout = PopupKit::column(root, "LayoutTab" + std::to_string(index), {ROW_WIDTH + 20, 1260}, {0, -60}, ROW_WIDTH, 10, true);
    return parts;
}

}  // namespace RoomItemPopupTemplates
