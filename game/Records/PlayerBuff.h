#pragma once
// A survivor's permanent bonuses, summed into one record: each owned talent adds one single buff
// (a type and a value), a hero or character record adds a whole PlayerBuff, and the rooms, doors,
// turrets and incomes of a run read the total. PlayerBuffSvv is the unrelated bonus record of the
// Brakkan heroes, kept here beside the other buff records.
//
// Integer fields add with saturation and a float value is cut toward zero (and held at the int32
// limits) before it is added, so no authored value can wrap a total around.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"

enum class PlayerBuffType : int32_t {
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

// One bonus of one talent.
struct PlayerSingleBuff {
    PlayerBuffType type = PlayerBuffType::DoorHp;
    float value = 0;
    bool operator==(const PlayerSingleBuff&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerSingleBuff, type, value)

struct PlayerBuff {
    float doorHp = 0;                  // extra share of the door's maximum hp
    float turretDmg = 0;               // extra share of turret damage
    bool buildingAtStart = false;      // a free item when the survivor reaches its bed
    float turretAtkSpeed = 0;          // extra share of turret attack speed
    int32_t maxTurretCount = 0;        // turret limit = 5 + this
    int32_t maxRepairStationCount = 0; // repair-station limit = 1 + this
    int32_t energyGain = 0;            // added to every energy tower's output per income tick
    bool hasSkillStun = false;         // the stun prop is offered
    float crucifixRate = 0;            // above 0, the crucifix works with the higher chance
    bool hasBossHpBuffTurretDmg = false;
    float mirrorDmgRate = 0;           // added to each mirror's reflection share
    int32_t atmOutputGain = 0;         // gold added to each turret shot's ATM payout
    float atmOutputGainRate = 0;       // factor of the turret level in the ATM payout
    bool hasDoorHpBuffTurretDmg = false;
    float refrigRate = 0;
    bool hasTurretSpPerAttack = false;
    float sirenDuration = 0;
    float sealingPotDmgRate = 0;
    bool hasTurretCrit = false;
    bool buildingOnTeamateDie = false;
    float trapRate = 0;
    int32_t goldGain = 0;              // added to the bed's gold per income tick
    float oreGainRate = 0;             // extra share of ore-mine gold
    float holyWaterRate = 0;
    bool hasContinuousDmg = false;

    // Adds `one` into this record: numbers add, buildingAtStart and hasContinuousDmg are or-ed, and
    // the other flags keep this record's value whatever `one` holds.
    void merge(const PlayerBuff& one);
    // Adds one talent's bonus by its type: float fields add the value, int fields add it cut toward
    // zero, flag types switch their flag on.
    void addSingleBuff(const PlayerSingleBuff& buff);

    bool operator==(const PlayerBuff&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerBuff, doorHp, turretDmg, buildingAtStart, turretAtkSpeed,
                                                maxTurretCount, maxRepairStationCount, energyGain, hasSkillStun,
                                                crucifixRate, hasBossHpBuffTurretDmg, mirrorDmgRate, atmOutputGain,
                                                atmOutputGainRate, hasDoorHpBuffTurretDmg, refrigRate,
                                                hasTurretSpPerAttack, sirenDuration, sealingPotDmgRate, hasTurretCrit,
                                                buildingOnTeamateDie, trapRate, goldGain, oreGainRate, holyWaterRate,
                                                hasContinuousDmg)

// The bonus shares of a Brakkan hero; each hero sets one of them.
struct PlayerBuffSvv {
    float speed = 0;
    float damage = 0;
    float hp = 0;
    float healHpOnLevelUp = 0;
    float expGain = 0;
    float pickupRange = 0;
    float recoverHp = 0;
    bool operator==(const PlayerBuffSvv&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerBuffSvv, speed, damage, hp, healHpOnLevelUp, expGain, pickupRange,
                                                recoverHp)
