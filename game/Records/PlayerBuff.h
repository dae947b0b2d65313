#pragma once
// A survivor's permanent bonuses, summed into one record: each owned talent adds one single buff
// (a type and a value), a hero or character record adds a whole PlayerBuff, and the rooms, doors,
// turrets and incomes of a run read the total. PlayerBuffSvv.h holds the unrelated bonus record
// of the Brakkan heroes.
//
// Integer fields add with saturation and a float value is cut toward zero (and held at the int32
// limits) before it is added, so no authored value can wrap a total around.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Records/PlayerBuffType.h"
#include "Records/PlayerSingleBuff.h"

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
