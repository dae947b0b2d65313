/*
 * Asks about removing one building from a tower defense tile: setData() stores the tile and the
 * asset, fills the icon and name, and routes the offer's remove callback to onClickButtonRemove(),
 * which removes the building and closes the window.
 */
#include "Popup/PopupRemoveTdItem.h"

#include "Game/TowerDefense/TdRoomTile.h"
#include "Popup/ILvTdRoomItemRemove.h"
#include "Popup/RoomItemPopupTemplates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PopupRemoveTdItem::Open() {
    Popup::Open();
    // Passes the PreOpen state on by hand; onPopupAction() forwards the states it receives.
    RoomItemPopupTemplates::holdTaps(this, PopupState::PreOpen);
}

void PopupRemoveTdItem::onPopupAction(PopupState action) { RoomItemPopupTemplates::holdTaps(this, action); }

void PopupRemoveTdItem::setData(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    // A null tile is accepted and gives the type None; the remove tap then only closes the window.
    roomTile = tile;
    itemAsset = std::move(asset);
    const TdRoomItemType type = tile ? tile->itemType : TdRoomItemType::None;
    // The building the window is about.
    if (itemAsset) {
        if (engine::Transform* t = transform()->find("ItemIcon"))
            if (auto* image = t->gameObject()->getComponent<engine::Image>()) image->setSprite(itemAsset->preview);
        if (engine::Transform* t = transform()->find("ItemName"))
            if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->setText(ILvTdRoomItem::localizedName(type, *itemAsset));
    }
    if (ILvTdRoomItemRemove* offer = iLvItemRemove.get()) {
        engine::Ref<PopupRemoveTdItem> self(this);
        offer->onRemove = [self] {
            if (PopupRemoveTdItem* popup = self.get()) popup->onClickButtonRemove();
        };
        offer->setData(type, itemAsset, nullptr, false);
    }
}

void PopupRemoveTdItem::onClickButtonRemove() {
    // The tile is read again at the tap, as it may have gone since setData().
    if (TdRoomTile* tile = roomTile.get(); tile && itemAsset) ILvTdRoomItemRemove::removeFromTile(*tile, *itemAsset);
    Close();
}
