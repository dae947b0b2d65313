/*
 * Collects chosen upgrade steps into running totals, without touching the base values. addUpgrade
 * routes a step by type: stat steps add to a whole percentage, skill steps stack onto that skill's
 * slot.
 */
#include "Records/HeroUpgradeInfo.h"

#include <cmath>

#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"

namespace {
// Cuts toward zero and turns NaN or infinity into 0. Each step is cut before adding, so two steps
// of 2.5 total 4, not 5.
int32_t wholePercent(float value) {
    return std::isfinite(value) ? truncateToInt32(value) : 0;
}
void addPercent(int32_t& field, float value) {
    field = saturatingAdd(field, wholePercent(value));
}
}  // namespace

void HeroUpgradeInfo::upgradeSpeed(const SkillUpgradeStep& step) { addPercent(speedPercent, step.numberValue); }
void HeroUpgradeInfo::upgradeHp(const SkillUpgradeStep& step) { addPercent(hpPercent, step.numberValue); }
void HeroUpgradeInfo::upgradePickupRange(const SkillUpgradeStep& step) { addPercent(pickupRangePercent, step.numberValue); }
void HeroUpgradeInfo::upgradeDamageBoost(const SkillUpgradeStep& step) { addPercent(damageBoostPercent, step.numberValue); }

void HeroUpgradeInfo::addUpgrade(const SkillUpgradeStep& step) {
    switch (step.type) {
        case SvvUpgradeType::Speed: upgradeSpeed(step); return;
        case SvvUpgradeType::HpLimit: upgradeHp(step); return;
        case SvvUpgradeType::PickupRange: upgradePickupRange(step); return;
        case SvvUpgradeType::DamageBoost: upgradeDamageBoost(step); return;
        // These two leave no lasting bonus, so nothing is recorded.
        case SvvUpgradeType::HealHp:
        case SvvUpgradeType::ImmortalShield: return;
        default:
            if (skillIndexOf(step.type) >= 0) skill(step.type).stack(step.skillValue);
    }
}

const SkillUpgrade& HeroUpgradeInfo::skill(SvvUpgradeType type) const {
    static const SkillUpgrade none;
    const int32_t i = skillIndexOf(type);
    return i < 0 ? none : skills[static_cast<size_t>(i)];
}
// A type that is no skill yields the first slot, so test the type before writing, as addUpgrade
// does.
SkillUpgrade& HeroUpgradeInfo::skill(SvvUpgradeType type) {
    const int32_t i = skillIndexOf(type);
    return skills[static_cast<size_t>(i < 0 ? 0 : i)];
}
