#pragma once
// A card of the reaper variant's buff window: a skill, a skill upgrade or a stat buff for the
// monster the user steers. The Shock and Frenzy cards come as chains (the base skill, then its first
// and second upgrade); `preCondition` is the skill level a chain card needs.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"

enum class ReaperBuffType : int32_t {
    None = 0,
    Corrosion = 1,
    Shock = 2,
    ShockUp1 = 3,
    ShockUp2 = 4,
    Frenzy = 5,
    FrenzyUp1 = 6,
    FrenzyUp2 = 7,
    MovementSpeed30 = 8,
    AtkDmg5 = 9,
    AtkDmg10 = 10,
    AtkDmg15 = 11,
    AtkSpeed5 = 12,
    AtkSpeed10 = 13,
    AtkSpeed15 = 14,
    Hp5 = 15,
    Hp10 = 16,
    Hp15 = 17,
    Invincible4 = 18,
    LowerTurretAtkSpd = 19,
    RecoverHp05 = 20,
    RecoverHp1 = 21,
    LowerDoorRepair30 = 22,
    LowerDoorRepair70 = 23,
    Rebirth = 24,
    Syringe = 25,
};

template <>
struct EnumNames<ReaperBuffType> {
    using E = ReaperBuffType;
    static constexpr std::array<std::pair<E, std::string_view>, 26> table{{
        {E::None, "None"},
        {E::Corrosion, "Corrosion"},
        {E::Shock, "Shock"},
        {E::ShockUp1, "ShockUp1"},
        {E::ShockUp2, "ShockUp2"},
        {E::Frenzy, "Frenzy"},
        {E::FrenzyUp1, "FrenzyUp1"},
        {E::FrenzyUp2, "FrenzyUp2"},
        {E::MovementSpeed30, "MovementSpeed30"},
        {E::AtkDmg5, "AtkDmg5"},
        {E::AtkDmg10, "AtkDmg10"},
        {E::AtkDmg15, "AtkDmg15"},
        {E::AtkSpeed5, "AtkSpeed5"},
        {E::AtkSpeed10, "AtkSpeed10"},
        {E::AtkSpeed15, "AtkSpeed15"},
        {E::Hp5, "Hp5"},
        {E::Hp10, "Hp10"},
        {E::Hp15, "Hp15"},
        {E::Invincible4, "Invincible4"},
        {E::LowerTurretAtkSpd, "LowerTurretAtkSpd"},
        {E::RecoverHp05, "RecoverHp05"},
        {E::RecoverHp1, "RecoverHp1"},
        {E::LowerDoorRepair30, "LowerDoorRepair30"},
        {E::LowerDoorRepair70, "LowerDoorRepair70"},
        {E::Rebirth, "Rebirth"},
        {E::Syringe, "Syringe"},
    }};
};
VESSIM_ENUM_JSON(ReaperBuffType)

struct ReaperBuffAsset {
    ReaperBuffType buffType = ReaperBuffType::None;
    std::string sprite;
    std::string effect;  // localisation term of the card's description
    int32_t preCondition = 0;

    bool operator==(const ReaperBuffAsset&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ReaperBuffAsset, buffType, sprite, effect, preCondition)
