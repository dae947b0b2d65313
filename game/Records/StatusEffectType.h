#pragma once
// The timed status effects that skills put on day enemies, and what the enemy does with each.
#include <array>
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class StatusEffectType : int32_t {
    None = 0,
    Slow = 1,       // lowers the walking speed
    Stun = 2,       // stops walking and attacking, freezes the animation
    Ignite = 3,     // damage over time
    Frozen = 4,     // as Stun
    Paralyze = 5,   // as Stun
    Frostbite = 6,  // damage over time
    DmgTaken = 7,   // raises the damage taken
    ReduceHealing = 8,
    Heal = 9,  // nothing on an enemy
};

inline constexpr std::array<StatusEffectType, 10> ALL_STATUS_EFFECT_TYPES{
    StatusEffectType::None,   StatusEffectType::Slow,      StatusEffectType::Stun,     StatusEffectType::Ignite,
    StatusEffectType::Frozen, StatusEffectType::Paralyze,  StatusEffectType::Frostbite, StatusEffectType::DmgTaken,
    StatusEffectType::ReduceHealing, StatusEffectType::Heal};

template <>
struct EnumNames<StatusEffectType> {
    using S = StatusEffectType;
    static constexpr std::array<std::pair<S, std::string_view>, 10> table{{
        {S::None, "None"},
        {S::Slow, "Slow"},
        {S::Stun, "Stun"},
        {S::Ignite, "Ignite"},
        {S::Frozen, "Frozen"},
        {S::Paralyze, "Paralyze"},
        {S::Frostbite, "Frostbite"},
        {S::DmgTaken, "DmgTaken"},
        {S::ReduceHealing, "ReduceHealing"},
        {S::Heal, "Heal"},
    }};
};
VESSIM_ENUM_JSON(StatusEffectType)
