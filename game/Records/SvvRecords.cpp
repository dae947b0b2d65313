/*
 * Reads the survivor mode's heroes, skills, upgrade tracks, waves and themes from JSON, and does
 * the arithmetic of upgrades. A chosen step goes into HeroUpgradeInfo, which adds up percentages
 * for the hero and one raw SkillUpgrade per skill. Those sums carry no meaning of their own until
 * HeroSkill::applyUpgrade turns them into new skill values by the rule table. The skill index from
 * skillIndexOf ties the rule rows, the JSON field names and the skill arrays together, so their
 * order must stay the same.
 */
#include "Records/SvvRecords.h"

#include <cmath>

#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"

// Sums raw amounts only; whether one is added, subtracted or taken as a percentage is decided
// later in applyUpgrade. Percentages therefore add up rather than compound: 10 and 20 give 30, a
// factor of 1.3 and not 1.32.
void SkillUpgrade::stack(const SkillUpgrade& o) {
    count += o.count;
    damage += o.damage;
    interval += o.interval;
    duration += o.duration;
    range += o.range;
    speed += o.speed;
    goThroughCount += o.goThroughCount;
}

namespace {
// The seven values a skill record and a skill upgrade share, each 0 when not written.
template <class R>
void readSevenValues(const nlohmann::json& j, R& v) {
    v.count = j.value("count", 0);
    v.damage = j.value("damage", 0.f);
    v.interval = j.value("interval", 0.f);
    v.duration = j.value("duration", 0.f);
    v.range = j.value("range", 0.f);
    v.speed = j.value("speed", 0.f);
    v.goThroughCount = j.value("goThroughCount", 0);
}
}  // namespace

void from_json(const nlohmann::json& j, SkillUpgrade& v) { readSevenValues(j, v); }

namespace {

enum class Op : uint8_t { Add, Sub, Pct, Keep };
// count, damage, interval, duration, range, speed, goThroughCount
using Rule = std::array<Op, 7>;
constexpr Op A = Op::Add, S = Op::Sub, P = Op::Pct, K = Op::Keep;
// Rows are found by skillIndexOf, so a new skill needs its row at the same place as its enum
// value: Freeze is 11, less 6 for the first skill, hence row 5.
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

// With an upgrade of 25, Pct turns a range of 4 into 5; with 0.5, Sub shortens an interval of 2 to
// 1.5.
float applyOp(Op op, float value, float up) {
    switch (op) {
        case Op::Add: return value + up;
        case Op::Sub: return value - up;
        case Op::Pct: return value * (1.f + up / 100.f);
        case Op::Keep: return value;
    }
    return value;
}
// Whole-number fields know only Add and Sub; Pct would leave the value as it is, and no row of
// RULES uses it for count or goThroughCount. The difference is taken in double, where two int32
// values cannot overflow.
int32_t applyOp(Op op, int32_t value, int32_t up) {
    if (op == Op::Add) return saturatingAdd(value, up);
    if (op == Op::Sub) return truncateToInt32(double(value) - double(up));
    return value;
}

}  // namespace

// Adds every field whatever the skill, so a positive interval lengthens the interval here, while
// the Sub rules in applyUpgrade shorten it.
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

// Picks the rule row by the skill's own kind, so kind must be set before upgrades are applied. A
// kind that is no skill has no row and falls back to plain addition.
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

// The kind comes from the caller, since the record itself is not asked for one.
void readHeroSkill(const nlohmann::json& j, HeroSkill& v, SvvUpgradeType kind) {
    v.kind = kind;
    readSevenValues(j, v);
}

// The type must be written, or at() throws. A step without skillValue leaves that member as it was
// in v.
void from_json(const nlohmann::json& j, SkillUpgradeStep& v) {
    j.at("type").get_to(v.type);
    v.numberValue = j.value("numberValue", 0.f);
    if (j.contains("skillValue")) j.at("skillValue").get_to(v.skillValue);
}

// For a type that does not level up the index stays put, so getNextStep keeps giving the same step
// and a non-empty list never counts as fully upgraded.
void UpgradeSingleTypeAsset::indexIncrement() {
    if (upgradeTypeLevelsUp(type)) ++nextIndex;
}

void from_json(const nlohmann::json& j, UpgradeSingleTypeAsset& v) {
    j.at("type").get_to(v.type);
    v.icon = j.value("icon", std::string());
    v.listStep = j.value("listStep", std::vector<SkillUpgradeStep>{});
    v.nextIndex = 0;
}

namespace {
// Drops the fraction of each step before it is summed: two steps of 2.5 add 4, not 5. NaN and
// infinities count as 0.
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
        // These two leave nothing in the running totals.
        case SvvUpgradeType::HealHp:
        case SvvUpgradeType::ImmortalShield: return;
        default:
            // The index test matters: without it a type that is no skill would be stacked onto
            // skill 0 by the writable skill().
            if (skillIndexOf(step.type) >= 0) skill(step.type).stack(step.skillValue);
    }
}

// A type that is no skill gets a shared default upgrade; it is static so that the returned
// reference stays valid.
const SkillUpgrade& HeroUpgradeInfo::skill(SvvUpgradeType type) const {
    static const SkillUpgrade none;
    const int32_t i = skillIndexOf(type);
    return i < 0 ? none : skills[static_cast<size_t>(i)];
}
SkillUpgrade& HeroUpgradeInfo::skill(SvvUpgradeType type) {
    const int32_t i = skillIndexOf(type);
    return skills[static_cast<size_t>(i < 0 ? 0 : i)];
}

namespace {
// In skill index order. The names are spelled out because they do not all follow the enum:
// ThrowingAxe is saved as "throwAxe".
constexpr std::array<const char*, SVV_SKILL_COUNT> BATTLE_SKILL_FIELDS{
    "basicAttack", "magicMissile", "throwAxe",  "spinningOrb",   "electricWave", "freeze",
    "blackHole",   "shuriken",     "thunderBomb", "lightningBeam", "whirlwind"};
}

void from_json(const nlohmann::json& j, HeroBattleAssetData& v) {
    v.speed = j.value("speed", 3.f);
    v.hp = j.value("hp", 100.f);
    v.pickupRange = j.value("pickupRange", 1.5f);
    v.damageBoost = j.value("damageBoost", 0.f);
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
        HeroSkill& s = v.skills[static_cast<size_t>(i)];
        const char* field = BATTLE_SKILL_FIELDS[static_cast<size_t>(i)];
        if (j.contains(field)) readHeroSkill(j.at(field), s, skillTypeAt(i));
        else s.kind = skillTypeAt(i);
    }
}

HeroBattleInfo HeroBattleInfo::fromBattleAsset(const HeroBattleAssetData& asset) {
    HeroBattleInfo info;
    info.speed = asset.speed;
    info.hp = asset.hp;
    info.pickupRange = asset.pickupRange;
    info.damageBoost = asset.damageBoost;
    for (size_t i = 0; i < info.skills.size(); ++i) info.skills[i] = asset.skills[i].clone();
    return info;
}

// Only the monster must be written. An absent shape keeps the value already in v, the other fields
// take the defaults given here.
void from_json(const nlohmann::json& j, MonsterWave& v) {
    v.isGrouped = j.value("isGrouped", false);
    if (j.contains("shape")) j.at("shape").get_to(v.shape);
    v.monster = j.at("monster").get<std::string>();
    v.count = j.value("count", 1);
    v.spawnDuration = j.value("spawnDuration", 0.f);
    v.appearingTime = j.value("appearingTime", 0.f);
    v.appearingLevel = j.value("appearingLevel", 0);
    v.killingXp = j.value("killingXp", 1);
}

void from_json(const nlohmann::json& j, ThemeAsset& v) {
    v.id = j.at("id").get<int32_t>();
    v.themeName = j.value("themeName", std::string());
    v.iconPreview = j.value("iconPreview", std::string());
    v.unlockingValue = j.value("unlockingValue", 0);
    v.prefabGround = j.value("prefabGround", std::string());
    v.prefabControlPad = j.value("prefabControlPad", std::string());
    v.listThemeObject = j.value("listThemeObject", std::vector<std::string>{});
}
