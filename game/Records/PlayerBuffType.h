/*
 * Numbers the bonus types and names them for text and JSON use. PlayerSingleBuff pairs a type with
 * a value, and PlayerBuff::addSingleBuff maps the type to the field it changes. A new type needs
 * an enumerator, a table row and a case in that switch, which otherwise ignores it.
 */
#pragma once
// The kinds of a talent's single bonus.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class PlayerBuffType : int32_t {
    // Also the default type of a PlayerSingleBuff.
    DoorHp = 0,
    TurretDmg = 1,
    BuildingAtStart = 2,
    TurretAtkSpeed = 3,
    MaxTurretCount = 4,
    MaxRepairStationCount = 5,
    EnergyGain = 6,
    CrucifixRate = 7,
    BossHpBuffTurret = 8,
    MirrorRate = 9,
    TrapRate = 10,
    BuildingOnTeamateDie = 11,
    AtmGain = 12,
    DoorBuffTurret = 13,
    RefrigRate = 14,
    SirenDuration = 15,
    SealingPotDmg = 16,
    TurretCrit = 17,
    SkillStun = 18,
    TurretSpPerAttack = 19,
};

template <>
struct EnumNames<PlayerBuffType> {
    using P = PlayerBuffType;
    // Keep the size equal to the number of rows: a missing row would leave an entry of DoorHp with
    // an empty name.
    static constexpr std::array<std::pair<P, std::string_view>, 20> table{{
        {P::DoorHp, "DoorHp"},
        {P::TurretDmg, "TurretDmg"},
        {P::BuildingAtStart, "BuildingAtStart"},
        {P::TurretAtkSpeed, "TurretAtkSpeed"},
        {P::MaxTurretCount, "MaxTurretCount"},
        {P::MaxRepairStationCount, "MaxRepairStationCount"},
        {P::EnergyGain, "EnergyGain"},
        {P::CrucifixRate, "CrucifixRate"},
        {P::BossHpBuffTurret, "BossHpBuffTurret"},
        {P::MirrorRate, "MirrorRate"},
        {P::TrapRate, "TrapRate"},
        {P::BuildingOnTeamateDie, "BuildingOnTeamateDie"},
        {P::AtmGain, "AtmGain"},
        {P::DoorBuffTurret, "DoorBuffTurret"},
        {P::RefrigRate, "RefrigRate"},
        {P::SirenDuration, "SirenDuration"},
        {P::SealingPotDmg, "SealingPotDmg"},
        {P::TurretCrit, "TurretCrit"},
        {P::SkillStun, "SkillStun"},
        {P::TurretSpPerAttack, "TurretSpPerAttack"},
    }};
};
VESSIM_ENUM_JSON(PlayerBuffType)
