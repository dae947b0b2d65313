/*
 * Accumulates bonuses in a PlayerBuff by two routes: merge folds in a whole record, and
 * addSingleBuff turns one type and value into a change of one field. Both build on what the record
 * already holds, so applying a source twice counts its numbers twice, and neither clears a flag. A
 * recalculation therefore has to start from a fresh record.
 */
#include "Records/PlayerBuff.h"
#include "Records/PlayerBuffType.h"
#include "Records/PlayerSingleBuff.h"

#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"

void PlayerBuff::merge(const PlayerBuff& one) {
    // Shares are summed, not compounded: 0.1 and 0.2 give 0.3.
    doorHp += one.doorHp;
    turretDmg += one.turretDmg;
    buildingAtStart = buildingAtStart || one.buildingAtStart;
    turretAtkSpeed += one.turretAtkSpeed;
    // At the int32 maximum a further bonus leaves the total there.
    maxTurretCount = saturatingAdd(maxTurretCount, one.maxTurretCount);
    maxRepairStationCount = saturatingAdd(maxRepairStationCount, one.maxRepairStationCount);
    energyGain = saturatingAdd(energyGain, one.energyGain);
    crucifixRate += one.crucifixRate;
    mirrorDmgRate += one.mirrorDmgRate;
    atmOutputGain = saturatingAdd(atmOutputGain, one.atmOutputGain);
    atmOutputGainRate += one.atmOutputGainRate;
    refrigRate += one.refrigRate;
    sirenDuration += one.sirenDuration;
    sealingPotDmgRate += one.sealingPotDmgRate;
    trapRate += one.trapRate;
    goldGain = saturatingAdd(goldGain, one.goldGain);
    oreGainRate += one.oreGainRate;
    holyWaterRate += one.holyWaterRate;
    hasContinuousDmg = hasContinuousDmg || one.hasContinuousDmg;
    // hasSkillStun, hasBossHpBuffTurretDmg, hasDoorHpBuffTurretDmg, hasTurretSpPerAttack, hasTurretCrit
    // and buildingOnTeamateDie come from talents only: a hero record does not bring them.
}

void PlayerBuff::addSingleBuff(const PlayerSingleBuff& buff) {
    const float v = buff.value;
    // Cuts each value before adding: 2.9 adds 2, and two bonuses of 0.5 add nothing.
    auto addInt = [v](int32_t& field) { field = saturatingAdd(field, truncateToInt32(v)); };
    // A type outside the list changes nothing. No type reaches atmOutputGainRate, goldGain,
    // oreGainRate, holyWaterRate or hasContinuousDmg; of the two routes, only merge adds to those.
    switch (buff.type) {
        case PlayerBuffType::DoorHp: doorHp += v; break;
        case PlayerBuffType::TurretDmg: turretDmg += v; break;
        case PlayerBuffType::TurretAtkSpeed: turretAtkSpeed += v; break;
        case PlayerBuffType::CrucifixRate: crucifixRate += v; break;
        case PlayerBuffType::MirrorRate: mirrorDmgRate += v; break;
        case PlayerBuffType::TrapRate: trapRate += v; break;
        case PlayerBuffType::RefrigRate: refrigRate += v; break;
        case PlayerBuffType::SirenDuration: sirenDuration += v; break;
        case PlayerBuffType::SealingPotDmg: sealingPotDmgRate += v; break;
        case PlayerBuffType::MaxTurretCount: addInt(maxTurretCount); break;
        case PlayerBuffType::MaxRepairStationCount: addInt(maxRepairStationCount); break;
        case PlayerBuffType::EnergyGain: addInt(energyGain); break;
        // Raises the flat gold amount, not the rate that goes with the turret level.
        case PlayerBuffType::AtmGain: addInt(atmOutputGain); break;
        // Flag types ignore the value, so even a bonus of 0 switches the flag on.
        case PlayerBuffType::BuildingAtStart: buildingAtStart = true; break;
        case PlayerBuffType::BossHpBuffTurret: hasBossHpBuffTurretDmg = true; break;
        case PlayerBuffType::BuildingOnTeamateDie: buildingOnTeamateDie = true; break;
        case PlayerBuffType::DoorBuffTurret: hasDoorHpBuffTurretDmg = true; break;
        case PlayerBuffType::TurretCrit: hasTurretCrit = true; break;
        case PlayerBuffType::SkillStun: hasSkillStun = true; break;
        case PlayerBuffType::TurretSpPerAttack: hasTurretSpPerAttack = true; break;
    }
}
