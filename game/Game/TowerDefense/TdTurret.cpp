/*
 * Runs a turret as two routines that take turns: waitForBoss looks for a living monster in range,
 * and attackBoss fires at it until it is dead or out of range, then starts the search again. Both
 * rely on rangeSqr and attackInterval, which are worked out from the asset's base stats and the
 * owner's buffs. A shot sends a pooled projectile with its damage fixed at firing time, pays the
 * owner's ATM gold and recomputes the attack speed, which sets the wait before the next shot.
 */
#include "Game/TowerDefense/TdTurret.h"
#include "Game/TowerDefense/TdTurretProjectile.h"

#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SoundManager.h"

namespace {
TdController* controller() { return TdController::instance().get(); }

const TdPlayer* ownerOf(const TdRoomItem& item) {
    const TdRoomTile* tile = item.roomTile.get();
    return tile ? tile->player.get() : nullptr;
}
}  // namespace

// Turns t so that its up axis points along dir. atan2 measures from the x axis, so 90 degrees come
// off: (0, 1) gives 0 and (1, 0) gives -90. A zero direction has no angle and changes nothing.
void TdTurret::setUp(engine::Transform* t, engine::Vector2 dir) {
    if (!t || (dir.x == 0 && dir.y == 0)) return;
    const float deg = std::atan2(dir.y, dir.x) * 57.29578f - 90.f;
    t->setRotationZ(deg);
}

void TdTurret::onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    TdRoomItem::onSpawn(tile, asset);
    if (const auto* turretAsset = dynamic_cast<const TdTurretAsset*>(itemAsset.get())) baseStat = turretAsset->stat;
    onStatBuffChanged();
    // Read once per spawn; onStatBuffChanged refreshes the numbers but not these two flags.
    if (const TdPlayer* owner = ownerOf(*this)) {
        hasBossHpBuffTurretDmg = owner->persistentBuff().hasBossHpBuffTurretDmg;
        hasTurretCrit = owner->persistentBuff().hasTurretCrit;
    }
}

void TdTurret::onStatBuffChanged() {
    const TdPlayer* owner = ownerOf(*this);
    const PlayerBuff p = owner ? owner->persistentBuff() : PlayerBuff{};
    const TurretStat b = owner ? owner->itemBuffPercentTurret : TurretStat{};
    // Talent and item shares add up before multiplying the base, and the fraction is cut: talent
    // 0.25, no item share and base 10 give 12.
    const float factor = p.turretDmg + (static_cast<float>(b.damage) + 1.f);
    currentStat.damage = static_cast<int64_t>(factor * static_cast<float>(baseStat.damage));
    currentStat.range = baseStat.range * (b.range + 1.f);
    rangeSqr = currentStat.range * currentStat.range;
    updateAttackSpeed();
}

void TdTurret::updateAttackSpeed() {
    const TdPlayer* owner = ownerOf(*this);
    const float talent = owner ? owner->persistentBuff().turretAtkSpeed : 0.f;
    const float item = owner ? owner->itemBuffPercentTurret.attackSpeed : 0.f;
    // The shares add up here too: base 2, item 0.5, talent 0.1 and no debuff give 3.2 shots a
    // second, an interval of 0.3125.
    currentStat.attackSpeed = baseStat.attackSpeed * (attackSpeedDebuff + item + 1.f + talent);
    // A rate of 0 or less would never fire; the interval then stays very long instead of infinite.
    attackInterval = currentStat.attackSpeed > 0 ? 1.f / currentStat.attackSpeed : 1e6f;
}

// Compares squares to avoid a root; a target at exactly the range counts as outside.
bool TdTurret::isInRange(const engine::Transform* t) const {
    if (!t) return false;
    const engine::Vector3 a = t->position(), b = transform()->position();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < rangeSqr;
}

bool TdTurret::isTargetValid(TdMonster* monster) const { return monster && monster->isAlive() && isInRange(monster->transform()); }

bool TdTurret::canAttack() const {
    const TdController* c = controller();
    return !(c && c->isPausing()) && !isDisabling;
}

void TdTurret::start() {
    setUp(rotor.get(), {0, 1});
    startRoutine(waitForBoss(engine::Ref<TdTurret>(this)));
}

engine::Routine TdTurret::waitForBoss(engine::Ref<TdTurret> self) {
    auto period = engine::seconds(SEARCH_PERIOD);
    while (self) {
        if (TdController* c = controller())
            for (const engine::Ref<TdMonster>& m : c->listMonsterAlive)
                if (m && self->isTargetValid(m.get())) {
                    self->startRoutine(attackBoss(self, m));
                    // Takes the first valid monster in list order, not the nearest, and ends at
                    // once so that search and attack do not run side by side.
                    co_return;
                }
        co_await period;
    }
}

engine::Routine TdTurret::attackBoss(engine::Ref<TdTurret> self, engine::Ref<TdMonster> monster) {
    // The first shot at a new target comes after half an interval.
    float countdown = self->attackInterval * 0.5f;
    while (self) {
        // While paused or disabled the routine waits here, so the countdown keeps its value.
        engine::WaitUntil ready([self] { return !self || self->canAttack(); });
        co_await ready;
        if (!self) co_return;
        if (!monster || !self->isTargetValid(monster.get())) {
            self->startRoutine(waitForBoss(self));
            co_return;
        }
        const engine::Vector3 a = self->transform()->position(), b = monster->transform()->position();
        setUp(self->rotor.get(), {a.x - b.x, a.y - b.y});
        countdown -= engine::Time::deltaTime();
        if (countdown <= 0) {
            self->shoot(monster.get());
            if (!self) co_return;
            // Read after the shot, so a debuff that shot brought on already counts.
            countdown = self->attackInterval;
        }
    }
}

int64_t TdTurret::shotDamage(const TdMonster& monster) const {
    int64_t damage = currentStat.damage;
    if (hasBossHpBuffTurretDmg && monster.hpRate() < LOW_HP_RATE)
        damage = static_cast<int64_t>(static_cast<double>(damage) * LOW_HP_FACTOR);
    return damage;
}

int64_t TdTurret::rollShotDamage(const TdMonster& monster) const {
    int64_t damage = shotDamage(monster);
    if (hasTurretCrit && GameRandom::value() < CRIT_CHANCE) damage *= CRIT_FACTOR;
    return damage;
}

// Levels count from 0, so level 2 pays for 3. With rate 0.5 and gain 1 that is 1 (1.5 cut) + 3 + 1
// = 5.
int64_t TdTurret::atmGold(const PlayerBuff& buff, int32_t level) {
    const int64_t l = static_cast<int64_t>(level) + 1;
    const int64_t base = buff.atmOutputGainRate > 0
                             ? static_cast<int64_t>(buff.atmOutputGainRate * static_cast<float>(l)) + l
                             : l;
    return base + buff.atmOutputGain;
}

void TdTurret::shoot(TdMonster* monster) {
    if (!monster) return;
    const int64_t damage = rollShotDamage(*monster);
    const TdRoomTile* tile = roomTile.get();
    TdController* c = controller();
    const engine::Vector3 from = rotor ? rotor->position() : transform()->position();
    if (ObjectPooler* pool = c && tile ? c->getTurretProjectilePooler(tile->level) : nullptr)
        if (auto* projectile = pool->pullCastedObjectNSetPosition<TdTurretProjectile>(from, true))
            projectile->startRoutine(projectile->attack(monster, static_cast<float>(damage)));
    ++shotCount;
    if (tile)
        if (TdPlayer* owner = tile->player.get())
            if (owner->hasAtm()) {
                const int64_t gold = atmGold(owner->persistentBuff(), tile->level);
                owner->updateGold(gold);
                owner->showFloatGold(gold, transform()->position(), true);
            }
    if (SoundManager* sound = SoundManager::instance().get()) sound->playOnceInFrame(shootSound);
    // Follows the monster just shot at and holds until the next shot, even if the target changes
    // in between.
    attackSpeedDebuff = monster->hasTurretSpeedDebuff() ? SPEED_DEBUFF : 0.f;
    updateAttackSpeed();
}
