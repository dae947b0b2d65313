/*
 * Sums upgrades field by field, so stacking damage 10 and 5 gives 15, and reads one from JSON.
 */
#include "Records/SkillUpgrade.h"

void SkillUpgrade::stack(const SkillUpgrade& o) {
    count += o.count;
    damage += o.damage;
    interval += o.interval;
    duration += o.duration;
    range += o.range;
    speed += o.speed;
    goThroughCount += o.goThroughCount;
}

void from_json(const nlohmann::json& j, SkillUpgrade& v) { readSkillValues(j, v); }
