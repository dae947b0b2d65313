#include "Popup/RoomItemPopupTemplates.h"

#include <string>
#include <vector>

#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Popup/ILvRoomItem.h"
#include "Popup/ILvRoomItemAd.h"
#include "Popup/ILvRoomItemRemove.h"
#include "Popup/PopupGetRandomItem.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupRemoveItem.h"
#include "Popup/PopupRoomItem.h"
#include "Popup/PopupUpgradeItem.h"
#include "Popup/RoomItemRowTexts.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasGroup.h"

namespace T = RoomItemRowTexts;

namespace RoomItemPopupTemplates {

void holdTaps(Popup* window, PopupState state) {
    if (!window || state == PopupState::Closed) return;
    if (auto* group = window->getComponent<engine::CanvasGroup>()) group->setInteractable(state != PopupState::PreClose);
}

void showItem(Popup* window, RoomItemType, const RoomItemAssetPtr& asset) {
    if (!window || !asset) return;
    if (engine::Transform* t = window->transform()->find("ItemIcon"))
        if (auto* image = t->gameObject()->getComponent<engine::Image>()) image->setSprite(asset->preview);
    if (engine::Transform* t = window->transform()->find("ItemName"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->setText(GameplayHelper::getRoomItemLocalizedName(*asset));
}

engine::Text* leftText(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                       float fontSize, engine::Color colour, bool bold) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.color = colour;
    style.bold = bold;
    style.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* t = UiBuild::label(name, parent, "", size, pos, style);
    t->setWrapping(true);
    return t;
}

ButtonItemPrice* priceButton(const std::string& name, engine::GameObject* row, std::string_view sprite, bool gold,
                             bool energy, engine::Vector2 pos) {
    constexpr engine::Vector2 size{240, 124};
    engine::GameObject* go = UiBuild::element(name, row, size, pos);
    engine::Image* back = UiBuild::image(go, sprite);
    auto* button = go->addComponent<ButtonText>();
    button->setTargetGraphic(back);
    auto* price = go->addComponent<ButtonItemPrice>();
    price->button = button;
    const bool both = gold && energy;
    const float fontSize = both ? 36 : 44;
    auto line = [&](const char* what, std::string_view icon, float y) {
        engine::Image* picture = PopupKit::picture(std::string("Icon") + what, go, icon, {both ? 44.f : 56.f, both ? 44.f : 56.f}, {-72, y});
        UiBuild::LabelStyle style;
        style.size = fontSize;
        style.bold = true;
        style.alignment = engine::TextAnchor::MiddleLeft;
        engine::Text* text = UiBuild::label(std::string("TextPrice") + what, go, "0", {150, both ? 56.f : 100.f}, {38, y}, style);
        button->listExtraGraphic.emplace_back(picture);
        return text;
    };
    if (gold) price->textPriceGold = line("Gold", "Currency/Gold", both ? 27.f : 0.f);
    if (energy) price->textPriceEnergy = line("Energy", "Currency/Energy", both ? -27.f : 0.f);
    // The first label is the one the button tints with its state; the others follow as extras.
    button->m_Text = gold ? price->textPriceGold.get() : price->textPriceEnergy.get();
    if (both) button->listExtraGraphic.emplace_back(price->textPriceEnergy.get());
    return price;
}

RowParts buildRowParts(engine::GameObject* go, std::string_view buttonSprite) {
    RowParts parts;
    parts.icon = PopupKit::picture("Icon", go, "Icons/Item/Door", {128, 128}, {-380, 0});
    parts.textName = leftText("TextName", go, {400, 56}, {-90, 44}, 40, UiBuild::textColor(), true);
    parts.textEffect = leftText("TextEffect", go, {490, 100}, {-45, -28}, 27, UiBuild::textDimColor(), false);
    parts.textLimit = PopupKit::text("TextLimit", go, "", {100, 50}, {160, 44}, 32, engine::Palette::get("shopLimit"), true);
    parts.textLimit->gameObject()->setActive(false);
    const engine::Vector2 at{330, 0};
    parts.buttonBuyGold = priceButton("ButtonBuyGold", go, buttonSprite, true, false, at);
    parts.buttonBuyEnergy = priceButton("ButtonBuyEnergy", go, buttonSprite, false, true, at);
    parts.buttonBuyGoldEnergy = priceButton("ButtonBuyGoldEnergy", go, buttonSprite, true, true, at);
    parts.buttonBuyEnergy->gameObject()->setActive(false);
    parts.buttonBuyGoldEnergy->gameObject()->setActive(false);
    return parts;
}

namespace {

std::string term(const T::Term& t) { return PopupKit::localizedOr(t.key, t.fallback); }

engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvRoomItem", parent, {ROW_WIDTH, ROW_HEIGHT});
    rowParts<ILvRoomItem>(go, "UI/ButtonGreen");
    return go;
}

engine::GameObject* buildRowAd(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvRoomItemAd", parent, {ROW_WIDTH, ROW_HEIGHT});
    auto* row = rowParts<ILvRoomItemAd>(go, "UI/ButtonGreen");
    ButtonText* ad = UiBuild::textButton("ButtonWatchAd", go, "UI/ButtonOrange", term(T::LABEL_WATCH_AD), {240, 124}, {330, 0}, 40);
    if (engine::Text* label = ad->uiText())
        if (auto* rt = engine::RectTransform::cast(label->transform())) rt->setAnchoredPosition({36, 0});
    ad->listExtraGraphic.emplace_back(PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {64, 44}, {-70, 0}));
    ad->gameObject()->setActive(false);
    row->buttonWatchAd = ad;
    engine::Ref<ILvRoomItemAd> ref(row);
    ad->onClick().add([ref] {
        if (ILvRoomItemAd* r = ref.get()) r->onClickButtonWatchAd();
    });
    return go;
}

// The removal row of a window: a fixed name and a refund button that removes.
ILvRoomItemRemove* removeRow(engine::GameObject* parent, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element("ILvItemRemove", parent, {ROW_WIDTH, ROW_HEIGHT}, pos);
    auto* row = rowParts<ILvRoomItemRemove>(go, "UI/ButtonRed");
    row->icon->setSprite("UI/Close");
    row->textName->setText(term(T::TITLE_REMOVE));
    row->textEffect->setText(term(T::LABEL_REMOVE));
    row->textLimit = nullptr;
    return row;
}

// ---- windows ----

constexpr engine::Vector2 kShopPanel{1000, 1680};

struct Tab {
    T::Term label;
    std::string_view icon;
    std::vector<RoomItemType> kinds;
};

engine::GameObject* buildRoomItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRoomItem>(parent, kShopPanel, term(T::TITLE_BUILD), &root);
    window->prefabItem = std::string(PATH_ROW);
    using R = RoomItemType;
    const std::vector<Tab> tabs = {
        {T::TAB_DEFENCE, "Icons/Item/Turret", {R::Turret, R::EnergyTower, R::RepairStation, R::OreCopper, R::OreSilver, R::OreGold, R::OreDiamond}},
        {T::TAB_SUPPORT, "Icons/Item/Compass", {R::Compass, R::Atm, R::HolyWater, R::EBooster, R::Torch}},
        {T::TAB_WARD, "Icons/Item/Siren", {R::Siren, R::Refrig, R::Crucifix, R::Mirror, R::SealingPot, R::Trap}},
    };
    for (size_t i = 0; i < tabs.size(); ++i) {
        const float x = -310.f + 310.f * static_cast<float>(i);
        engine::GameObject* tab = UiBuild::element("Tab" + std::to_string(i), root, {296, 120}, {x, 650});
        engine::GameObject* normal = UiBuild::stretched("Normal", tab);
        engine::Image* back = UiBuild::image(normal, "shop/tab");
        engine::GameObject* selected = UiBuild::stretched("Selected", tab);
        UiBuild::image(selected, "shop/tabSelected");
        auto* node = tab->addComponent<ItemNode>();
        node->itemPositive = normal;
        node->itemNegative = selected;
        engine::Image* icon = PopupKit::picture("Icon", tab, tabs[i].icon, {84, 84}, {-92, 0});
        PopupKit::text("Label", tab, term(tabs[i].label), {180, 80}, {44, 0}, 36, UiBuild::textColor(), true);
        auto* button = tab->addComponent<engine::Button>();
        button->setTargetGraphic(back);
        engine::Ref<PopupRoomItem> ref(window);
        const auto index = static_cast<int32_t>(i);
        button->onClick().add([ref, index] {
            if (PopupRoomItem* w = ref.get()) w->onClickTab(index);
        });
        engine::GameObject* layout = PopupKit::column(root, "LayoutTab" + std::to_string(i), {ROW_WIDTH + 20, 1260}, {0, -60},
                                                      ROW_WIDTH, 10, true);
        window->listTabItemTypes.push_back({tabs[i].kinds});
        window->listLayoutTab.emplace_back(layout->transform());
        window->listNodeTab.emplace_back(node);
        window->listTabIcon.emplace_back(icon);
    }
    return root;
}

engine::GameObject* buildUpgradeItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 920};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupUpgradeItem>(parent, panel, term(T::TITLE_UPGRADE), &root);
    window->prefabItem = std::string(PATH_ROW);
    window->prefabItemAd = std::string(PATH_ROW_AD);
    engine::GameObject* layout = PopupKit::column(root, "Layout", {ROW_WIDTH + 20, 600}, {0, -40}, ROW_WIDTH, 24, false);
    window->layout = layout->transform();
    window->iLvItemRemove = removeRow(layout, {0, 0});
    return root;
}

engine::GameObject* buildRemoveItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 760};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRemoveItem>(parent, panel, term(T::TITLE_REMOVE), &root);
    PopupKit::picture("ItemIcon", root, "Icons/Item/Door", {160, 160}, {0, 150});
    PopupKit::text("ItemName", root, "", {800, 70}, {0, 30}, 46, UiBuild::textColor(), true);
    window->iLvItemRemove = removeRow(root, {0, -170});
    return root;
}

engine::GameObject* buildGetRandomItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 800};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGetRandomItem>(parent, panel, &root);
    PopupKit::title(root, term(T::TITLE_RANDOM_ITEM), panel.y / 2 - 80, panel.x - 120);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = UiBuild::element("Choice" + std::to_string(i), root, {290, 440}, {-315.f + 315.f * i, -60});
        engine::Image* back = UiBuild::image(go, "shop/choice");
        auto* choice = go->addComponent<ILvGetRandomItem>();
        choice->icon = PopupKit::picture("Icon", go, "Icons/Item/Compass", {170, 170}, {0, 60});
        choice->textName = PopupKit::text("TextName", go, "", {270, 110}, {0, -110}, 38, UiBuild::textColor(), true);
        choice->iconAd = PopupKit::picture("IconAd", go, "UI/Ad", {96, 64}, {90, 180})->gameObject();
        auto* button = go->addComponent<engine::Button>();
        button->setTargetGraphic(back);
        engine::Ref<ILvGetRandomItem> ref(choice);
        button->onClick().add([ref] {
            if (ILvGetRandomItem* c = ref.get()) c->onClick();
        });
        window->listUiItem.emplace_back(choice);
    }
    return root;
}

template <class W>
void registerOnce(engine::GameObject* (*build)(engine::GameObject*)) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PopupKit::registerWindow<W>(build);
}

}  // namespace

void registerRows() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplate(std::string(PATH_ROW), buildRow);
    engine::Resources::registerTemplate(std::string(PATH_ROW_AD), buildRowAd);
}

void registerRoomItem() {
    registerRows();
    registerOnce<PopupRoomItem>(buildRoomItem);
}
void registerUpgradeItem() {
    registerRows();
    registerOnce<PopupUpgradeItem>(buildUpgradeItem);
}
void registerRemoveItem() { registerOnce<PopupRemoveItem>(buildRemoveItem); }
void registerGetRandomItem() { registerOnce<PopupGetRandomItem>(buildGetRandomItem); }

}  // namespace RoomItemPopupTemplates

void PopupRoomItem::registerTemplate() { RoomItemPopupTemplates::registerRoomItem(); }
void PopupUpgradeItem::registerTemplate() { RoomItemPopupTemplates::registerUpgradeItem(); }
void PopupRemoveItem::registerTemplate() { RoomItemPopupTemplates::registerRemoveItem(); }
void PopupGetRandomItem::registerTemplate() { RoomItemPopupTemplates::registerGetRandomItem(); }
