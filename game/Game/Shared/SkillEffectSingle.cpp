/*
 * Runs one timed effect over a value, an end time, a layer count and a cooldown. The three
 * activation methods filter the input, work out the new value and end, and pass them to
 * activate(); they set the layer count after it returns. onFrame() ends the effect once its clock
 * has passed the end.
 */
#include "Game/Shared/SkillEffectSingle.h"

#include <algorithm>
#include <limits>
#include <utility>

SkillEffectSingle::SkillEffectSingle(TcGetter<float> timeGetter, TcGetter<float> deltaTimeGetter)
    : timeGetter_(std::move(timeGetter)), deltaTimeGetter_(std::move(deltaTimeGetter)) {}

void SkillEffectSingle::run(const Action& action) {
    // A copy: the action may replace itself (or its sibling) on this effect while it runs.
    if (Action copy = action) copy();
}

SkillEffectSingle& SkillEffectSingle::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (!isEnabled) {
        cooldown_ = 0;
        percent_ = 0;
        endTime_ = 0;
        layerStacked_ = 0;
        run(onDeactivateCallback_);
    }
    return *this;
}

SkillEffectSingle& SkillEffectSingle::setOnActivateCallback(Action callback) {
    onActivateCallback_ = std::move(callback);
    return *this;
}

SkillEffectSingle& SkillEffectSingle::setOnDeactivateCallback(Action callback) {
    onDeactivateCallback_ = std::move(callback);
    return *this;
}

SkillEffectSingle& SkillEffectSingle::setCooldown(float cooldown) {
    if (isEnabled_) cooldown_ = cooldown;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::updateCooldown(float amount) {
    cooldown_ += amount;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::updateEndTime(float endTime) {
    if (isEnabled_ && isActivating()) endTime_ = endTime;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::setId(int32_t id) {
    id_ = id;
    return *this;
}

void SkillEffectSingle::activate(float percent, float endTime) {
    // Read before the write below, since a repeat activation must not run the start action again.
    const bool wasIdle = percent_ == 0;
    percent_ = percent;
    endTime_ = endTime;
    if (wasIdle) run(onActivateCallback_);
}

SkillEffectSingle& SkillEffectSingle::activateSkillStackedTime(float percent, float duration) {
    if (!accepts(percent)) return *this;
    // With value 0.3 ending at 12 and a clock at 10, a call with 0.2 for 5 keeps 0.3 and moves the
    // end to 17. An idle effect has end 0, so it counts from the clock and ends at 15.
    activate(std::max(percent_, percent), std::max(endTime_, now()) + duration);
    layerStacked_ = 1;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::activateSkillStackedValue(float percent, float endTime) {
    if (!accepts(percent)) return *this;
    activate(percent_ + percent, endTime);
    if (layerStacked_ < std::numeric_limits<int32_t>::max()) ++layerStacked_;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::activateSkillValidatedLonger(float percent, float endTime) {
    // The negated comparison also refuses a NaN end time.
    if (!accepts(percent) || !(endTime > endTime_)) return *this;
    activate(percent, endTime);
    layerStacked_ = 1;
    return *this;
}

SkillEffectSingle& SkillEffectSingle::onFrame() {
    // An end time of 0 or less never expires; such an effect lasts until it is disabled or given a
    // positive end.
    if (isActivating() && isExpired()) {
        // Run after the fields are cleared, so the action sees an idle effect and may activate it
        // again.
        const Action deactivate = onDeactivateCallback_;
        percent_ = 0;
        endTime_ = 0;
        layerStacked_ = 0;
        if (deactivate) deactivate();
    }
    // May step below 0, which still counts as finished.
    if (cooldown_ > 0) cooldown_ -= deltaTimeGetter_ ? deltaTimeGetter_() : 0.f;
    return *this;
}
