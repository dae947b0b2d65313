// The tower-defence room's build, upgrade and removal windows and the random-building offer.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>
#include <utility>

#include "Game/TowerDefense/TdRecords.h"

// Requests the tower-defence room windows by name, with the tile and any assets packed into a
// tuple in parameter order. The random-building offer takes no argument.
Popup* CanvasGlobal::showPopupTdRoomItem(TdRoomTile* roomTile) {
    return openPopupByName("PopupTdRoomItem", std::tuple{roomTile});
}
Popup* CanvasGlobal::showPopupUpgradeTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset,
                                            std::shared_ptr<const TdRoomItemAsset> nextItemAsset) {
    // Moving the by-value shared pointers hands their ownership to the tuple without another
    // reference count change; both parameters are empty afterwards.
    return openPopupByName("PopupUpgradeTdItem", std::tuple{roomTile, std::move(itemAsset), std::move(nextItemAsset)});
}
Popup* CanvasGlobal::showPopupRemoveTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset) {
    return openPopupByName("PopupRemoveTdItem", std::tuple{roomTile, std::move(itemAsset)});
}
Popup* CanvasGlobal::showPopupGetRandomTdItem() { return openPopupByName("PopupGetRandomTdItem"); }
