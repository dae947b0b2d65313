#pragma once
#include <cstdint>

// The bonuses that also show outside a run: skill damage by element, cooldown, explosions, the
// gear power point, and the perk of the selected day hero.
struct GemBuffOutgame {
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
    int32_t arcaneMissilePenetration = 0;
    float flameSphereExplosionDmg = 0;
    float flameSphereExplosionRange = 0;
    int32_t attackBoost = 0;
    float skillDmg = 0;
    float skillCd = 0;
    float explosionDmgBoost = 0;
    float frostnovaDmg = 0;
    float frostnovaRange = 0;
    bool heroPerkFlameSphere = false;
    bool heroPerkRollingLog = false;
    bool heroPerkTornado = false;
    bool heroPerkFocusedLaser = false;
    float heroEffectValue = 0;     // the status effect lightning hits put on enemies (hero 7)
    float heroEffectDuration = 0;  // its duration in seconds

    // The names the day skills read these by, each on the field that holds it (the whole mapping
    // is here and nowhere else). heroPerkRollingLog is kept, but no skill reads it.
    float flameSphereDamageRangeBonus() const { return flameSphereExplosionRange; }  // added to the burst radius factor
    bool flameSphereSparkOnKill() const { return heroPerkFlameSphere; }              // hero 3: 3 sparks per kill
    bool focusedLaserExtraBeams() const { return heroPerkFocusedLaser; }             // hero 6: 2 more beams per shot
    float frostnovaDamageRangeBonus() const { return frostnovaRange; }               // added to the circles' size
    bool tornadoSpawnsSubTornado() const { return heroPerkTornado; }                 // hero 5
    float reduceHealingValue() const { return heroEffectValue; }                     // hero 7's lightning hits
    float reduceHealingDuration() const { return heroEffectDuration; }
};
