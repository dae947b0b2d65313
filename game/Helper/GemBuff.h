#pragma once
// The bonuses the inlaid gems give, as plain records that the modes read instead of asking the gem
// store. GameplayHelper builds them: the day-mode in-run record and the out-of-run record at
// start-up and after every inlay or plan change, a night record for each night run. This file holds
// the day in-run record; GemBuffOutgame.h and GemBuffIngameNight.h the other two.
#include <cstdint>

// The in-run bonuses of the day mode (skills, critical hits, the wall).
struct GemBuffIngame {
    float enemyHighHpHighDmg = 0;
    float critDmg = 0;
    float debuffDuration = 0;
    float dmgBossBoost = 0;
    float critRate = 0;
    float randomDmg = 0;
    int32_t rampartHp = 0;     // extra wall points
    int32_t rampartArmor = 0;  // flat reduction of each hit on the wall
    float rampartRecoverWave = 0;
    float rampartRecoverBoss = 0;
    int32_t rampartDropMeteor = 0;
    float closeRangeDmgBoost = 0;
    int32_t rampartFirstDefense = 0;  // first hits on the wall that are blocked
    float rampartLowHpHighDmg = 0;
    float first5WaveDmgBoost = 0;
    int32_t rampartRecoverEachKill = 0;
};
