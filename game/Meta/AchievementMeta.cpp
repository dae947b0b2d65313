#include "Meta/AchievementMeta.h"

#include "Helper/AchievementHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressWindows.h"
#include "Helper/StageHelper.h"

void AchievementMeta::awake() {
    if (StageHelper::totalStageCleared() < STAGES_TO_SHOW) gameObject()->setActive(false);
}

bool AchievementMeta::isNotificationEnabled() { return StageHelper::totalStageCleared() >= STAGES_TO_SHOW; }

bool AchievementMeta::hasNotification() {
    for (const AchievementAsset& a : PersistenceAsset::instance().listAchievement)
        if (AchievementHelper::isClaimable(a)) return true;
    return false;
}

void AchievementMeta::onClick() { ProgressWindows::open(ProgressWindow::Achievement); }
