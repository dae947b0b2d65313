/*
 * Gives the hero-skill enums fixed numbers and pairs each value with its text name in an EnumNames
 * table. VESSIM_ENUM_JSON follows each table, since a template specialization has to be declared
 * before anything uses it. The skill record reader looks stats up by these names and puts skill
 * names in its error messages. A new value therefore needs a number, a table entry and a larger
 * array size.
 */
#pragma once
// The enumerations of the hero skills: which skill, its element class, the stats the magic book
// raises, and the sources that key an enemy's timed status effects.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

// A skill added here also needs a case in SkillAsset::create, or its record is refused for having
// no record class.
enum class HeroSkillId : int32_t {
    None = 0,
    ArcaneMissile = 1,
    FlameSphere = 2,
    IceBolt = 3,
    LightningStrike = 4,
    RollingLog = 5,
    LaserPulse = 6,
    FocusedLaser = 7,
    Frostnova = 8,
    LightningChain = 9,
    Meteorite = 10,
    Tornado = 11,
    EmNet = 12,
    Grenade = 13,  // has an id but no record and no director
    Hurricane = 14,
    LightningBall = 15,
};

enum class SkillClass : int32_t { None = 0, Arcane = 1, Fire = 2, Ice = 3, Lightning = 4, Physical = 5, Anemo = 6 };

// Two names are easily swapped: in the skill record, rangeDamage is the area damage and
// damageRange the explosion radius.
enum class SkillStatType : int32_t {
    None = 0,
    Damage = 1,
    Cooldown = 2,
    Penetration = 3,
    RangeDamage = 4,
    DamageRange = 5,
    DamageOverTime = 6,
    DamageTime = 7,
    DamageInterval = 8,
    EjectionTime = 9,
};

// The HeroSkillId values with the same numbers, then two sources that are not hero skills.
enum class EffectSourceSkill : int32_t {
    None = 0,
    ArcaneMissile = 1,
    FlameSphere = 2,
    IceBolt = 3,
    LightningStrike = 4,
    RollingLog = 5,
    LaserPulse = 6,
    FocusedLaser = 7,
    Frostnova = 8,
    LightningChain = 9,
    Meteorite = 10,
    Tornado = 11,
    EmNet = 12,
    Grenade = 13,
    Hurricane = 14,
    LightningBall = 15,
    // The two extra sources follow directly after LightningBall at 15. A hero skill numbered 16
    // would share its number with HeroChef, so the matching numbers of the two enums would no
    // longer tell them apart.
    HeroChef = 16,
    EnemyTreant = 17,
};

template <>
struct EnumNames<HeroSkillId> {
    using H = HeroSkillId;
    // The array size must equal the number of entries. One entry too many does not compile, but
    // one too few does, and leaves a trailing pair of None and an empty name.
    static constexpr std::array<std::pair<H, std::string_view>, 16> table{{
        {H::None, "None"},
        {H::ArcaneMissile, "ArcaneMissile"},
        {H::FlameSphere, "FlameSphere"},
        {H::IceBolt, "IceBolt"},
        {H::LightningStrike, "LightningStrike"},
        {H::RollingLog, "RollingLog"},
        {H::LaserPulse, "LaserPulse"},
        {H::FocusedLaser, "FocusedLaser"},
        {H::Frostnova, "Frostnova"},
        {H::LightningChain, "LightningChain"},
        {H::Meteorite, "Meteorite"},
        {H::Tornado, "Tornado"},
        {H::EmNet, "EmNet"},
        {H::Grenade, "Grenade"},
        {H::Hurricane, "Hurricane"},
        {H::LightningBall, "LightningBall"},
    }};
};
VESSIM_ENUM_JSON(HeroSkillId)

template <>
struct EnumNames<SkillClass> {
    using C = SkillClass;
    static constexpr std::array<std::pair<C, std::string_view>, 7> table{{
        {C::None, "None"},
        {C::Arcane, "Arcane"},
        {C::Fire, "Fire"},
        {C::Ice, "Ice"},
        {C::Lightning, "Lightning"},
        {C::Physical, "Physical"},
        {C::Anemo, "Anemo"},
    }};
};
VESSIM_ENUM_JSON(SkillClass)

template <>
struct EnumNames<SkillStatType> {
    using S = SkillStatType;
    // These strings are the keys of mapEnhancementStatPerStep, so changing one makes records that
    // use the old spelling fail as an unknown stat.
    static constexpr std::array<std::pair<S, std::string_view>, 10> table{{
        {S::None, "None"},
        {S::Damage, "Damage"},
        {S::Cooldown, "Cooldown"},
        {S::Penetration, "Penetration"},
        {S::RangeDamage, "RangeDamage"},
        {S::DamageRange, "DamageRange"},
        {S::DamageOverTime, "DamageOverTime"},
        {S::DamageTime, "DamageTime"},
        {S::DamageInterval, "DamageInterval"},
        {S::EjectionTime, "EjectionTime"},
    }};
};
VESSIM_ENUM_JSON(SkillStatType)

template <>
struct EnumNames<EffectSourceSkill> {
    using E = EffectSourceSkill;
    // The names repeat those of HeroSkillId for the shared numbers; this table is separate, so a
    // new skill has to be entered in both.
    static constexpr std::array<std::pair<E, std::string_view>, 18> table{{
        {E::None, "None"},
        {E::ArcaneMissile, "ArcaneMissile"},
        {E::FlameSphere, "FlameSphere"},
        {E::IceBolt, "IceBolt"},
        {E::LightningStrike, "LightningStrike"},
        {E::RollingLog, "RollingLog"},
        {E::LaserPulse, "LaserPulse"},
        {E::FocusedLaser, "FocusedLaser"},
        {E::Frostnova, "Frostnova"},
        {E::LightningChain, "LightningChain"},
        {E::Meteorite, "Meteorite"},
        {E::Tornado, "Tornado"},
        {E::EmNet, "EmNet"},
        {E::Grenade, "Grenade"},
        {E::Hurricane, "Hurricane"},
        {E::LightningBall, "LightningBall"},
        {E::HeroChef, "HeroChef"},
        {E::EnemyTreant, "EnemyTreant"},
    }};
};
VESSIM_ENUM_JSON(EffectSourceSkill)
