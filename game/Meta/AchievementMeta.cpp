/*
 * Hides the button while too few stages are cleared, answers the notification queries and opens
 * the achievement popup on a click.
 */
#include "Meta/AchievementMeta.h"

#include "Helper/AchievementHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

void AchievementMeta::awake() {
    if (StageHelper::totalStageCleared() < STAGES_TO_SHOW) gameObject()->setActive(false);
}

// Uses the same limit as awake: 2 cleared stages fail both checks, 3 pass both.
bool AchievementMeta::isNotificationEnabled() { return StageHelper::totalStageCleared() >= STAGES_TO_SHOW; }

bool AchievementMeta::hasNotification() {
    for (const AchievementAsset& a : PersistenceAsset::instance().listAchievement)
        if (AchievementHelper::isClaimable(a)) return true;
    return false;
}

void AchievementMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupAchievement();
}
