/*
 * Builds the night's item rows and four item windows and registers the builders as templates. The
 * shared Shop helpers do most of the layout; this code supplies the night's own window and row
 * classes, tabs and texts. Control starts at a window's static registerTemplate, goes through the
 * matching register function and reaches a build function when the template is used. The build and
 * upgrade windows refer to rows by resource path, so the row templates are registered ahead of
 * them.
 */
#include "Game/Night/Windows/NightRoomItemPopupTemplates.h"

#include <string>
#include <vector>

#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ButtonItemPrice.h"
#include "Kestrum/UI/ButtonText.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Game/Night/Windows/ILvGetRandomItem.h"
#include "Game/Night/Windows/ILvRoomItem.h"
#include "Game/Night/Windows/ILvRoomItemAd.h"
#include "Game/Night/Windows/ILvRoomItemRemove.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Popup/PopupKit.h"
#include "Game/Night/Windows/PopupRemoveItem.h"
#include "Game/Night/Windows/PopupRoomItem.h"
#include "Game/Night/Windows/PopupUpgradeItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "Popup/RoomItemRowTexts.h"

namespace T = RoomItemRowTexts;
namespace Shop = RoomItemPopupTemplates;

namespace NightRoomItemPopupTemplates {

using Shop::term;

// Does nothing without a window or a record, so a caller may pass a lookup result unchecked. The
// type plays no part.
void showItem(Popup* window, RoomItemType, const RoomItemAssetPtr& asset) {
    if (window && asset) Shop::showItem(window, asset->preview, GameplayHelper::getRoomItemLocalizedName(*asset));
}

namespace {

engine::GameObject* buildRow(engine::GameObject* parent) {
    engine::GameObject* go = UiBuild::element("ILvRoomItem", parent, {Shop::ROW_WIDTH, Shop::ROW_HEIGHT});
    Shop::rowParts<ILvRoomItem>(go, "UI/ButtonGreen");
    return go;
}

engine::GameObject* buildRowAd(engine::GameObject* parent) { return Shop::adRow<ILvRoomItemAd>(parent, "ILvRoomItemAd"); }

// ---- windows ----

constexpr Shop::TabLook kTabLook{296, -310, 310, -92, 180};

engine::GameObject* buildRoomItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    auto* window = PopupKit::titledWindow<PopupRoomItem>(parent, Shop::SHOP_PANEL, term(T::TITLE_BUILD), &root);
    // The window keeps a path, not a row object; it must match the path used in registerRows.
    window->prefabItem = std::string(PATH_ROW);
    using R = RoomItemType;
    // The order here is the order of the tabs, and so of the icons in listTabIcon. Bed and Door
    // stand in no tab, so this list does not offer them for building; a new item type has to be
    // added to one to appear.
    const std::vector<Shop::ShopTab<R>> tabs = {
        {T::TAB_DEFENCE, "Icons/Item/Turret", {R::Turret, R::EnergyTower, R::RepairStation, R::OreCopper, R::OreSilver, R::OreGold, R::OreDiamond}},
        {T::TAB_SUPPORT, "Icons/Item/Compass", {R::Compass, R::Atm, R::HolyWater, R::EBooster, R::Torch}},
        {T::TAB_WARD, "Icons/Item/Siren", {R::Siren, R::Refrig, R::Crucifix, R::Mirror, R::SealingPot, R::Trap}},
    };
    for (engine::Image* icon : Shop::addTabs(window, root, kTabLook, tabs)) window->listTabIcon.emplace_back(icon);
    return root;
}

engine::GameObject* buildUpgradeItem(engine::GameObject* parent) {
    engine::GameObject* root = nullptr;
    // Gets both row paths, for the priced and the ad upgrade, while the removal row is passed as a
    // builder function and needs no registered path.
    Shop::upgradeWindow<PopupUpgradeItem>(parent, PATH_ROW, PATH_ROW_AD, Shop::removeRow<ILvRoomItemRemove>, &root);
    return root;
}

engine::GameObject* buildRemoveItem(engine::GameObject* parent) {
    return Shop::removeWindow<PopupRemoveItem>(parent, "Icons/Item/Door", Shop::removeRow<ILvRoomItemRemove>);
}

engine::GameObject* buildGetRandomItem(engine::GameObject* parent) {
    return Shop::randomItemWindow<PopupGetRandomItem, ILvGetRandomItem>(parent, T::TITLE_RANDOM_ITEM, "Icons/Item/Compass");
}

}  // namespace

// Called by both windows that use row paths, in whichever order they register; the guard lets the
// first call through and makes later ones return at once.
void registerRows() {
    if (!firstCall<&registerRows>()) return;
    engine::Resources::registerTemplate(std::string(PATH_ROW), buildRow);
    engine::Resources::registerTemplate(std::string(PATH_ROW_AD), buildRowAd);
}

void registerRoomItem() {
    registerRows();
    // The rows have their own guard, apart from this one, so registering one window does not block
    // the other.
    Shop::registerOnce<PopupRoomItem>(buildRoomItem);
}
void registerUpgradeItem() {
    registerRows();
    Shop::registerOnce<PopupUpgradeItem>(buildUpgradeItem);
}
// This window and the random offer use neither row path, so registerRows is not needed for them.
void registerRemoveItem() { Shop::registerOnce<PopupRemoveItem>(buildRemoveItem); }
void registerGetRandomItem() { Shop::registerOnce<PopupGetRandomItem>(buildGetRandomItem); }

}  // namespace NightRoomItemPopupTemplates

// The windows' static members are defined here because the builders they lead to are local to this
// source file.
void PopupRoomItem::registerTemplate() { NightRoomItemPopupTemplates::registerRoomItem(); }
void PopupUpgradeItem::registerTemplate() { NightRoomItemPopupTemplates::registerUpgradeItem(); }
void PopupRemoveItem::registerTemplate() { NightRoomItemPopupTemplates::registerRemoveItem(); }
void PopupGetRandomItem::registerTemplate() { NightRoomItemPopupTemplates::registerGetRandomItem(); }
