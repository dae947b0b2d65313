/*
 * Fills one row of the random-item offer and passes its kind to PopupGetRandomItem when taken.
 */
#include "Game/Night/Windows/ILvGetRandomItem.h"

#include "Helper/GameplayHelper.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Popup/RoomItemRowTexts.h"

void ILvGetRandomItem::setData(RoomItemType type, const RoomItemAssetPtr& asset, bool ad) {
    itemType = type;
    // Without an asset the picture and name stay untouched, but the kind and the ad mark are still
    // set.
    if (asset) showItem(asset->preview, GameplayHelper::getRoomItemLocalizedName(*asset));
    markAd(ad);
}

std::string_view ILvGetRandomItem::adPlacement() const { return RoomItemRowTexts::AD_RANDOM_ITEM; }

void ILvGetRandomItem::takeItem() { PopupGetRandomItem::takeItem(itemType); }
