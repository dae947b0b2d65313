#pragma once
#include <array>
#include <cstdint>

#include "Records/SkillUpgrade.h"
#include "Records/SkillUpgradeStep.h"
#include "Records/SvvRecords.h"

// A set of upgrades over the base values: four whole percentages and one skill upgrade per skill.
struct HeroUpgradeInfo {
    int32_t speedPercent = 0;
    int32_t hpPercent = 0;
    int32_t pickupRangePercent = 0;
    int32_t damageBoostPercent = 0;
    std::array<SkillUpgrade, SVV_SKILL_COUNT> skills{};

    void addUpgrade(const SkillUpgradeStep& step);
    void upgradeSpeed(const SkillUpgradeStep& step);
    void upgradeHp(const SkillUpgradeStep& step);
    void upgradePickupRange(const SkillUpgradeStep& step);
    void upgradeDamageBoost(const SkillUpgradeStep& step);
    const SkillUpgrade& skill(SvvUpgradeType type) const;
    SkillUpgrade& skill(SvvUpgradeType type);
};
