/*
 * Builds the offer rows and, once an offer is paid, puts its kind on the tile at level 0. start
 * creates the rows, while the tabs only switch what is shown. The offer has already charged the
 * hero when onClickButtonBuyItem runs, so that method must either build or hand the price back.
 */
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupTdRoomItem::setData(TdRoomTile* roomTile) { tile = roomTile; }

void PopupTdRoomItem::start() { buildItems(); }

void PopupTdRoomItem::buildItems() {
    // Without this check a second call would create the rows again.
    if (itemsBuilt_) return;
    itemsBuilt_ = true;
    const TdController* c = TdController::instance().get();
    // The paid action reaches the window through this Ref and does nothing when it yields null.
    engine::Ref<PopupTdRoomItem> self(this);
    items_ = RoomItemPopupTemplates::buildTabRows<ILvTdRoomItem>(
        prefabItem, listTabItemTypes, listLayoutTab,
        [c](TdRoomItemType type) { return c ? c->getItemAsset(type, 0) : nullptr; },
        [self](TdRoomItemType type) {
            if (PopupTdRoomItem* popup = self.get()) popup->onClickButtonBuyItem(type);
        });
}

ILvTdRoomItem* PopupTdRoomItem::itemOf(TdRoomItemType type) const { return RoomItemPopupTemplates::rowOfKind(items_, type); }

void PopupTdRoomItem::onEnable() {
    Popup::onEnable();
    // Each time the window is enabled it goes back to the first tab. selectTab uses only the tab
    // nodes and layouts, so it does not need the offer rows.
    selectTab(0);
}

void PopupTdRoomItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupTdRoomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupTdRoomItem::onClickTab(int32_t tabIndex) { selectTab(tabIndex); }

void PopupTdRoomItem::selectTab(int32_t tabIndex) {
    selectedTab_ = tabIndex;
    RoomItemPopupTemplates::showTab(tabIndex, listNodeTab, listLayoutTab);
}

void PopupTdRoomItem::onClickButtonBuyItem(TdRoomItemType type) {
    TdRoomTile* roomTile = tile.get();
    TdPlayer* hero = TdPlayer::main();
    if (!roomTile || !roomTile->isEmpty()) {
        // The tile was filled (an airdrop's turret, the random building) while the window was
        // open: building over it would lose the building there, so the price goes back instead.
        if (const ILvTdRoomItem* offer = itemOf(type)) offer->giveBackCharge();
        // Leaving here skips the build sound and the controller's notice, as nothing was built.
        Close();
        return;
    }
    roomTile->initItem(hero, type, 0);
    Close();
    if (auto sound = SoundManager::instance()) sound->playItemBuild();
    if (TdController* c = TdController::instance().get()) c->onBuildBuilding(type);
}
