/*
 * Makes a turret look for a monster, turn towards it and fire until it dies or leaves the range.
 * Two routines hand over to each other, one searching and one attacking, and each starts the other
 * just before it ends, so only one of them runs at a time. Damage, range and attack interval are
 * derived from the unchanged base stats plus the owner's bonuses, and have to be derived again
 * when a bonus changes. A shot adds its own bonuses on top, launches a pooled projectile, may
 * schedule extra ones and sets the speed for the next interval.
 */
#include "Game/Night/Turret.h"

#include <cmath>

#include "Game/Night/Boss.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/TurretProjectile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"

namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// Follows turret tile, room, door tile and door. If any link is missing the door counts as full,
// at 1.
float doorHpRateOf(const RoomTile* tile) {
    const Room* room = tile ? tile->room.get() : nullptr;
    const RoomTile* doorTile = room ? room->tileDoor.get() : nullptr;
    const auto* door = doorTile ? dynamic_cast<const RoomDoor*>(doorTile->item.get()) : nullptr;
    return door ? door->hpRate() : 1.f;
}

}  // namespace

// Looked up through the tile at each call and not stored. It is null without a tile or a player on
// it, and the callers then work without the owner's bonuses.
Player* Turret::owner() const {
    const RoomTile* tile = roomTile.get();
    return tile ? tile->player.get() : nullptr;
}

void Turret::onSpawn(RoomTile* tile, RoomItemAssetPtr asset) {
    RoomItem::onSpawn(tile, asset);
    // Reads itemAsset after the base class has handled the spawn, and copies the base stats before
    // onStatBuffChanged, which multiplies them.
    if (const auto* turretAsset = dynamic_cast<const TurretAsset*>(itemAsset.get())) baseStat = turretAsset->stat;
    onStatBuffChanged();
    if (const Player* p = owner()) {
        // These two talents are read once per spawn, unlike the bonuses in onStatBuffChanged,
        // which are read afresh at each call.
        hasLowHpBonus = p->persistentBuff.hasBossHpBuffTurretDmg;
        hasCrit = p->persistentBuff.hasTurretCrit;
    }
}

void Turret::onStatBuffChanged() {
    const Player* p = owner();
    const TurretStat items = p ? p->buffPercentTurret() : TurretStat{};
    const float talentDamage = p ? p->persistentBuff.turretDmg : 0.f;
    const float gemDamage = p ? p->gemBuff.turretDmgBonus() : 0.f;
    const float gemRange = p ? p->gemBuff.turretRangeBonus() : 0.f;
    // Bonuses add up before they multiply. With 0.25 from talent, 1 from items, 0.25 from gems and
    // 0 from power points the factor is 2.5, so a base damage of 100 becomes 250. Fractions of
    // damage are cut off.
    const float factor = talentDamage + (static_cast<float>(items.damage) + 1.f) + gemDamage + GearHelper::powerPointBuffNight();
    stat.damage = static_cast<int64_t>(factor * static_cast<float>(baseStat.damage));
    stat.range = baseStat.range * (items.range + 1.f + gemRange);
    // canAttack compares squared distances, so this has to follow every change of stat.range. A
    // range of 6 is kept as 36.
    rangeSqr = stat.range * stat.range;
    updateAttackSpeed();
}

// The debuff joins the same sum as the bonuses. It works from the base speed each time, so
// repeated calls do not pile up. A base speed of 2 with a sum of 1.25 gives 2.5 shots a second, an
// interval of 0.4 s.
void Turret::updateAttackSpeed() {
    const Player* p = owner();
    const float items = p ? p->buffPercentTurret().attackSpeed : 0.f;
    const float talent = p ? p->persistentBuff.turretAtkSpeed : 0.f;
    const float gem = p ? p->gemBuff.turretAtkSpeedBonus() : 0.f;
    stat.attackSpeed = baseStat.attackSpeed * (items + 1.f + talent + attackSpeedDebuff + gem);
    // A speed of 0 or less would divide by zero: such a turret waits so long it never fires.
    attackInterval = stat.attackSpeed > 0 ? 1.f / stat.attackSpeed : 1e9f;
}

bool Turret::canAttack(const Boss* boss) const {
    if (!boss || !boss->isAlive()) return false;
    const engine::Vector3 a = boss->transform()->position(), b = transform()->position();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Comparing squares spares a square root. The test is strict, so a monster exactly at the
    // range is out of reach, and a difference in z counts as distance too.
    return dx * dx + dy * dy + dz * dz < rangeSqr;
}

bool Turret::canShoot() const {
    const VessimCitadelController* c = night();
    if (c && c->isPausing()) return false;
    const RoomTile* tile = roomTile.get();
    return !(tile && tile->isItemDisabled());
}

void Turret::start() { startRoutine(waitForBoss(engine::Ref<Turret>(this))); }

// Takes the first monster in the controller's list that is in range, not the nearest. With no
// controller or no match it tries again after the search period.
engine::Routine Turret::waitForBoss(engine::Ref<Turret> self) {
    if (engine::Transform* r = self ? self->rotor.get() : nullptr) r->setRotationZ(0.f);  // up along the world's up
    auto period = engine::seconds(SEARCH_PERIOD);
    // The turret can be gone after any wait, so the reference is tested before each pass.
    while (self) {
        if (VessimCitadelController* c = night())
            for (const engine::Ref<Boss>& boss : c->listBossAlive())
                if (boss && self->canAttack(boss.get())) {
                    self->startRoutine(attackBoss(self, boss));
                    co_return;
                }
        co_await period;
    }
}

engine::Routine Turret::attackBoss(engine::Ref<Turret> self, engine::Ref<Boss> boss) {
    // Starts at zero, so a newly found target is fired at on the first pass that can shoot.
    float countdown = 0.f;
    // Also comes true once the turret is gone; otherwise the routine would wait forever on a
    // turret that can no longer shoot.
    engine::WaitUntil ready([self] { return !self || self->canShoot(); });
    while (self) {
        co_await ready;
        if (!self) co_return;
        const RoomTile* tile = self->roomTile.get();
        const Room* room = tile ? tile->room.get() : nullptr;
        if (room && room->isBroken()) co_return;  // a broken room's turrets are done for the night
        // Covers a monster that died, left the range or no longer exists, since canAttack returns
        // false for null. The lines below can therefore use the boss without another test.
        if (!self->canAttack(boss.get())) {
            self->startRoutine(waitForBoss(self));
            co_return;
        }
        const engine::Vector3 a = self->transform()->position(), b = boss->transform()->position();
        TurretProjectile::pointUpAlong(self->rotor.get(), {a.x - b.x, a.y - b.y});
        countdown -= engine::Time::deltaTime();
        if (countdown <= 0.f) {
            self->shoot(boss.get());
            if (!self) co_return;
            // Read after the shot because shoot may have changed it: a slowing monster lengthens
            // the wait that follows the very shot that hit it.
            countdown = self->attackInterval;
        }
    }
}

// The low health factor is applied and cut to a whole number first, then the critical factor
// multiplies that, so the two compound. The draw is a parameter, which makes the result depend on
// the arguments alone.
int64_t Turret::ownerBonusDamage(int64_t damage, bool lowHpBonus, bool crit, float bossHpRate, float critDraw) {
    if (lowHpBonus && bossHpRate < LOW_HP_RATE) damage = static_cast<int64_t>(static_cast<double>(damage) * LOW_HP_FACTOR);
    if (crit && critDraw < CRIT_CHANCE) damage *= CRIT_FACTOR;
    return damage;
}

// Gem bonuses are summed into one share and applied once: 0.5 for high health and 0.25 for the
// reaper's kind turn 100 into 175, where compounding would give 187. The bonuses compare strictly,
// so a rate exactly at a threshold earns nothing.
int64_t Turret::applyGemDamageBonus(int64_t damage, const GemBuffIngameNight& gem, float bossHpRate, int32_t reaperId,
                                    float doorHpRate) {
    float c = bossHpRate > HIGH_HP_RATE ? gem.turretDmgHighHpBoss() : 0.f;
    if (GameRandom::value() < gem.turretCritRate()) c += gem.turretCritDmg() + GEM_CRIT_BASE;
    if (GameplayHelper::isReaperDeath(reaperId)) c += gem.turretDmgDeath();
    if (GameplayHelper::isReaperNurse(reaperId)) c += gem.turretDmgNurse();
    if (GameplayHelper::isReaperPlant(reaperId)) c += gem.turretDmgPlant();
    // Draws only when the gem gives something, so the upper bound is above zero.
    if (gem.turretDmgRandom() > 0.f) c += GameRandom::range(GEM_RANDOM_LOW, gem.turretDmgRandom());
    if (doorHpRate < LOW_DOOR_RATE) c += gem.turretDmgLowDoor();
    return static_cast<int64_t>((c + 1.f) * static_cast<float>(damage));
}

// Level 0 pays 1. At level 3 the base is 4; a rate of 0.5 adds 2 and a flat gain of 1 makes 7. The
// share is cut to a whole number, so the same rate adds nothing at level 0.
int64_t Turret::atmGold(const PlayerBuff& buff, int32_t level) {
    const int64_t n = static_cast<int64_t>(level) + 1;
    const int64_t share = buff.atmOutputGainRate > 0 ? static_cast<int64_t>(buff.atmOutputGainRate * static_cast<float>(n)) : 0;
    return n + share + buff.atmOutputGain;
}

void Turret::launchProjectile(Boss* boss, float damage) {
    const RoomTile* tile = roomTile.get();
    VessimCitadelController* c = night();
    if (!boss || !tile || !c) return;
    const engine::Vector3 from = rotor ? rotor->position() : transform()->position();
    // The projectile pool is chosen by the tile's level. When there is no pool or it gives no
    // projectile, nothing is launched and the caller is not told.
    if (ObjectPoolerInactive* pool = c->getTurretProjectilePooler(tile->level))
        if (auto* projectile = pool->pullCastedObjectNSetPosition<TurretProjectile>(from, true))
            projectile->setTarget(boss, damage);
}

void Turret::fireExtraShot(engine::Ref<RoomTile> tile, engine::Ref<Boss> boss, float damage) {
    if (!tile || !boss || !boss->isAlive()) return;
    // The turret that scheduled the shot may have been upgraded, removed or stolen since.
    auto* current = dynamic_cast<Turret*>(tile->item.get());
    if (!current) return;
    // The shot leaves from the turret standing on the tile now, with its level's projectile, but
    // carries the damage worked out when it was scheduled.
    current->launchProjectile(boss.get(), damage);
}

void Turret::shoot(Boss* boss) {
    if (!boss) return;
    Player* p = owner();
    const float hpRate = boss->hpRate();
    // A turret without the critical talent passes 1 and spends no random draw. The health rate was
    // read before the launch, so both bonus steps judge the monster by the same value.
    int64_t damage = ownerBonusDamage(stat.damage, hasLowHpBonus, hasCrit, hpRate, hasCrit ? GameRandom::value() : 1.f);
    if (p) damage = applyGemDamageBonus(damage, p->gemBuff, hpRate, boss->bossAsset().id, doorHpRateOf(roomTile.get()));
    launchProjectile(boss, static_cast<float>(damage));

    if (p && p->gemBuff.turretExtraShot() > 0.f) {
        const engine::Ref<RoomTile> tile = roomTile;
        const engine::Ref<Boss> target(boss);
        const float d = static_cast<float>(damage);
        // A fractional count rounds up: 1.5 passes for i = 1 and i = 2, giving two extra shots,
        // one and two spacings after the first. The callback holds the tile and not this turret,
        // which may be gone by then.
        for (int32_t i = 1; static_cast<float>(i - 1) < p->gemBuff.turretExtraShot(); ++i)
            TUtils::scheduledCallback(static_cast<float>(i) * EXTRA_SHOT_SPACING,
                                      [tile, target, d] { fireExtraShot(tile, target, d); });
    }

    // Paid once per call of shoot. Extra shots go straight to launchProjectile and earn no gold.
    if (p && p->hasAtm) {
        const RoomTile* tile = roomTile.get();
        const int64_t gold = atmGold(p->persistentBuff, tile ? tile->level : 0);
        p->updateGold(gold);
        p->showFloatGold(gold, transform()->position(), true);
    }
    if (SoundManager* sound = SoundManager::instance().get()) sound->playOnceInFrame(shootSound);
    // Set anew by every shot, so firing at a monster without the debuff clears it.
    // updateAttackSpeed has to follow for the interval to take it in.
    attackSpeedDebuff = boss->hasTurretSpeedDebuff() ? SPEED_DEBUFF : 0.f;
    updateAttackSpeed();
}
