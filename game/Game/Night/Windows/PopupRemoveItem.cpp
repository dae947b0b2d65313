/*
 * Shows one removal row for an item's tile and carries out the removal. setData has to come first:
 * it stores the tile and the record and wires the row's button back to onClickButtonRemove.
 */
#include "Game/Night/Windows/PopupRemoveItem.h"

#include "Game/Night/RoomTile.h"
#include "Game/Night/Windows/ILvRoomItemRemove.h"
#include "Game/Night/Windows/NightRoomItemPopupTemplates.h"
#include "Popup/RoomItemPopupTemplates.h"

void PopupRemoveItem::Open() {
    Popup::Open();
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupRemoveItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupRemoveItem::setData(RoomTile* tile, RoomItemAssetPtr asset) {
    roomTile = tile;
    itemAsset = std::move(asset);
    NightRoomItemPopupTemplates::showItem(this, tile ? tile->itemType : RoomItemType::None, itemAsset);
    if (ILvRoomItemRemove* row = iLvItemRemove.get()) {
        engine::Ref<PopupRemoveItem> self(this);
        // The window is looked up again at the press, so a callback that outlives it does nothing.
        row->onRemove = [self] {
            if (PopupRemoveItem* popup = self.get()) popup->onClickButtonRemove();
        };
        row->setData(tile ? tile->itemType : RoomItemType::None, itemAsset, nullptr, false);
    }
}

// Without a tile or a record nothing is removed, but the window still closes.
void PopupRemoveItem::onClickButtonRemove() {
    if (RoomTile* tile = roomTile.get(); tile && itemAsset) RoomItemPurchase::removeItem(*tile, *itemAsset);
    Close();
}
