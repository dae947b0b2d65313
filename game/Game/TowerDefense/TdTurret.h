#pragma once
// A turret building: it waits for a living monster in range, turns its rotor to it and fires homing
// projectiles at its rate until the monster dies or leaves the range. Damage, range and rate follow
// its level record and the owner's bonuses; with an ATM every shot pays gold.
#include <cstdint>

#include "Records/PlayerBuff.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/core/Core.h"

class TdMonster;

class TdTurret : public TdRoomItem {
public:
    static constexpr float SEARCH_PERIOD = 0.1f;
    static constexpr float LOW_HP_RATE = 0.3f;
    static constexpr double LOW_HP_FACTOR = 1.7;
    static constexpr float CRIT_CHANCE = 0.03f;
    static constexpr int64_t CRIT_FACTOR = 10;
    static constexpr float SPEED_DEBUFF = -0.05f;

    engine::Ref<engine::Transform> rotor;
    SoundBuilder shootSound;
    TurretStat baseStat;
    TurretStat currentStat;
    float rangeSqr = 0;
    float attackInterval = 1;
    bool hasBossHpBuffTurretDmg = false;
    bool hasTurretCrit = false;
    float attackSpeedDebuff = 0;
    int32_t shotCount = 0;

    void onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) override;
    void onStatBuffChanged();
    void updateAttackSpeed();
    bool isTargetValid(TdMonster* monster) const;
    bool isInRange(const engine::Transform* t) const;
    bool canAttack() const;
    void shoot(TdMonster* monster);
    // The damage of one shot at `monster` before the critical draw.
    int64_t shotDamage(const TdMonster& monster) const;
    // The same with the critical draw (x10 after the low hit-point factor).
    int64_t rollShotDamage(const TdMonster& monster) const;
    // The ATM gold of one shot of a turret at `level` (0-based).
    static int64_t atmGold(const PlayerBuff& buff, int32_t level);
    // Turns `t` so that its up axis points along `dir` (the rotor to its monster, a shot to its way).
    static void setUp(engine::Transform* t, engine::Vector2 dir);

    const char* typeName() const override { return "TdTurret"; }

protected:
    void start() override;

private:
    static engine::Routine waitForBoss(engine::Ref<TdTurret> self);
    static engine::Routine attackBoss(engine::Ref<TdTurret> self, engine::Ref<TdMonster> monster);
};
