/*
 * Wires one removal offer to a tile and its record. setData stores both, shows the building and
 * binds the offer's action back to this window; a tap then clears the tile through removeFromTile,
 * which also pays the refund.
 */
#include "Game/TowerDefense/Windows/PopupRemoveTdItem.h"

#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/TowerDefense/Windows/ILvTdRoomItemRemove.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupRemoveTdItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupRemoveTdItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupRemoveTdItem::setData(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    roomTile = tile;
    itemAsset = std::move(asset);
    const TdRoomItemType type = tile ? tile->itemType : TdRoomItemType::None;
    // The building the window is about.
    if (itemAsset) RoomItemPopupTemplates::showItem(this, itemAsset->preview, ILvTdRoomItem::localizedName(type, *itemAsset));
    if (ILvTdRoomItemRemove* offer = iLvItemRemove.get()) {
        engine::Ref<PopupRemoveTdItem> self(this);
        offer->onRemove = [self] {
            if (PopupRemoveTdItem* popup = self.get()) popup->onClickButtonRemove();
        };
        // No paid action is passed, because this offer's buttons run onRemove.
        offer->setData(type, itemAsset, nullptr, false);
    }
}

void PopupRemoveTdItem::onClickButtonRemove() {
    // The window closes even when the tile or record is gone or nothing was removed.
    if (TdRoomTile* tile = roomTile.get(); tile && itemAsset) ILvTdRoomItemRemove::removeFromTile(*tile, *itemAsset);
    Close();
}
