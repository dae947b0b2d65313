#include "Meta/DailyRewardMeta.h"

#include "Helper/TimedRewardHelper.h"
#include "Meta/MetaServices.h"

bool DailyRewardMeta::hasNotification() {
    return TimedRewardHelper::getRewardSnapshot(TimedRewardId::DailyReward).availableCount >= 1;
}

void DailyRewardMeta::onClick() { MetaServices::showPopup(MetaWindow::DailyReward); }
