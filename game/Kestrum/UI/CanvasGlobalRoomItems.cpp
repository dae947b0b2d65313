// The night room's build, upgrade and removal windows and the random-item offer.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>
#include <utility>

#include "Game/RoomItemAsset.h"

// Requests the room windows by name, packing what they work on into a tuple whose element types
// and order follow the opener's parameters.
Popup* CanvasGlobal::showPopupRoomItem(RoomTile* roomTile) { return openPopupByName("PopupRoomItem", std::tuple{roomTile}); }
Popup* CanvasGlobal::showPopupUpgradeItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset,
                                         std::shared_ptr<const RoomItemAsset> nextItemAsset) {
    // The assets are shared pointers and stay alive as long as the tuple does; the tile is a raw
    // pointer, which keeps nothing alive.
    return openPopupByName("PopupUpgradeItem", std::tuple{roomTile, std::move(itemAsset), std::move(nextItemAsset)});
}
Popup* CanvasGlobal::showPopupRemoveItem(RoomTile* roomTile, std::shared_ptr<const RoomItemAsset> itemAsset) {
    return openPopupByName("PopupRemoveItem", std::tuple{roomTile, std::move(itemAsset)});
}
Popup* CanvasGlobal::showPopupGetRandomItem() { return openPopupByName("PopupGetRandomItem"); }
