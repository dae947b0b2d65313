#pragma once
// A card of the endless night's buff window: before every third wave the user picks one of two
// (one ordinary, one rare) and the night controller applies it.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"

enum class EndlessBuffType : int32_t {
    BedLevel = 0,
    SleepRevX3 = 1,
    ReduceBossAtkSpeed = 2,
    PowerGenX3 = 3,
    TurretDamage = 4,
    TurretAtkSpeed = 5,
    RecoverDoorHp = 6,
    RecoverDoorHpSuper = 7,
    AllBuildingLevelup = 8,
    StunBossDelayed = 9,
};

template <>
struct EnumNames<EndlessBuffType> {
    using E = EndlessBuffType;
    static constexpr std::array<std::pair<E, std::string_view>, 10> table{{
        {E::BedLevel, "BedLevel"},
        {E::SleepRevX3, "SleepRevX3"},
        {E::ReduceBossAtkSpeed, "ReduceBossAtkSpeed"},
        {E::PowerGenX3, "PowerGenX3"},
        {E::TurretDamage, "TurretDamage"},
        {E::TurretAtkSpeed, "TurretAtkSpeed"},
        {E::RecoverDoorHp, "RecoverDoorHp"},
        {E::RecoverDoorHpSuper, "RecoverDoorHpSuper"},
        {E::AllBuildingLevelup, "AllBuildingLevelup"},
        {E::StunBossDelayed, "StunBossDelayed"},
    }};
};
VESSIM_ENUM_JSON(EndlessBuffType)

struct EndlessBuffAsset {
    EndlessBuffType buffType = EndlessBuffType::BedLevel;
    std::string sprite;
    std::string effect;  // localisation term of the card's description

    bool operator==(const EndlessBuffAsset&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EndlessBuffAsset, buffType, sprite, effect)
