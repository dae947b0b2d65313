/*
 * Shows one reaper buff on a card and passes the pick to the action given to setData. A free card
 * runs that action at the tap, an ad card only from the success callback of the rewarded ad. The
 * card applies no buff itself.
 */
#include "Game/Night/Windows/ILvReaperBuff.h"

#include <string>

#include "Helper/AdHelper.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/CollectionX.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Popup/PopupKit.h"
#include "Game/Night/Windows/PopupReaperBuff.h"

// The number is read off the type, not the record, so a new type whose text has a placeholder
// needs a case here. AtkSpeed10 gives "10"; an unlisted type gives an empty string, which setData
// turns into an empty argument list.
std::string ILvReaperBuff::effectArgument(ReaperBuffType type) {
    using T = ReaperBuffType;
    switch (type) {
        case T::MovementSpeed30:
        case T::LowerDoorRepair30: return "30";
        case T::AtkDmg5:
        case T::AtkSpeed5:
        case T::Hp5: return "5";
        case T::AtkDmg10:
        case T::AtkSpeed10:
        case T::Hp10: return "10";
        case T::AtkDmg15:
        case T::AtkSpeed15:
        case T::Hp15: return "15";
        case T::RecoverHp05: return "0.5";
        case T::RecoverHp1: return "1";
        case T::LowerDoorRepair70: return "70";
        default: return {};
    }
}

void ILvReaperBuff::setData(const ReaperBuffAsset& asset, bool isAd, std::function<void(const ReaperBuffAsset&)> select) {
    buffAsset = asset;
    isAdItem = isAd;
    onSelect = std::move(select);
    if (engine::Image* image = icon.get()) image->setSprite(asset.sprite);
    if (engine::Text* text = textEffect.get()) {
        const std::string argument = effectArgument(asset.buffType);
        text->setText(LocalizationHelper::getLocalizedText(
            asset.effect, argument.empty() ? std::vector<std::string>{} : std::vector<std::string>{argument}));
    }
    if (engine::GameObject* ad = iconAd.get()) ad->setActive(isAdItem);
}

void ILvReaperBuff::onClick() {
    if (!buffAsset || !onSelect) return;
    // A copy, since the ad callback needs the record after this call has returned.
    const ReaperBuffAsset asset = *buffAsset;
    if (!isAdItem) {
        onSelect(asset);
        return;
    }
    const engine::Ref<ILvReaperBuff> self(this);
    AdHelper::showRewardedVideoValidated(
        PopupReaperBuff::AD_ITEM_ID,
        [self, asset] {
            // The card is asked for again through the Ref, as it may be gone when the ad ends.
            if (ILvReaperBuff* card = self.get(); card && card->onSelect) card->onSelect(asset);
        },
        nullptr);
}
