/*
 * Picks a workshop slot's state from its index and the reward snapshot, and runs the countdown as
 * a routine that redraws the time and fill until it ends.
 */
#include "Game/Home/ILvWorkshopReward.h"

#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"

void ILvWorkshopReward::setData(const WorkshopInfo& info, int32_t stepIndex, const RewardSnapshot& snapshot) {
    workshopInfo = info;
    const int32_t n = snapshot.availableCount;
    const int64_t s = snapshot.secondsToNext;
    const bool locked = stepIndex >= info.stepLimit;
    // Just the slot whose index equals the available count cools down: with 2 batches ready and a
    // limit of 5, that is index 2.
    const bool cooling = !locked && stepIndex == n && s > 0;
    if (engine::GameObject* g = groupLocked.get()) g->setActive(locked);
    if (engine::GameObject* g = groupReward.get()) g->setActive(!locked && n >= stepIndex);
    if (engine::GameObject* g = groupCooldown.get()) g->setActive(cooling);
    if (engine::Text* t = textRewardAmount.get()) t->setText(std::to_string(info.rewardAmount));
    if (cooling) {
        // Without this, filling a slot again during its countdown would leave two routines
        // running, and the callback would fire twice.
        stopAllRoutines();
        startRoutine(countdown(s));
    }
}

engine::Routine ILvWorkshopReward::countdown(int64_t seconds) {
    for (int64_t t = seconds;; --t) {
        // Zero is still shown for one wait, so a start of 3 shows 3, 2, 1, 0 before the callback.
        if (t < 0) {
            if (rewardCountdownEndedCallback) rewardCountdownEndedCallback();
            CheckNotificationEvent::trigger();
            co_return;
        }
        if (engine::Text* text = textCooldownTime.get()) text->setText(TUtils::formatTimerHours(t));
        const float step = static_cast<float>(workshopInfo.cooldownMinutes) * 60.f;
        // A 10 minute cooldown is 600 seconds, so 150 left gives 0.25; a cooldown of zero minutes
        // gives 0 instead of a division by zero.
        if (engine::Image* fill = cooldownFill.get()) fill->setFillAmount(step > 0 ? static_cast<float>(t) / step : 0.f);
        co_await GameConfig::waitOneSecond();
    }
}
