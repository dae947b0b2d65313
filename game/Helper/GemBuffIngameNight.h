#pragma once
#include <cstdint>

// One survivor's night bonuses. The fields follow the gem effects (one per effect, named after
// it); the night gives them its own meanings, which the accessors below name, so that night code
// reads them by what they do. The whole mapping is here and nowhere else:
//
//   night name               field                        gem effect
//   turretDmgHighHpBoss      enemyHighHpHighDmg           1
//   turretCritDmg            critDmg                      2
//   turretDmgBonus           attackBoost                  lowered by 5 (DmgBossBoost)
//   turretAtkSpeedBonus      debuffDuration               4
//   turretExtraShot          dmgBossBoost                 set to 1 by 5 (DmgBossBoost)
//   turretCritRate           critRate                     6
//   turretDmgDeath           arcaneMissileDmg             7
//   turretDmgNurse           flameSphereDmg               8
//   turretDmgPlant           iceBoltDmg                   9
//   refrigScale              lightningStrikeDmg           10
//   crucifixStunScale        fireDmg                      11  (a crucifix stun lasts (value + 1) x 3 s)
//   mirrorScale              laserDmg                     12
//   compassScale             physicalDmg                  13
//   trapDurationScale        iceDmg                       14  (a trap lasts (value + 1) x 2 s)
//   holyWaterScale           lightningDmg                 15
//   eBoosterScale            anemoDmg                     16
//   turretDmgRandom          randomDmg                    17  (taken, not added)
//   turretUpgradeDiscount    skillDmg                     18  (taken, not added)
//   doorHpBonus              rampartStrength              19
//   doorHealOnBossDie        rampartRecoverBoss           21
//   doorDmgReduction         skillCd                      22
//   turretRangeBonus         closeRangeDmgBoost           24
//   oreGainBonus             arcaneMissileDmgPenetration  26
//   doorRegenScale           explosionDmgBoost            27
//   turretDmgLowDoor         rampartLowHpHighDmg          28
//   doorEarlyDmgReduction    first5WaveDmgBoost           30
//   turretBuildDiscount      rampartRecoverEachKill       47
//   energyTowerBuildDiscount flameSphereExplosionBuff     48
struct GemBuffIngameNight {
    float enemyHighHpHighDmg = 0;
    float critDmg = 0;
    float attackBoost = 0;
    float debuffDuration = 0;
    float dmgBossBoost = 0;
    float critRate = 0;
    float arcaneMissileDmg = 0;
    float flameSphereDmg = 0;
    float iceBoltDmg = 0;
    float lightningStrikeDmg = 0;
    float fireDmg = 0;
    float laserDmg = 0;
    float physicalDmg = 0;
    float iceDmg = 0;
    float lightningDmg = 0;
    float anemoDmg = 0;
    float randomDmg = 0;
    float skillDmg = 0;
    float rampartStrength = 0;
    float rampartRecoverWave = 0;
    float rampartRecoverBoss = 0;
    float skillCd = 0;
    float closeRangeDmgBoost = 0;
    int32_t rampartFirstDefense = 0;
    float arcaneMissileDmgPenetration = 0;
    float explosionDmgBoost = 0;
    float rampartLowHpHighDmg = 0;
    float first5WaveDmgBoost = 0;
    float rampartRecoverEachKill = 0;
    float flameSphereExplosionBuff = 0;

    float turretDmgHighHpBoss() const { return enemyHighHpHighDmg; }
    float turretCritDmg() const { return critDmg; }
    float turretDmgBonus() const { return attackBoost; }
    float turretAtkSpeedBonus() const { return debuffDuration; }
    float turretExtraShot() const { return dmgBossBoost; }
    float turretCritRate() const { return critRate; }
    float turretDmgDeath() const { return arcaneMissileDmg; }
    float turretDmgNurse() const { return flameSphereDmg; }
    float turretDmgPlant() const { return iceBoltDmg; }
    float refrigScale() const { return lightningStrikeDmg; }
    float crucifixStunScale() const { return fireDmg; }
    float mirrorScale() const { return laserDmg; }
    float compassScale() const { return physicalDmg; }
    float trapDurationScale() const { return iceDmg; }
    float holyWaterScale() const { return lightningDmg; }
    float eBoosterScale() const { return anemoDmg; }
    float turretDmgRandom() const { return randomDmg; }
    float turretUpgradeDiscount() const { return skillDmg; }
    float doorHpBonus() const { return rampartStrength; }
    float doorHealOnBossDie() const { return rampartRecoverBoss; }
    float doorDmgReduction() const { return skillCd; }
    float turretRangeBonus() const { return closeRangeDmgBoost; }
    float oreGainBonus() const { return arcaneMissileDmgPenetration; }
    float doorRegenScale() const { return explosionDmgBoost; }
    float turretDmgLowDoor() const { return rampartLowHpHighDmg; }
    float doorEarlyDmgReduction() const { return first5WaveDmgBoost; }
    float turretBuildDiscount() const { return rampartRecoverEachKill; }
    float energyTowerBuildDiscount() const { return flameSphereExplosionBuff; }
};
