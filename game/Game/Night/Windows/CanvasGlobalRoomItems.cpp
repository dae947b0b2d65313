// The night room's build, upgrade and removal windows and the random-item offer.
#include "Kestrum/UI/CanvasGlobal.h"

#include <utility>

#include "Records/RoomItemAsset.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Game/Night/Windows/PopupRemoveItem.h"
#include "Game/Night/Windows/PopupRoomItem.h"
#include "Game/Night/Windows/PopupUpgradeItem.h"

// The tile is handed over after opening, and only if a window came back; otherwise the caller gets
// null.
Popup* CanvasGlobal::showPopupRoomItem(RoomTile* roomTile) {
    PopupRoomItem::registerTemplate();
    auto* window = openPopup<PopupRoomItem>();
    if (window) window->setData(roomTile);
    return window;
}

// Both assets arrive by value and are moved on, so the window shares their ownership without
// another reference count change.
Popup* CanvasGlobal::showPopupUpgradeItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset,
                                         std::shared_ptr<const RoomItemAsset> nextItemAsset) {
    PopupUpgradeItem::registerTemplate();
    auto* window = openPopup<PopupUpgradeItem>();
    if (window) window->setData(roomTile, std::move(itemAsset), std::move(nextItemAsset));
    return window;
}

// Takes one asset, since a removal has no next level to show.
Popup* CanvasGlobal::showPopupRemoveItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset) {
    PopupRemoveItem::registerTemplate();
    auto* window = openPopup<PopupRemoveItem>();
    if (window) window->setData(roomTile, std::move(itemAsset));
    return window;
}

// Needs no data from the caller; the controller opens it when another player dies and the user's
// buff grants an item for that.
Popup* CanvasGlobal::showPopupGetRandomItem() {
    PopupGetRandomItem::registerTemplate();
    return openPopup<PopupGetRandomItem>();
}
