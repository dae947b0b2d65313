#pragma once
// A group of timed effects of the same family as SkillEffectSingle, as a record: it carries its
// values, its list of effects, its clock getters and two actions, and offers only reads.
#include <cstdint>
#include <functional>
#include <vector>

#include "Game/Shared/SkillEffectSingle.h"
#include "Kestrum/Utility/Delegates.h"

class SkillEffectMultiple {
public:
    SkillEffectMultiple(TcGetter<float> timeGetter, TcGetter<float> deltaTimeGetter);

    float percent() const { return percent_; }
    float endTime() const { return endTime_; }
    float cooldown() const { return cooldown_; }
    const std::vector<SkillEffectSingle>& listSkillEffect() const { return listSkillEffect_; }
    int32_t id() const { return id_; }
    bool isEnabled() const { return isEnabled_; }
    bool isActivating() const { return percent_ > 0; }

private:
    float percent_ = 0;
    float endTime_ = 0;
    float cooldown_ = 0;
    std::vector<SkillEffectSingle> listSkillEffect_;
    int32_t id_ = 0;
    bool isEnabled_ = false;
    TcGetter<float> timeGetter_;
    TcGetter<float> deltaTimeGetter_;
    std::function<void()> onActivateCallback_;
    std::function<void()> onDeactivateCallback_;
};
