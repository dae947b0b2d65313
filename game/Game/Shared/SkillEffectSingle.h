#pragma once
// One timed, stackable effect value: a slow, a stun, a burn, a tile's shock. It keeps no clock of its
// own: the owner hands it a getter of its current time and one of its frame time, and calls onFrame
// once per frame of that clock. So an effect on the night clock stops ageing while the night is
// paused, and one on the day clock follows the day's time scale.
//
// Three ways to activate, each ignored when the value is 0 or less or the effect is disabled:
//   stackedTime(p, duration): value max(old, p), end max(end, now) + duration; one layer.
//   stackedValue(p, endTime): value old + p, end = endTime (even an earlier one); one layer more.
//   validatedLonger(p, endTime): value p and end endTime, only when endTime is later than the
//                                current end; one layer.
// The activate action runs when the value rises from 0 (after the new value and end are written,
// before the layer count is); the deactivate action runs at expiry and at every disabling. An
// effect that ends (expiry or disabling) holds no layer any more: all its stacked layers ended with
// its value, and the count is 0 before the deactivate action runs, so an owner counting layers in
// that action (the mapper) sees it. Counting an ended layer would leave a capped stack full for good.
//
// A new effect is disabled. The actions may call back into the effect: each is copied before it runs.
// An effect made without getters reads its clock as 0 (it never ages and its cooldown never runs).
#include <cstdint>
#include <functional>

#include "Kestrum/Utility/Delegates.h"

class SkillEffectSingle {
public:
    using Action = std::function<void()>;

    SkillEffectSingle() = default;
    SkillEffectSingle(TcGetter<float> timeGetter, TcGetter<float> deltaTimeGetter);

    // Disabling clears cooldown, value, end and layers, then runs the deactivate action (active or
    // not).
    SkillEffectSingle& setEnabled(bool isEnabled);
    SkillEffectSingle& setOnActivateCallback(Action callback);
    SkillEffectSingle& setOnDeactivateCallback(Action callback);
    // Only while enabled.
    SkillEffectSingle& setCooldown(float cooldown);
    // Also while disabled.
    SkillEffectSingle& updateCooldown(float amount);
    // Only while enabled and active.
    SkillEffectSingle& updateEndTime(float endTime);
    SkillEffectSingle& setId(int32_t id);

    SkillEffectSingle& activateSkillStackedTime(float percent, float duration);
    SkillEffectSingle& activateSkillStackedValue(float percent, float endTime);
    SkillEffectSingle& activateSkillValidatedLonger(float percent, float endTime);

    // Expiry (the first frame whose time is strictly after the end), then the cooldown step by the
    // frame time, whether or not the effect is active or enabled.
    SkillEffectSingle& onFrame();

    bool isActivating() const { return percent_ > 0; }
    bool isEnabled() const { return isEnabled_; }
    bool isCooldownFinished() const { return cooldown_ <= 0; }
    float percent() const { return percent_; }
    float endTime() const { return endTime_; }
    float cooldown() const { return cooldown_; }
    int32_t layerStacked() const { return layerStacked_; }
    int32_t id() const { return id_; }

private:
    float now() const { return timeGetter_ ? timeGetter_() : 0.f; }
    bool accepts(float percent) const { return percent > 0 && isEnabled_; }
    bool isExpired() const { return endTime_ > 0 && now() > endTime_; }
    // Writes value and end, then runs the activate action when the value rose from 0; the caller
    // sets the layer count afterwards, so the action sees the previous one.
    void activate(float percent, float endTime);
    static void run(const Action& action);

    float percent_ = 0;
    float endTime_ = 0;
    float cooldown_ = 0;
    int32_t id_ = 0;
    bool isEnabled_ = false;
    int32_t layerStacked_ = 0;
    TcGetter<float> timeGetter_;
    TcGetter<float> deltaTimeGetter_;
    Action onActivateCallback_;
    Action onDeactivateCallback_;
};
