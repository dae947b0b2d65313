/*
 * Applies upgrades to a skill record. The skill's kind selects a row of seven operations, one per
 * value, and each operation combines the current value with the upgrade's. A kind without a row
 * falls back to the base rule, so the kind has to be set first, as readHeroSkill does.
 */
#include "Records/HeroSkill.h"

#include <array>

#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"

namespace {

enum class Op : uint8_t { Add, Sub, Pct, Keep };
// count, damage, interval, duration, range, speed, goThroughCount
using Rule = std::array<Op, 7>;
constexpr Op A = Op::Add, S = Op::Sub, P = Op::Pct, K = Op::Keep;
// Rows are picked by skillIndexOf, so their order has to match the skill order.
constexpr std::array<Rule, SVV_SKILL_COUNT> RULES{{
    {A, A, S, K, P, K, K},  // BasicAttack
    {A, A, S, K, K, K, K},  // MagicMissile
    {A, A, S, K, K, K, A},  // ThrowingAxe
    {A, A, K, K, P, P, K},  // SpinningOrb
    {A, A, S, K, P, K, K},  // ElectricWave
    {A, K, S, P, P, K, K},  // Freeze
    {A, A, S, P, P, K, K},  // BlackHole
    {A, A, S, K, K, K, A},  // Shuriken
    {A, A, S, P, K, K, K},  // ThunderBomb
    {A, A, S, P, P, K, K},  // LightningBeam
    {A, A, S, K, P, K, K},  // Whirlwind
}};

float applyOp(Op op, float value, float up) {
    switch (op) {
        case Op::Add: return value + up;
        case Op::Sub: return value - up;
        // An upgrade of 20 turns 5 into 6, and a second one gives 7.2, since percentages compound.
        case Op::Pct: return value * (1.f + up / 100.f);
        case Op::Keep: return value;
    }
    return value;
}
// Pct falls through to the unchanged value here; the rows use only Add and Keep for the two
// integer columns.
int32_t applyOp(Op op, int32_t value, int32_t up) {
    if (op == Op::Add) return saturatingAdd(value, up);
    // Doubles hold any int32 difference exactly, so nothing overflows before the cut.
    if (op == Op::Sub) return truncateToInt32(double(value) - double(up));
    return value;
}

}  // namespace

HeroSkill& HeroSkill::applyUpgradeBase(const SkillUpgrade& up) {
    count = applyOp(Op::Add, count, up.count);
    damage += up.damage;
    interval += up.interval;
    duration += up.duration;
    range += up.range;
    speed += up.speed;
    goThroughCount = applyOp(Op::Add, goThroughCount, up.goThroughCount);
    return *this;
}

HeroSkill& HeroSkill::applyUpgrade(const SkillUpgrade& up) {
    const int32_t index = skillIndexOf(kind);
    if (index < 0) return applyUpgradeBase(up);
    const Rule& r = RULES[static_cast<size_t>(index)];
    count = applyOp(r[0], count, up.count);
    damage = applyOp(r[1], damage, up.damage);
    interval = applyOp(r[2], interval, up.interval);
    duration = applyOp(r[3], duration, up.duration);
    range = applyOp(r[4], range, up.range);
    speed = applyOp(r[5], speed, up.speed);
    goThroughCount = applyOp(r[6], goThroughCount, up.goThroughCount);
    return *this;
}

void readHeroSkill(const nlohmann::json& j, HeroSkill& v, SvvUpgradeType kind) {
    v.kind = kind;
    readSkillValues(j, v);
}
