/*
 * Offers item kinds for a tile and builds the one that was paid for. The rows are made once, in
 * start, and a row's paid action comes back through onClickButtonBuyItem with its kind. setData
 * only stores the tile; whether it can still take an item is settled at the purchase.
 */
#include "Game/Night/Windows/PopupRoomItem.h"

#include "Game/Night/Player.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Game/Night/Windows/ILvRoomItem.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

void PopupRoomItem::setData(RoomTile* tile) { roomTile = tile; }

void PopupRoomItem::start() { buildRows(); }

void PopupRoomItem::buildRows() {
    if (rowsBuilt_) return;
    rowsBuilt_ = true;
    engine::Ref<PopupRoomItem> self(this);
    rows_ = RoomItemPopupTemplates::buildTabRows<ILvRoomItem>(
        prefabItem, listTabItemTypes, listLayoutTab, [](RoomItemType type) { return VessimCitadelController::getItemAsset(type, 0); },
        [self](RoomItemType type) {
            if (PopupRoomItem* popup = self.get()) popup->onClickButtonBuyItem(type);
        });
}

ILvRoomItem* PopupRoomItem::rowOf(RoomItemType type) const { return RoomItemPopupTemplates::rowOfKind(rows_, type); }

void PopupRoomItem::onEnable() {
    Popup::onEnable();
    // Each activation returns to the first tab. selectTab works on tab nodes, layouts and icons
    // only, so it does not depend on the rows being built.
    selectTab(0);
}

void PopupRoomItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupRoomItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupRoomItem::onClickTab(int32_t tabIndex) { selectTab(tabIndex); }

void PopupRoomItem::selectTab(int32_t tabIndex) {
    selectedTab_ = tabIndex;
    RoomItemPopupTemplates::showTab(tabIndex, listNodeTab, listLayoutTab);
    // The night's tab icons also grey out while their tab is not selected.
    const auto k = static_cast<size_t>(tabIndex);
    for (size_t i = 0; i < listTabIcon.size(); ++i)
        if (engine::Image* tabIcon = listTabIcon[i].get())
            tabIcon->setMaterial(i == k ? nullptr : engine::UiMaterial::greyscaleMaterial());
}

void PopupRoomItem::onClickButtonBuyItem(RoomItemType type) {
    RoomTile* tile = roomTile.get();
    Player* user = Player::main();
    const bool built = tile && RoomItemPurchase::buildItem(*tile, user, type);
    // A missing tile counts as a failed build too. The row took the price before this call, so the
    // refund uses that row's own price.
    if (!built) {
        // The room fell (or the tile filled) while the window was open: the price goes back.
        if (ILvRoomItem* row = rowOf(type); row && user) RoomItemPurchase::refund(*user, row->price());
        Close();
        return;
    }
    Close();
    // The sound and the controller's notice follow only a successful build, and either is skipped
    // when its instance is absent.
    if (auto sound = SoundManager::instance()) sound->playItemBuild();
    if (VessimCitadelController* night = VessimCitadelController::instance()) night->onBuildBuilding(type);
}
