/*
 * Fills one choice of the offer and passes a taken kind on to the open offer window.
 */
#include "Game/TowerDefense/Windows/ILvGetRandomTdItem.h"

#include "Game/TowerDefense/Windows/ILvTdRoomItem.h"  // the building record and its shown name
#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"
#include "Popup/TdRoomItemTexts.h"

void ILvGetRandomTdItem::setData(TdRoomItemType type, const std::shared_ptr<const TdRoomItemAsset>& asset, bool isAdItem) {
    itemType = type;
    // Without a record the picture and name stay as they were, but the kind and the ad mark are
    // still set.
    if (asset) showItem(asset->preview, ILvTdRoomItem::localizedName(type, *asset));
    markAd(isAdItem);
}

std::string_view ILvGetRandomTdItem::adPlacement() const { return TdRoomItemTexts::AD_RANDOM_ITEM; }

void ILvGetRandomTdItem::takeItem() {
    if (PopupGetRandomTdItem* offer = PopupGetRandomTdItem::instance()) offer->takeItem(itemType);
}
