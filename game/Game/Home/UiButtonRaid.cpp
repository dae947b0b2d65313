/*
 * Runs a raid button from its labels to the reward window. refresh shows the stage, the cost and
 * whether a raid is left; onClick checks the stamina and then raids directly or after a rewarded
 * ad. Both paths meet in raid, which pays, counts the raid and shows the rewards, and the button
 * is refreshed once that window closes.
 */
#include "Game/Home/UiButtonRaid.h"

#include "Game/Home/HomeTexts.h"
#include "Records/StageAsset.h"
#include "Records/StageAssetNight.h"
#include "Helper/AdHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RaidHelper.h"
#include "Helper/RaidCountData.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/TUtils.h"
#include "Popup/PopupListPackageReward.h"

// The cost is looked up by an index from 0, the rewards by a number from 1: a reachedIndex of 5
// pays the cost of index 4 and grants the rewards of stage 5.
int32_t UiButtonRaid::staminaCost() const { return StaminaHelper::getStaminaCost(reachedIndex - 1); }

void UiButtonRaid::refresh() {
    reachedIndex = StageHelper::getReachedIndex(gameMode);
    if (engine::Text* t = textStage.get()) t->setText(HomeTexts::stageTitle(gameMode, reachedIndex));
    if (engine::Text* t = textStaminaCost.get()) t->setText(TUtils::FormatString(HomeTexts::FORMAT_STAMINA_COST, staminaCost()));
    const RaidCountData counts = RaidHelper::getRaidCountData(gameMode).value_or(RaidCountData{});
    // The ad icon waits until the free raids are used up: counts of 1 free and 2 ad hide it, 0 and
    // 2 show it, and 0 and 0 hide it and disable the button.
    if (engine::GameObject* ad = iconAd.get()) ad->setActive(counts.freeCount <= 0 && counts.adCount > 0);
    if (engine::Button* b = button.get()) b->setInteractable(counts.freeCount > 0 || counts.adCount > 0);
}

void UiButtonRaid::onClick() {
    // Read again, since the stage may have advanced after the last refresh, and the cost, the ad
    // item and the rewards depend on it.
    reachedIndex = StageHelper::getReachedIndex(gameMode);
    if (StaminaHelper::stamina() < staminaCost()) {
        StaminaHelper::showInsufficientToast();
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina();
        return;
    }
    const RaidCountData counts = RaidHelper::getRaidCountData(gameMode).value_or(RaidCountData{});
    if (counts.freeCount > 0) {
        raid();
        return;
    }
    if (counts.adCount <= 0) return;
    // The ad ends later, when the button may already be gone; the Ref then skips the raid.
    engine::Ref<UiButtonRaid> self(this);
    const std::string itemId =
        TUtils::FormatString(HomeTexts::FORMAT_RAID_AD_ITEM, std::string(enumName(gameMode)), reachedIndex);
    AdHelper::showRewardedVideoValidated(itemId, [self] {
        if (self) self->raid();
    }, nullptr);
}

std::vector<PackageItem> UiButtonRaid::stageRewards(GameMode mode, int32_t stageNumber) {
    if (mode == GameMode::Day) {
        if (const auto stage = StageAsset::load(stageNumber)) return stage->listReward;
    } else if (const auto stage = NightRecordLoader::getStageAssetNight(stageNumber)) {
        return stage->listReward;
    }
    return {};
}

bool UiButtonRaid::raid() {
    // The stamina is checked before the tap goes on, but an ad can close after the balance changed:
    // a raid that cannot be paid grants nothing.
    if (!StaminaHelper::tryToConsume(staminaCost(), false)) return false;
    RaidHelper::countRaid(gameMode);
    const auto list = ProductPackageHelper::validateListPackageItem(stageRewards(gameMode, reachedIndex), 1.f,
                                                                    &StageHelper::randomGemGradeWeights());
    engine::Ref<UiButtonRaid> self(this);
    // Without a window there is no closing to wait for, so the button is refreshed at once.
    if (PopupListPackageReward* window = PopupListPackageReward::show(list, HomeTexts::text(HomeTexts::RAID_DESCRIPTION), true))
        window->setOnClosedListener([self] {
            if (self) self->refresh();
        });
    else
        refresh();
    return true;
}
