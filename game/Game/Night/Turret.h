#pragma once
// The room item that defends a room: it waits until a living monster comes within range, turns its
// rotor towards it and shoots projectiles at a fixed interval for as long as the monster stays in
// range and alive. Its stats are the level record's, raised by the owner's talents, gear, gems and
// the room's items; each shot may be raised again against a weakened monster, by a rare critical
// hit and by gem bonuses, and pays gold to an owner with an ATM.
//
// Extra shots (a gem bonus) are scheduled on the start-up root and may run after this turret was
// replaced by an upgrade or removed: they keep the tile, not the turret, and fire from whatever
// turret stands on the tile when they run; a tile without a turret drops them.
#include <cstdint>

#include "Game/Night/RoomItem.h"
#include "Records/TurretAsset.h"
#include "Records/TurretStat.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/core/Routine.h"

class Boss;
class Player;
struct PlayerBuff;
struct GemBuffIngameNight;

class Turret : public RoomItem {
public:
    static constexpr const char* TYPE_NAME = "Turret";
    // Scaled engine seconds between two looks for a monster in range.
    static constexpr float SEARCH_PERIOD = 0.1f;
    // Below this share of its HP a monster takes the owner's low-HP bonus.
    static constexpr float LOW_HP_RATE = 0.3f;
    static constexpr double LOW_HP_FACTOR = 1.7;
    static constexpr float CRIT_CHANCE = 0.03f;
    static constexpr int64_t CRIT_FACTOR = 10;
    // Above this share of its HP a monster takes the gem's high-HP bonus.
    static constexpr float HIGH_HP_RATE = 0.7f;
    // A gem critical hit adds the gem's critical damage and this.
    static constexpr float GEM_CRIT_BASE = 0.5f;
    // The gem's random bonus is drawn from this up to the gem's value.
    static constexpr float GEM_RANDOM_LOW = -0.2f;
    // Below this share of its door's HP the room's turrets take the gem's low-door bonus.
    static constexpr float LOW_DOOR_RATE = 0.3f;
    static constexpr float EXTRA_SHOT_SPACING = 0.3f;
    // A shot at a monster that slows turrets lowers the speed by this share of the base speed.
    static constexpr float SPEED_DEBUFF = -0.05f;

    // ---- authored on the template ----
    engine::Ref<engine::Transform> rotor;  // the turning part; projectiles start at its position
    SoundBuilder shootSound;

    // ---- run time ----
    TurretStat baseStat;
    TurretStat stat;
    float rangeSqr = 0;
    float attackInterval = 0;
    bool hasLowHpBonus = false;
    bool hasCrit = false;
    float attackSpeedDebuff = 0;

    void onSpawn(RoomTile* tile, RoomItemAssetPtr asset) override;
    // Damage and range from the owner's bonuses, then the attack speed.
    void onStatBuffChanged();
    void updateAttackSpeed();
    // The monster is alive and closer than the range.
    bool canAttack(const Boss* boss) const;
    // The night is not paused and the tile is neither shocked nor vine-locked.
    bool canShoot() const;
    void shoot(Boss* boss);
    // A projectile of `damage` from the rotor at `boss`, from the pool of the tile's level.
    void launchProjectile(Boss* boss, float damage);

    // ---- the damage and pay rules, on plain values ----
    // The owner's low-HP bonus (1.7 below 30 % HP) and critical hit (x10 when `critDraw` < 0.03).
    static int64_t ownerBonusDamage(int64_t damage, bool lowHpBonus, bool crit, float bossHpRate, float critDraw);
    // What the gems add to a shot: the high-HP bonus, the gem critical hit (one draw per shot), the
    // reaper-kind bonuses, the random bonus and the low-door bonus; (c + 1) x damage, cut.
    static int64_t applyGemDamageBonus(int64_t damage, const GemBuffIngameNight& gem, float bossHpRate,
                                       int32_t reaperId, float doorHpRate);
    // Gold of one shot for an owner with an ATM: (level + 1), plus the rate's share of it, plus the gain.
    static int64_t atmGold(const PlayerBuff& buff, int32_t level);
    // One of the extra shots a shot schedules: from the turret on `tile` when it runs.
    static void fireExtraShot(engine::Ref<RoomTile> tile, engine::Ref<Boss> boss, float damage);

    const char* typeName() const override { return TYPE_NAME; }

protected:
    void start() override;

private:
    Player* owner() const;
    static engine::Routine waitForBoss(engine::Ref<Turret> self);
    static engine::Routine attackBoss(engine::Ref<Turret> self, engine::Ref<Boss> boss);
};
