#pragma once
// The record of the Tornado skill: a tornado ticks `damageTimes` times, at least `damageInterval`
// apart. The magic book's hit-count and interval lines of this skill read 0. A tornado without
// ticks simply ends, so no count is refused.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class TornadoAsset : public RepeatedHitSkillAsset<TornadoAsset, false> {
public:
    static constexpr int32_t DEFAULT_DAMAGE_TIMES = 24;
    static constexpr float DEFAULT_DAMAGE_INTERVAL = 0.3f;
    TornadoAsset() {
        damageTimes = DEFAULT_DAMAGE_TIMES;
        damageInterval = DEFAULT_DAMAGE_INTERVAL;
    }
};
