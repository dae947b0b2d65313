/*
 * Shows one building of the random offer and passes the player's choice to PopupGetRandomTdItem.
 * Free choices go straight to takeItem, the others through a rewarded ad first.
 */
#include "Popup/ILvGetRandomTdItem.h"

#include "Helper/AdHelper.h"
#include "Popup/ILvTdRoomItem.h"  // the building record and its shown name
#include "Popup/PopupGetRandomTdItem.h"
#include "Popup/TdRoomItemTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ILvGetRandomTdItem::setData(TdRoomItemType type, const std::shared_ptr<const TdRoomItemAsset>& asset, bool isAdItem) {
    itemType = type;
    // Without an asset the old picture and name stay, but the type and the ad marker still change.
    if (asset) {
        if (engine::Image* i = icon.get()) i->setSprite(asset->preview);
        if (engine::Text* t = textName.get()) t->setText(ILvTdRoomItem::localizedName(type, *asset));
    }
    if (engine::GameObject* marker = iconAd.get()) marker->setActive(isAdItem);
}

bool ILvGetRandomTdItem::needsAd() const {
    // The marker's active flag is the sole record of the ad condition; a choice without a marker
    // counts as free.
    const engine::GameObject* marker = iconAd.get();
    return marker && marker->activeSelf();
}

void ILvGetRandomTdItem::onClick() {
    // A choice that has not been given a building does nothing.
    if (itemType == TdRoomItemType::None) return;
    if (!needsAd()) {
        takeItem();
        return;
    }
    // The ad outlasts this call and the choice may be gone by its end, so the callback holds a
    // reference and checks it before use.
    engine::Ref<ILvGetRandomTdItem> self(this);
    AdHelper::showRewardedVideoValidated(TdRoomItemTexts::AD_RANDOM_ITEM,
                                         [self] {
                                             if (ILvGetRandomTdItem* choice = self.get()) choice->takeItem();
                                         },
                                         nullptr);
}

void ILvGetRandomTdItem::takeItem() {
    if (PopupGetRandomTdItem* offer = PopupGetRandomTdItem::instance()) offer->takeItem(itemType);
}
