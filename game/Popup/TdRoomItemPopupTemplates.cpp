/*
 * Builds the tower-defence room's shop windows and their rows in code, and registers the builders.
 * Each window's registerTemplate() at the end leads to a register function, which hands its
 * builder over once. A builder makes the object tree, adds the components and fills the fields
 * through which the window's own code reaches its parts. The build and upgrade windows know their
 * rows by template path alone, so the row templates are registered along with them.
 */
#include "Popup/TdRoomItemPopupTemplates.h"

#include <string>
#include <vector>

#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Popup/ILvTdRoomItem.h"
#include "Popup/ILvTdRoomItemAd.h"
#include "Popup/ILvTdRoomItemRemove.h"
#include "Popup/PopupGetRandomTdItem.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupRemoveTdItem.h"
#include "Popup/PopupTdRoomItem.h"
#include "Popup/PopupUpgradeTdItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/render/Palette.h"

namespace R = RoomItemRowTexts;
namespace T = TdRoomItemTexts;
namespace Shop = RoomItemPopupTemplates;

namespace TdRoomItemPopupTemplates {

namespace {

std::string term(const R::Term& t) { return PopupKit::localizedOr(t.key, t.fallback); }

engine::GameObject* buildItem(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvTdRoomItem", parent, {Shop::ROW_WIDTH, Shop::ROW_HEIGHT});
    Shop::rowParts<ILvTdRoomItem>(go, "UI/ButtonGreen");
    return go;
}

// The ordinary offer row with a third button on it, for taking the offer by watching an ad.
engine::GameObject* buildItemAd(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvTdRoomItemAd", parent, {Shop::ROW_WIDTH, Shop::ROW_HEIGHT});
    auto* offer = Shop::rowParts<ILvTdRoomItemAd>(go, "UI/ButtonGreen");
    ButtonText* ad = UiBuild::textButton("ButtonWatchAd", go, "UI/ButtonOrange", term(R::LABEL_WATCH_AD), {240, 124}, {330, 0}, 40);
    // Moves the label to the right of the button's middle, clear of the ad picture that goes 70 to
    // the left of it.
    if (engine::Text* label = ad->uiText())
        if (auto* rt = engine::RectTransform::cast(label->transform())) rt->setAnchoredPosition({36, 0});
    ad->listExtraGraphic.emplace_back(PopupKit::picture("IconAd", ad->gameObject(), "UI/Ad", {64, 44}, {-70, 0}));
    // Starts hidden, so the row shows the ad offer only after other code makes this button active.
    ad->gameObject()->setActive(false);
    offer->buttonWatchAd = ad;
    // The handler keeps an engine reference instead of the raw pointer, and asks it at each click,
    // so a click after the row is gone does nothing.
    engine::Ref<ILvTdRoomItemAd> ref(offer);
    ad->onClick().add([ref] {
        if (ILvTdRoomItemAd* o = ref.get()) o->onClickButtonWatchAd();
    });
    return go;
}

// The removal offer of a window: a fixed name and red refund buttons that remove. Until the
// record's gold price picks the gold button, the energy button shows (a building paid in energy
// alone is refunded in energy).
ILvTdRoomItemRemove* removeItem(engine::GameObject* parent, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element("ILvItemRemove", parent, {Shop::ROW_WIDTH, Shop::ROW_HEIGHT}, pos);
    auto* offer = Shop::rowParts<ILvTdRoomItemRemove>(go, "UI/ButtonRed");
    offer->icon->setSprite("UI/Close");
    offer->textName->setText(term(R::TITLE_REMOVE));
    offer->textEffect->setText(term(R::LABEL_REMOVE));
    // Drops the link to the limit text, so code that handles this offer must allow for a row
    // without one.
    offer->textLimit = nullptr;
    offer->buttonBuyGold->gameObject()->setActive(false);
    offer->buttonBuyEnergy->gameObject()->setActive(true);
    return offer;
}

// ---- windows ----

constexpr engine::Vector2 kShopPanel{1000, 1680};

// What sets one tab of the build window apart: its label, its picture and the building kinds it
// offers.
struct Tab {
    R::Term label;
    std::string_view icon;
    std::vector<TdRoomItemType> kinds;
};

engine::GameObject* buildTdRoomItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupTdRoomItem>(parent, kShopPanel, term(T::TITLE_BUILD), &root);
    // The window gets the row as a path, not as an object, so the path must be registered before a
    // row is made from it.
    window->prefabItem = std::string(PATH_ITEM);
    using K = TdRoomItemType;
    // A tab's place in this list is its index everywhere: in the object names, in the window's
    // lists and in the number passed to onClickTab().
    const std::vector<Tab> tabs = {
        {R::TAB_DEFENCE, "td/building/Turret", {K::Turret, K::RepairStation, K::Refrig, K::Compass, K::HolyWater, K::EBooster}},
        {T::TAB_ECONOMY, "td/building/OreGold", {K::EnergyTower, K::Atm, K::OreCopper, K::OreSilver, K::OreGold, K::OreDiamond}},
    };
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Centres two tabs: index 0 lands at -165 and index 1 at 165, which leaves a gap of 14
        // between tabs 316 wide. A third would be centred at 495 and reach 653, past the panel's
        // half width of 500, so adding one means new numbers here.
        const float x = -165.f + 330.f * static_cast<float>(i);
        engine::GameObject* tab = UiBuild::element("Tab" + std::to_string(i), root, {316, 120}, {x, 650});
        engine::GameObject* normal = UiBuild::stretched("Normal", tab);
        engine::Image* back = UiBuild::image(normal, "shop/tab");
        engine::GameObject* selected = UiBuild::stretched("Selected", tab);
        UiBuild::image(selected, "shop/tabSelected");
        // Both looks of the tab exist from the start, one over the other, and this node holds the
        // pair.
        auto* node = tab->addComponent<ItemNode>();
        node->itemPositive = normal;
        node->itemNegative = selected;
        PopupKit::picture("Icon", tab, tabs[i].icon, {84, 84}, {-100, 0});
        PopupKit::text("Label", tab, term(tabs[i].label), {200, 80}, {44, 0}, 36, UiBuild::textColor(), true);
        auto* button = tab->addComponent<engine::Button>();
        button->setTargetGraphic(back);
        engine::Ref<PopupTdRoomItem> ref(window);
        // The handler copies this number, because the loop's own counter is gone by the time of a
        // click.
        const auto index = static_cast<int32_t>(i);
        button->onClick().add([ref, index] {
            if (PopupTdRoomItem* w = ref.get()) w->onClickTab(index);
        });
        engine::GameObject* layout = PopupKit::column(root, "LayoutTab" + std::to_string(i), {Shop::ROW_WIDTH + 20, 1260}, {0, -60},
                                                      Shop::ROW_WIDTH, 10, true);
        // These three lists grow together, one entry per tab, so that one index finds the matching
        // kinds, layout and node. Skipping a push for one tab would shift those after it.
        window->listTabItemTypes.push_back({tabs[i].kinds});
        window->listLayoutTab.emplace_back(layout->transform());
        window->listNodeTab.emplace_back(node);
    }
    return root;
}

engine::GameObject* buildUpgradeTdItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 920};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupUpgradeTdItem>(parent, panel, term(R::TITLE_UPGRADE), &root);
    window->prefabItem = std::string(PATH_ITEM);
    window->prefabItemAd = std::string(PATH_ITEM_AD);
    engine::GameObject* layout = PopupKit::column(root, "Layout", {Shop::ROW_WIDTH + 20, 600}, {0, -40}, Shop::ROW_WIDTH, 24, false);
    window->layout = layout->transform();
    // The removal offer is built into the column together with the window, while for the upgrade
    // rows only the two paths are set.
    window->iLvItemRemove = removeItem(layout, {0, 0});
    engine::Text* notice = PopupKit::text("TextDoorDestroyed", root, term(T::DOOR_DESTROYED), {860, 120}, {0, 120}, 48,
                                          engine::Palette::get(R::COLOR_PRICE_SHORT), true);
    // The notice starts hidden, and the window is given its object instead of the text, so showing
    // it means making that object active.
    notice->gameObject()->setActive(false);
    window->textDoorDestroyed = notice->gameObject();
    return root;
}

engine::GameObject* buildRemoveTdItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 760};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRemoveTdItem>(parent, panel, term(R::TITLE_REMOVE), &root);
    PopupKit::picture("ItemIcon", root, "td/building/Atm", {160, 160}, {0, 150});
    PopupKit::text("ItemName", root, "", {800, 70}, {0, 30}, 46, UiBuild::textColor(), true);
    // The offer hangs on the window itself, not in a column, so its own offset places it: -170,
    // below the name at 30 and the icon at 150.
    window->iLvItemRemove = removeItem(root, {0, -170});
    return root;
}

engine::GameObject* buildGetRandomTdItem(engine::GameObject* parent) {
    constexpr engine::Vector2 panel{1000, 800};
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::windowRoot<PopupGetRandomTdItem>(parent, panel, &root);
    // The title's height follows from the panel: 800 / 2 - 80 puts it at 320, and 1000 - 120 makes
    // it 880 wide.
    PopupKit::title(root, term(T::TITLE_RANDOM_ITEM), panel.y / 2 - 80, panel.x - 120);
    for (int i = 0; i < 3; ++i) {
        // The choices stand at -315, 0 and 315. Being 290 wide, they leave gaps of 25, and the
        // outer edges at 460 stay inside the panel's half width of 500.
        engine::GameObject* go = UiBuild::element("Choice" + std::to_string(i), root, {290, 440}, {-315.f + 315.f * i, -60});
        engine::Image* back = UiBuild::image(go, "shop/choice");
        auto* choice = go->addComponent<ILvGetRandomTdItem>();
        choice->icon = PopupKit::picture("Icon", go, "td/building/Compass", {170, 170}, {0, 60});
        // The name starts empty and the icon above starts with a fixed picture, so both have to be
        // set through these fields once the choice is known.
        choice->textName = PopupKit::text("TextName", go, "", {270, 110}, {0, -110}, 38, UiBuild::textColor(), true);
        choice->iconAd = PopupKit::picture("IconAd", go, "UI/Ad", {96, 64}, {90, 180})->gameObject();
        auto* button = go->addComponent<engine::Button>();
        button->setTargetGraphic(back);
        engine::Ref<ILvGetRandomTdItem> ref(choice);
        button->onClick().add([ref] {
            if (ILvGetRandomTdItem* c = ref.get()) c->onClick();
        });
        // Filled from left to right, so a choice's index in the list is also its place on the
        // screen.
        window->listUiItem.emplace_back(choice);
    }
    return root;
}

// The flag is a static of the template, so each window type has its own and a repeated call
// returns early. It goes with the window type and not with the builder: a second builder for the
// same window would be ignored.
template <class W>
void registerOnce(engine::GameObject* (*build)(engine::GameObject*)) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PopupKit::registerWindow<W>(build);
}

}  // namespace

// One flag covers both row templates, so the windows that share them can call this in either order
// and as often as they like.
void registerItems() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplate(std::string(PATH_ITEM), buildItem);
    engine::Resources::registerTemplate(std::string(PATH_ITEM_AD), buildItemAd);
}

void registerTdRoomItem() {
    // Rows come before the window, so that the path it names is already known when it is first
    // built.
    registerItems();
    registerOnce<PopupTdRoomItem>(buildTdRoomItem);
}
void registerUpgradeTdItem() {
    registerItems();
    registerOnce<PopupUpgradeTdItem>(buildUpgradeTdItem);
}
// The removal and random windows set no row path: their rows and choices are built directly in the
// window, so registerItems() is not needed.
void registerRemoveTdItem() { registerOnce<PopupRemoveTdItem>(buildRemoveTdItem); }
void registerGetRandomTdItem() { registerOnce<PopupGetRandomTdItem>(buildGetRandomTdItem); }

}  // namespace TdRoomItemPopupTemplates

// These definitions join the window classes to the builders above, which have internal linkage and
// cannot be named from another source file.
void PopupTdRoomItem::registerTemplate() { TdRoomItemPopupTemplates::registerTdRoomItem(); }
void PopupUpgradeTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerUpgradeTdItem(); }
void PopupRemoveTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerRemoveTdItem(); }
void PopupGetRandomTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerGetRandomTdItem(); }
