/*
 * Offers the buildings for one room tile, sorted into tabs, and builds the chosen one there.
 * setData names the tile, start fills the tabs once, and a purchase comes back through the offer's
 * callback to onClickButtonBuyItem, which checks the tile again before building.
 */
#include "Popup/PopupTdRoomItem.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/ILvTdRoomItem.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupTdRoomItem::setData(TdRoomTile* roomTile) { tile = roomTile; }

void PopupTdRoomItem::start() { buildItems(); }

// The flag is set before the work, so a second call adds no duplicate offers. Types and layouts
// are matched by index; a tab without a layout is skipped with its offers.
void PopupTdRoomItem::buildItems() {
    if (itemsBuilt_) return;
    itemsBuilt_ = true;
    const TdController* c = TdController::instance().get();
    for (size_t i = 0; i < listTabItemTypes.size(); ++i) {
        engine::Transform* layout = i < listLayoutTab.size() ? listLayoutTab[i].get() : nullptr;
        if (!layout) continue;
        for (TdRoomItemType type : listTabItemTypes[i].listType) {
            engine::GameObject* go = engine::Resources::instantiate(prefabItem, layout->gameObject());
            ILvTdRoomItem* offer = go ? go->getComponent<ILvTdRoomItem>() : nullptr;
            if (!offer) continue;
            engine::Ref<PopupTdRoomItem> self(this);
            offer->setData(type, c ? c->getItemAsset(type, 0) : nullptr,
                           [self, type] {
                               if (PopupTdRoomItem* popup = self.get()) popup->onClickButtonBuyItem(type);
                           },
                           false);
            // Kept so that itemOf can find the offer whose charge has to go back.
            items_.emplace_back(offer);
        }
    }
}

ILvTdRoomItem* PopupTdRoomItem::itemOf(TdRoomItemType type) const {
    for (const engine::Ref<ILvTdRoomItem>& offer : items_)
        if (offer && offer->itemType == type) return offer.get();
    return nullptr;
}

// Showing the window again returns it to the first tab, whichever was open before.
void PopupTdRoomItem::onEnable() {
    Popup::onEnable();
    selectTab(0);
}

void PopupTdRoomItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupTdRoomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupTdRoomItem::onClickTab(int32_t tabIndex) { selectTab(tabIndex); }

// Shows one layout and hides the rest; the selected tab's node is the one set to not positive. An
// index outside the list, such as -1, which turns into a huge unsigned value, matches nothing and
// hides every layout.
void PopupTdRoomItem::selectTab(int32_t tabIndex) {
    selectedTab_ = tabIndex;
    const auto k = static_cast<size_t>(tabIndex);
    for (size_t i = 0; i < listNodeTab.size(); ++i)
        if (ItemNode* node = listNodeTab[i].get()) node->setPositive(i != k);
    for (size_t i = 0; i < listLayoutTab.size(); ++i)
        if (engine::Transform* layout = listLayoutTab[i].get()) layout->gameObject()->setActive(i == k);
}

// The tile is tested at the time of purchase, not when the window opened. A tile that is gone is
// treated like a filled one.
void PopupTdRoomItem::onClickButtonBuyItem(TdRoomItemType type) {
    TdRoomTile* roomTile = tile.get();
    TdPlayer* hero = TdPlayer::main();
    if (!roomTile || !roomTile->isEmpty()) {
        // The tile was filled (an airdrop's turret, the random building) while the window was
        // open: building over it would lose the building there, so the price goes back instead.
        if (const ILvTdRoomItem* offer = itemOf(type)) offer->giveBackCharge();
        Close();
        return;
    }
    roomTile->initItem(hero, type, 0);
    Close();
    if (auto sound = SoundManager::instance()) sound->playItemBuild();
    // Told last, once the tile already holds the building.
    if (TdController* c = TdController::instance().get()) c->onBuildBuilding(type);
}
