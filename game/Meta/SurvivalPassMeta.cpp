/*
 * Switches the button's object off below the stage threshold, computes its notification dot from
 * the pass progress and opens the pass window on a click.
 */
#include "Meta/SurvivalPassMeta.h"

#include "Helper/StageHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

void SurvivalPassMeta::awake() {
    if (StageHelper::totalStageCleared() < STAGES_TO_SHOW) gameObject()->setActive(false);
}

bool SurvivalPassMeta::isNotificationEnabled() { return StageHelper::totalStageCleared() >= STAGES_TO_SHOW; }

bool SurvivalPassMeta::hasNotification() {
    using P = SurvivalPassHelper;
    // Levels past the end of the pass have no rewards: they never light the dot.
    const int32_t claimable = P::claimableLevelCount();
    // Indexes start at 0: with 4 claimable levels, a last claimed index of 2 gives 3 < 4 and
    // lights the dot, while 3 gives 4 < 4 and does not.
    return P::lastClaimedPassFreeIndex() + 1 < claimable ||
           (P::isPurchasedVipPack() && P::lastClaimedPassVipIndex() + 1 < claimable) ||
           (P::isPurchasedPremiumPack() && P::lastClaimedPassPremiumIndex() + 1 < claimable);
}

void SurvivalPassMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSurvivalPass();
}
