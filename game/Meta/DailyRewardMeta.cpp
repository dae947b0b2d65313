/*
 * Reads the badge state afresh from the reward snapshot on each query, and ignores taps while no
 * global canvas exists.
 */
#include "Meta/DailyRewardMeta.h"

#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"

bool DailyRewardMeta::hasNotification() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::DailyReward).availableCount >= 1;
}

void DailyRewardMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupDailyReward();
}
