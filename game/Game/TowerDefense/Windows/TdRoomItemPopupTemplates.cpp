/*
 * Builds the node trees of the tower-defence room's popups and registers the builders as
 * templates. Control enters through the registerTemplate methods at the end, which forward to the
 * register functions; these hand a build function to the shared Shop helpers. The builders supply
 * the window and row types, texts, icons and paths, while Shop and PopupKit do the common layout.
 * The build and upgrade windows receive their offers as template paths, so registering either of
 * them registers the offer rows too.
 */
#include "Game/TowerDefense/Windows/TdRoomItemPopupTemplates.h"

#include <string>
#include <vector>

#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemAd.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemRemove.h"
#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"
#include "Popup/PopupKit.h"
#include "Game/TowerDefense/Windows/PopupRemoveTdItem.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/render/Palette.h"

namespace R = RoomItemRowTexts;
namespace T = TdRoomItemTexts;
namespace Shop = RoomItemPopupTemplates;

namespace TdRoomItemPopupTemplates {

namespace {

using Shop::term;

engine::GameObject* buildItem(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvTdRoomItem", parent, {Shop::ROW_WIDTH, Shop::ROW_HEIGHT});
    Shop::rowParts<ILvTdRoomItem>(go, "UI/ButtonGreen");
    return go;
}

engine::GameObject* buildItemAd(engine::GameObject* parent) { return Shop::adRow<ILvTdRoomItemAd>(parent, "ILvTdRoomItemAd"); }

// The removal offer of a window. Until the record's gold price picks the gold button, the energy
// button shows (a building paid in energy alone is refunded in energy).
ILvTdRoomItemRemove* removeItem(engine::GameObject* parent, engine::Vector2 pos) {
    // Passed as a function to both the upgrade and the removal window, so their removal offers
    // begin in the same state.
    auto* offer = Shop::removeRow<ILvTdRoomItemRemove>(parent, pos);
    offer->buttonBuyGold->gameObject()->setActive(false);
    offer->buttonBuyEnergy->gameObject()->setActive(true);
    return offer;
}

// ---- windows ----

constexpr Shop::TabLook kTabLook{316, -165, 330, -100, 200};

engine::GameObject* buildTdRoomItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupTdRoomItem>(parent, Shop::SHOP_PANEL, term(T::TITLE_BUILD), &root);
    // The window gets a path, not a row. It must be the same constant under which registerItems
    // registers buildItem.
    window->prefabItem = std::string(PATH_ITEM);
    using K = TdRoomItemType;
    // Each entry holds a tab's title term, its icon and the kinds it offers. addTabs sees no other
    // list, so a new kind for this window has to be added to one of these two.
    const std::vector<Shop::ShopTab<K>> tabs = {
        {R::TAB_DEFENCE, "td/building/Turret", {K::Turret, K::RepairStation, K::Refrig, K::Compass, K::HolyWater, K::EBooster}},
        {T::TAB_ECONOMY, "td/building/OreGold", {K::EnergyTower, K::Atm, K::OreCopper, K::OreSilver, K::OreGold, K::OreDiamond}},
    };
    Shop::addTabs(window, root, kTabLook, tabs);
    return root;
}

engine::GameObject* buildUpgradeTdItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = Shop::upgradeWindow<PopupUpgradeTdItem>(parent, PATH_ITEM, PATH_ITEM_AD, removeItem, &root);
    // The notice hangs under the window's root, which upgradeWindow has just filled in, and starts
    // hidden. The window reaches it through textDoorDestroyed alone, so that reference has to be
    // set here.
    engine::Text* notice = PopupKit::text("TextDoorDestroyed", root, term(T::DOOR_DESTROYED), {860, 120}, {0, 120}, 48,
                                          engine::Palette::get(R::COLOR_PRICE_SHORT), true);
    notice->gameObject()->setActive(false);
    window->textDoorDestroyed = notice->gameObject();
    return root;
}

engine::GameObject* buildRemoveTdItem(engine::GameObject* parent) {
    return Shop::removeWindow<PopupRemoveTdItem>(parent, "td/building/Atm", removeItem);
}

engine::GameObject* buildGetRandomTdItem(engine::GameObject* parent) {
    return Shop::randomItemWindow<PopupGetRandomTdItem, ILvGetRandomTdItem>(parent, T::TITLE_RANDOM_ITEM, "td/building/Compass");
}

}  // namespace

void registerItems() {
    // The guard is keyed on this function itself. Both the build and the upgrade window call it,
    // and whichever comes second returns here without registering the two paths again.
    if (!firstCall<&registerItems>()) return;
    engine::Resources::registerTemplate(std::string(PATH_ITEM), buildItem);
    engine::Resources::registerTemplate(std::string(PATH_ITEM_AD), buildItemAd);
}

void registerTdRoomItem() {
    registerItems();
    Shop::registerOnce<PopupTdRoomItem>(buildTdRoomItem);
}
void registerUpgradeTdItem() {
    registerItems();
    Shop::registerOnce<PopupUpgradeTdItem>(buildUpgradeTdItem);
}
// Neither this window nor the random offer is given PATH_ITEM or PATH_ITEM_AD, so they skip
// registerItems.
void registerRemoveTdItem() { Shop::registerOnce<PopupRemoveTdItem>(buildRemoveTdItem); }
void registerGetRandomTdItem() { Shop::registerOnce<PopupGetRandomTdItem>(buildGetRandomTdItem); }

}  // namespace TdRoomItemPopupTemplates

void PopupTdRoomItem::registerTemplate() { TdRoomItemPopupTemplates::registerTdRoomItem(); }
void PopupUpgradeTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerUpgradeTdItem(); }
void PopupRemoveTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerRemoveTdItem(); }
void PopupGetRandomTdItem::registerTemplate() { TdRoomItemPopupTemplates::registerGetRandomTdItem(); }
