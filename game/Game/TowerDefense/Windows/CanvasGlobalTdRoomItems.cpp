// The tower-defence room's build, upgrade and removal windows and the random-building offer.
#include "Kestrum/UI/CanvasGlobal.h"

#include <utility>

#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"
#include "Game/TowerDefense/Windows/PopupRemoveTdItem.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"

// The template is registered before openPopup asks for the window. If none opens, the data step is
// skipped and the caller gets null, so the result must be tested.
Popup* CanvasGlobal::showPopupTdRoomItem(TdRoomTile* roomTile) {
    PopupTdRoomItem::registerTemplate();
    auto* window = openPopup<PopupTdRoomItem>();
    if (window) window->setData(roomTile);
    return window;
}

// Takes both the current record and the next one, and moves the shared pointers on to the window
// since they are not needed here afterwards.
Popup* CanvasGlobal::showPopupUpgradeTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset,
                                            std::shared_ptr<const TdRoomItemAsset> nextItemAsset) {
    PopupUpgradeTdItem::registerTemplate();
    auto* window = openPopup<PopupUpgradeTdItem>();
    if (window) window->setData(roomTile, std::move(itemAsset), std::move(nextItemAsset));
    return window;
}

// Follows the same order as the openers above, with the tile and the record of the building on it.
Popup* CanvasGlobal::showPopupRemoveTdItem(TdRoomTile* roomTile, std::shared_ptr<const TdRoomItemAsset> itemAsset) {
    PopupRemoveTdItem::registerTemplate();
    auto* window = openPopup<PopupRemoveTdItem>();
    if (window) window->setData(roomTile, std::move(itemAsset));
    return window;
}

// Passes no data: the offer is opened as it is.
Popup* CanvasGlobal::showPopupGetRandomTdItem() {
    PopupGetRandomTdItem::registerTemplate();
    return openPopup<PopupGetRandomTdItem>();
}
