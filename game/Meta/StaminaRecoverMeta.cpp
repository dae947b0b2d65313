/*
 * Grants recovered stamina along two paths that share grantSteps: refreshRecovery at focus or
 * resume, and a watch routine that polls each second and hands over to recoverEnergy while stamina
 * is not full. Both read the same reward snapshot, so a step claimed by one is no longer due for
 * the other.
 */
#include "Meta/StaminaRecoverMeta.h"

#include <algorithm>

#include "Helper/StaminaHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/RewardSnapshot.h"
#include "Kestrum/Utility/GameConfig.h"

void StaminaRecoverMeta::start() { restartWatch(); }

void StaminaRecoverMeta::onApplicationFocus(bool focused) {
    if (focused) refreshRecovery();
}

void StaminaRecoverMeta::onApplicationPause(bool paused) {
    if (!paused) refreshRecovery();
}

void StaminaRecoverMeta::refreshRecovery() {
    if (!StaminaHelper::isFullStamina()) grantSteps(TimedRewardHelper::getRewardSnapshot(TimedRewardId::Stamina).availableCount);
    restartWatch();
}

void StaminaRecoverMeta::restartWatch() {
    // Stopping first drops a routine that may still sleep on a wait computed before the pause.
    stopAllRoutines();
    startRoutine(checkToRecoverEnergy());
}

void StaminaRecoverMeta::grantSteps(int32_t count) {
    if (count <= 0) return;
    TimedRewardHelper::countToNextReward(TimedRewardId::Stamina, count);
    // The sum is made in 64 bits so a large count cannot overflow before the cap: with a limit of
    // 30, 28 plus 5 gives 33 and stores 30.
    const int64_t raised = static_cast<int64_t>(StaminaHelper::stamina()) + count;
    StaminaHelper::setStamina(static_cast<int32_t>(std::min<int64_t>(raised, StaminaHelper::hudLimit())));
    StaminaHelper::refreshCounters();
}

engine::Routine StaminaRecoverMeta::checkToRecoverEnergy() {
    while (true) {
        co_await GameConfig::waitOneSecond();
        if (!StaminaHelper::isFullStamina()) co_await recoverEnergy();
    }
}

engine::Routine StaminaRecoverMeta::recoverEnergy() {
    if (StaminaHelper::isFullStamina()) co_return;
    while (true) {
        co_await GameConfig::waitOneSecond();
        const RewardSnapshot snapshot = TimedRewardHelper::getRewardSnapshot(TimedRewardId::Stamina);
        if (snapshot.availableCount > 0) grantSteps(snapshot.availableCount);
        else co_await engine::seconds(static_cast<float>(snapshot.secondsToNext));
        if (StaminaHelper::isFullStamina()) co_return;
    }
}
