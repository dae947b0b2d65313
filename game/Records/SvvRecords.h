#pragma once
// The Brakkan mode's enumerations with their saved names, and where the eleven skills sit among the
// upgrade types. Its records each have their own header beside this one; all are values: a run
// clones what it changes.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"

enum class SvvDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };
enum class SpawnShape : int32_t { Random = 0, Equally = 1, Front = 2 };
enum class PowerupType : int32_t { Coin = 0, Health = 1 };
enum class MovementAnimState : int32_t { None = 0, Idle = 1, Walk = 2, Freeze = 3 };

enum class SvvUpgradeType : int32_t {
    Speed = 0,
    HpLimit = 1,
    HealHp = 2,
    PickupRange = 3,
    DamageBoost = 4,
    ImmortalShield = 5,
    BasicAttack = 6,
    MagicMissile = 7,
    ThrowingAxe = 8,
    SpinningOrb = 9,
    ElectricWave = 10,
    Freeze = 11,
    BlackHole = 12,
    Shuriken = 13,
    ThunderBomb = 14,
    LightningBeam = 15,
    Whirlwind = 16,
};

template <>
struct EnumNames<SvvDifficulty> {
    static constexpr std::array<std::pair<SvvDifficulty, std::string_view>, 3> table{{
        {SvvDifficulty::Easy, "Easy"}, {SvvDifficulty::Normal, "Normal"}, {SvvDifficulty::Hard, "Hard"}}};
};
template <>
struct EnumNames<SpawnShape> {
    static constexpr std::array<std::pair<SpawnShape, std::string_view>, 3> table{{
        {SpawnShape::Random, "Random"}, {SpawnShape::Equally, "Equally"}, {SpawnShape::Front, "Front"}}};
};
template <>
struct EnumNames<PowerupType> {
    static constexpr std::array<std::pair<PowerupType, std::string_view>, 2> table{{
        {PowerupType::Coin, "Coin"}, {PowerupType::Health, "Health"}}};
};
template <>
struct EnumNames<SvvUpgradeType> {
    static constexpr std::array<std::pair<SvvUpgradeType, std::string_view>, 17> table{{
        {SvvUpgradeType::Speed, "Speed"},
        {SvvUpgradeType::HpLimit, "HpLimit"},
        {SvvUpgradeType::HealHp, "HealHp"},
        {SvvUpgradeType::PickupRange, "PickupRange"},
        {SvvUpgradeType::DamageBoost, "DamageBoost"},
        {SvvUpgradeType::ImmortalShield, "ImmortalShield"},
        {SvvUpgradeType::BasicAttack, "BasicAttack"},
        {SvvUpgradeType::MagicMissile, "MagicMissile"},
        {SvvUpgradeType::ThrowingAxe, "ThrowingAxe"},
        {SvvUpgradeType::SpinningOrb, "SpinningOrb"},
        {SvvUpgradeType::ElectricWave, "ElectricWave"},
        {SvvUpgradeType::Freeze, "Freeze"},
        {SvvUpgradeType::BlackHole, "BlackHole"},
        {SvvUpgradeType::Shuriken, "Shuriken"},
        {SvvUpgradeType::ThunderBomb, "ThunderBomb"},
        {SvvUpgradeType::LightningBeam, "LightningBeam"},
        {SvvUpgradeType::Whirlwind, "Whirlwind"},
    }};
};
VESSIM_ENUM_JSON(SvvDifficulty)
VESSIM_ENUM_JSON(SpawnShape)
VESSIM_ENUM_JSON(PowerupType)
VESSIM_ENUM_JSON(SvvUpgradeType)

// The eleven skill types in the hero's director order.
inline constexpr int32_t SVV_SKILL_COUNT = 11;
inline constexpr int32_t SVV_FIRST_SKILL = static_cast<int32_t>(SvvUpgradeType::BasicAttack);
inline constexpr SvvUpgradeType skillTypeAt(int32_t index) { return static_cast<SvvUpgradeType>(SVV_FIRST_SKILL + index); }
// -1 for a type that is not a skill.
inline constexpr int32_t skillIndexOf(SvvUpgradeType type) {
    const int32_t i = static_cast<int32_t>(type) - SVV_FIRST_SKILL;
    return i >= 0 && i < SVV_SKILL_COUNT ? i : -1;
}
// Tracks of the skills and of the pickup range advance; the others offer their first step again and again.
inline constexpr bool upgradeTypeLevelsUp(SvvUpgradeType type) {
    return type == SvvUpgradeType::PickupRange || skillIndexOf(type) >= 0;
}
