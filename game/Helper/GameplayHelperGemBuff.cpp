// The gem buffs of GameplayHelper: the day-mode in-run and the out-of-run records (kept, replaced
// as a whole by each rebuild) and the night record of one survivor (built on request).
#include "Helper/GameplayHelper.h"

#include "Helper/GemHelper.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Helper/StageHelper.h"
#include "Helper/StaticReset.h"

namespace {

// Keeps both day records together, so a rebuild or a reset replaces them in one assignment and
// neither can stay behind from an earlier plan.
struct CurrentGemBuffs {
    GemBuffIngame ingame;
    GemBuffOutgame outgame;
};

// Hands out a reference to the single kept pair. rebuildHeroBuffModeDay relies on that to change
// the out-of-run record in place.
CurrentGemBuffs& current() {
    static CurrentGemBuffs buffs;
    return buffs;
}

void resetGemBuffs() { current() = CurrentGemBuffs(); }

int32_t whole(float v) { return truncateToInt32(static_cast<double>(v)); }

// Each effect comes once per build (the gems arrive grouped by effect), so adding and taking agree
// on a fresh record; both are written as the tables of the buffs say.
void applyDay(GemEffect effect, float v, const GemValueHolder& holder, GemBuffIngame& in, GemBuffOutgame& out) {
    using E = GemEffect;
    // Sorts each effect into the in-run record or the out-of-run record. A new effect needs its
    // own case here and in applyNight; otherwise it falls to default and has no influence on the
    // records.
    switch (effect) {
        case E::EnemyHighHpHighDmg: in.enemyHighHpHighDmg += v; break;
        case E::CritDmg: in.critDmg += v; break;
        // attackBoost is kept as a whole number, unlike the damage shares around it, so the
        // fraction of v does not enter the record.
        case E::AttackBoost: out.attackBoost += whole(v); break;
        case E::DebuffDuration: in.debuffDuration += v; break;
        case E::DmgBossBoost: in.dmgBossBoost += v; break;
        case E::CritRate: in.critRate += v; break;
        case E::ArcaneMissileDmg: out.arcaneMissileDmg += v; break;
        case E::FlameSphereDmg: out.flameSphereDmg += v; break;
        case E::IceBoltDmg: out.iceBoltDmg += v; break;
        case E::LightningStrikeDmg: out.lightningStrikeDmg += v; break;
        case E::FireDmg: out.fireDmg += v; break;
        case E::LaserDmg: out.laserDmg += v; break;
        case E::PhysicalDmg: out.physicalDmg += v; break;
        case E::IceDmg: out.iceDmg += v; break;
        case E::LightningDmg: out.lightningDmg += v; break;
        case E::AnemoDmg: out.anemoDmg += v; break;
        case E::RandomDmg: in.randomDmg = v; break;
        case E::SkillDmg: out.skillDmg += v; break;
        // The one effect with two numbers: it reads hp and armor from holder and ignores v, so the
        // caller must supply a filled holder for it.
        case E::RampartStrength:
            in.rampartHp += whole(holder.value);
            in.rampartArmor += whole(holder.secondValue);
            break;
        case E::RampartRecoverWave: in.rampartRecoverWave += v; break;
        case E::RampartRecoverBoss: in.rampartRecoverBoss += v; break;
        case E::SkillCd: out.skillCd += v; break;
        case E::RampartDropMeteor: in.rampartDropMeteor = whole(v); break;
        case E::CloseRangeDmgBoost: in.closeRangeDmgBoost += v; break;
        case E::RampartFirstDefense: in.rampartFirstDefense = whole(v); break;
        // Shares arcaneMissileDmg with the ArcaneMissileDmg effect, so both must add: 0.2 from one
        // and 0.1 from the other make 0.3. The penetration rises by 1 whatever v is.
        case E::ArcaneMissileDmgPenetration:
            out.arcaneMissileDmg += v;
            out.arcaneMissilePenetration += 1;
            break;
        case E::ExplosionDmgBoost: out.explosionDmgBoost += v; break;
        case E::RampartLowHpHighDmg: in.rampartLowHpHighDmg += v; break;
        case E::First5WaveDmgBoost: in.first5WaveDmgBoost += v; break;
        case E::RampartRecoverEachKill: in.rampartRecoverEachKill = whole(v); break;
        // One value raises both the damage and the range of the explosion.
        case E::FlameSphereExplosionBuff:
            out.flameSphereExplosionDmg += v;
            out.flameSphereExplosionRange += v;
            break;
        default: break;  // effects that enter no record
    }
}

void applyNight(GemEffect effect, float v, GemBuffIngameNight& n) {
    using E = GemEffect;
    // Differs from applyDay in several effects, so a change to one switch does not carry over to
    // the other. Here the penetration gem has a field of its own, and kill recovery keeps its
    // fraction.
    switch (effect) {
        case E::EnemyHighHpHighDmg: n.enemyHighHpHighDmg += v; break;
        case E::CritDmg: n.critDmg += v; break;
        case E::DebuffDuration: n.debuffDuration += v; break;
        // Here v is taken off attackBoost and dmgBossBoost is set to 1, whatever v is: with v =
        // 0.2 a fresh record's attackBoost drops by 0.2. The day record adds v to dmgBossBoost
        // instead.
        case E::DmgBossBoost:
            n.attackBoost -= v;
            n.dmgBossBoost = 1;
            break;
        case E::CritRate: n.critRate += v; break;
        case E::ArcaneMissileDmg: n.arcaneMissileDmg += v; break;
        case E::FlameSphereDmg: n.flameSphereDmg += v; break;
        case E::IceBoltDmg: n.iceBoltDmg += v; break;
        case E::LightningStrikeDmg: n.lightningStrikeDmg += v; break;
        case E::FireDmg: n.fireDmg += v; break;
        case E::LaserDmg: n.laserDmg += v; break;
        case E::PhysicalDmg: n.physicalDmg += v; break;
        case E::IceDmg: n.iceDmg += v; break;
        case E::LightningDmg: n.lightningDmg += v; break;
        case E::AnemoDmg: n.anemoDmg += v; break;
        case E::RandomDmg: n.randomDmg = v; break;
        case E::SkillDmg: n.skillDmg = v; break;
        // Uses the single gem value, where the day record splits this effect into hp and armor
        // from the holder.
        case E::RampartStrength: n.rampartStrength += v; break;
        case E::RampartRecoverWave: n.rampartRecoverWave += v; break;
        case E::RampartRecoverBoss: n.rampartRecoverBoss += v; break;
        case E::SkillCd: n.skillCd += v; break;
        case E::CloseRangeDmgBoost: n.closeRangeDmgBoost += v; break;
        case E::RampartFirstDefense: n.rampartFirstDefense = whole(v); break;
        case E::ArcaneMissileDmgPenetration: n.arcaneMissileDmgPenetration += v; break;
        case E::ExplosionDmgBoost: n.explosionDmgBoost += v; break;
        case E::RampartLowHpHighDmg: n.rampartLowHpHighDmg += v; break;
        case E::First5WaveDmgBoost: n.first5WaveDmgBoost += v; break;
        case E::RampartRecoverEachKill: n.rampartRecoverEachKill += v; break;
        case E::FlameSphereExplosionBuff: n.flameSphereExplosionBuff += v; break;
        default: break;  // AttackBoost and the skill-changing effects enter no night field
    }
}

}  // namespace

void GameplayHelper::init() { rebuildGemBuff(); }

// Fills a local pair first and then replaces the kept one, so bonuses of gems no longer inlaid
// disappear and nothing adds up across rebuilds.
void GameplayHelper::rebuildGemBuff() {
    whenRestarted<CurrentGemBuffs>(&resetGemBuffs);
    CurrentGemBuffs fresh;
    // Read once, so all gems of this rebuild are valued for the same mode.
    const GameMode mode = StageHelper::selectingGameMode();
    for (const std::vector<GemId>& group : GemHelper::getUniqueEffectInlaidGems()) {
        // The first gem speaks for its group: the gems of a group share one effect, and a group
        // must not be empty, since front() on an empty vector is undefined.
        const GemEffect effect = group.front().effect;
        const GemAsset* asset = GemHelper::getGemAsset(effect);
        const float value = GemHelper::getGemValue(mode, asset, group);
        // Only the RampartStrength case of applyDay reads the holder, so the other effects pass an
        // empty one.
        const GemValueHolder holder =
            effect == GemEffect::RampartStrength ? GemHelper::getGemValueHolder(mode, asset, group) : GemValueHolder();
        applyDay(effect, value, holder, fresh.ingame, fresh.outgame);
    }
    current() = fresh;
    // Must follow the assignment above: the perk is written into the kept record, and assigning
    // fresh afterwards would wipe it out.
    rebuildHeroBuffModeDay();
}

// Adds to whatever the record holds, so it belongs after a fresh build. A second call without one
// would count the perk twice: hero 2 would get 0.30 in place of 0.15.
void GameplayHelper::rebuildHeroBuffModeDay() {
    if (!StageHelper::isModeDaySelected(false)) return;
    GemBuffOutgame& out = current().outgame;
    // Heroes 3 to 6 only switch a flag on, while 1, 2 and 7 add numbers on top of the gems: hero 7
    // with 0.10 lightning damage from gems ends at 0.15. Any other id gets no perk.
    switch (HeroHelper::currentPlayerId()) {
        case 1:
            out.frostnovaDmg += 0.05f;
            out.frostnovaRange += 0.05f;
            break;
        case 2: out.arcaneMissileDmg += 0.15f; break;
        case 3: out.heroPerkFlameSphere = true; break;
        case 4: out.heroPerkRollingLog = true; break;
        case 5: out.heroPerkTornado = true; break;
        case 6: out.heroPerkFocusedLaser = true; break;
        case 7:
            out.lightningDmg += 0.05f;
            out.heroEffectValue += 0.2f;
            out.heroEffectDuration += 5.f;
            break;
        default: break;
    }
}

// Values the gems for the night whatever mode is selected on the home screen, and adds no hero
// perk. The kept day records are neither read nor changed.
GemBuffIngameNight GameplayHelper::buildGemBuffIngameNight() {
    GemBuffIngameNight night;
    for (const std::vector<GemId>& group : GemHelper::getUniqueEffectInlaidGems()) {
        const GemEffect effect = group.front().effect;
        applyNight(effect, GemHelper::getGemValue(GameMode::Night, GemHelper::getGemAsset(effect), group), night);
    }
    return night;
}

// Scales the caller's variable in place from the day in-run record: a bonus of 0.2 turns 4 seconds
// into 4.8, and a bonus of 0 leaves the duration as it was. Calling it twice on one variable
// applies the bonus twice.
void GameplayHelper::applyDebuffDurationFromGem(float& duration) { duration *= 1.f + current().ingame.debuffDuration; }

// Returned by value, so changing the result does not alter the kept record.
GemBuffIngame GameplayHelper::gemBuffIngame() { return current().ingame; }

GemBuffOutgame GameplayHelper::gemBuffOutgame() { return current().outgame; }
