/*
 * Runs a monster from init to its delayed destruction. Damage and healing meet in changeHp, and
 * buffs, room debuffs and slows meet in updateStatBuff, which derives the current stats anew from
 * the wave's base. Timed effects are coroutines: stun and slow run on the controller and outlast a
 * stop of the monster's own routines, while regeneration, the invincibility effect and facing run
 * on the monster. A coroutine tests its Ref again after a wait, since the monster may be gone by
 * then.
 */
#include "Game/TowerDefense/TdMonster.h"

#include <algorithm>

#include "Game/Shared/HpBarNc.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/physics/Contact2D.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
float runClock() {
    const TdController* c = controller();
    return c ? c->elapsedTime() : 0.f;
}
}  // namespace

void TdMonster::onEnable() { EventManager::AddListener<int32_t>(this); }
void TdMonster::onDisable() { EventManager::RemoveListener<int32_t>(this); }

// onSpawned comes first because it sets isAlive_, which the regeneration loop tests before its
// first wait. A null waveStat is replaced by a default stat, so baseStat can be read without a
// test below.
void TdMonster::init(std::shared_ptr<const TdMonsterStat> waveStat, engine::Transform* portal) {
    baseStat = waveStat ? std::move(waveStat) : std::make_shared<TdMonsterStat>();
    spawnPortal = portal;
    faceDirection = initFaceDirection;
    onSpawned();
    updateStatBuff();
    hp = baseStat->hp;
    startRoutine(regeneration(engine::Ref<TdMonster>(this)));
}

void TdMonster::onSpawned() {
    isAlive_ = true;
    state = BossState::Attacking;
}

engine::Routine TdMonster::regeneration(engine::Ref<TdMonster> self) {
    while (self && self->isAlive_) {
        TdController* c = controller();
        if (!c) co_return;
        co_await c->wait(1.f);
        if (!self || !self->isAlive_) co_return;
        // recoverySpeed is a share of the current maximum: 0.02 with 500 hit points heals 10 after
        // each one-second wait.
        if (self->recoverySpeed > 0) self->changeHp(self->stat.hp * self->recoverySpeed);
    }
}

// ---- stats ------------------------------------------------------------------------------------------

void TdMonster::updateStatBuff() {
    // Percentages add up and apply to the base, so repeated calls do not compound. Base damage 100
    // with a room debuff of 0.1 and a buff of 0.05 gives 95.
    TdMonsterStat r;
    if (const TdRoom* room = targetRoom.get()) r = room->roomDebuffPercentBoss;
    const TdMonsterStat& base = baseStat ? *baseStat : TdMonsterStat{};
    stat.hp = base.hp * (1.0 - r.hp + statBuff.hp);
    stat.damage = base.damage * (1.0 - r.damage + statBuff.damage);
    // Overlapping slows do not stack: one or three running slows both take 0.5 off the speed
    // factor.
    const float slow = slowCount_ > 0 ? SLOW_FACTOR : 0.f;
    stat.speed = base.speed * (1.f - r.speed + statBuff.speed - slow);
}

void TdMonster::updateSpeedBuff(float amount) {
    statBuff.speed += amount;
    updateStatBuff();
}

void TdMonster::updateAttackDamageBuff(float amount) {
    statBuff.damage += amount;
    updateStatBuff();
}

void TdMonster::updateHpBuff(float amount) {
    statBuff.hp += amount;
    updateStatBuff();
}

void TdMonster::setSyringeBuff() {
    updateAttackDamageBuff(0.05f);
    updateHpBuff(0.05f);
}

// ---- hit points ---------------------------------------------------------------------------------------

void TdMonster::changeHp(double amount) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    hp = std::clamp(hp + amount, 0.0, std::max(0.0, stat.hp));
    if (HpBarNc* bar = hpBar.get()) bar->setValue(hpRate());
}

void TdMonster::takeDamage(double damage) {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playOnceInFrame(sound->bossHit);
    // The hit sound above plays even when the damage is ignored here.
    if (isInvincible_ || state == BossState::Die) return;
    changeHp(-damage);
    if (hp > 0) return;
    // The hit points are 0 at this point, so adding stat.hp refills them to the maximum. The flag
    // is spent, and the next fatal hit reaches die().
    if (hasRebirth_) {
        changeHp(stat.hp);
        hasRebirth_ = false;
        return;
    }
    die();
}

void TdMonster::die() {
    if (state == BossState::Die) return;
    // Must come before playDie(), because an override may start a routine that waits for the death
    // animation, and stopping routines later would end that one too.
    stopAllRoutines();
    faceRoutine_ = {};
    setMovable(false);
    isAlive_ = false;
    playDie();
    state = BossState::Die;
    if (engine::GameObject* fx = fxInvincible.get()) fx->setActive(false);
    if (TdController* c = controller()) c->onMonsterDie(this);
    // The delay leaves the object in place while a death animation plays.
    engine::destroy(gameObject(), DESTROY_DELAY);
}

void TdMonster::playDie() { gameObject()->setActive(false); }

// ---- stun ---------------------------------------------------------------------------------------------

void TdMonster::causeStun(int32_t duration) {
    const float end = runClock() + static_cast<float>(duration);
    // A stun that would end sooner than the current one is dropped. If one ends at 15, a stun of 2
    // at time 12 is ignored, while one of 4 moves the end to 16.
    if (end < stunEndTime_) return;
    stunEndTime_ = end;
    TdController* c = controller();
    // A running stun is not started twice; its loop reads stunEndTime_ afresh and so picks up the
    // later end.
    if (!stunRoutine_ && c) stunRoutine_ = c->startRoutine(stunRoutine(engine::Ref<TdMonster>(this)));
    if (TdRoom* room = targetRoom.get()) room->onMonsterStunned();
}

engine::Routine TdMonster::stunRoutine(engine::Ref<TdMonster> self) {
    self->isStunned_ = true;
    self->setMovable(false);
    engine::Ref<engine::GameObject> fx;
    if (TdController* c = controller())
        if (ObjectPooler* pool = c->fxStunPooler.get()) {
            const engine::Vector3 p = self->transform()->position();
            fx = pool->pullObjectNSetPosition({p.x, p.y + 1.7f, p.z}, true);
        }
    while (self && self->stunEndTime_ > runClock()) {
        TdController* c = controller();
        if (!c) co_return;
        co_await c->waitWhilePausing();
        // A monster that died or vanished under the stun gets its effect hidden, but is not made
        // movable again.
        if (!self || !self->isAlive_) {
            if (fx) fx->setActive(false);
            co_return;
        }
    }
    if (fx) fx->setActive(false);
    if (!self) co_return;
    self->isStunned_ = false;
    self->setMovable(true);
    // Releases the handle so that the next causeStun starts a new routine.
    self->stunRoutine_ = {};
}

// ---- slow ---------------------------------------------------------------------------------------------

void TdMonster::startSlow() {
    // The slow is timed on the controller, so that stopping the monster's own routines (a banish, a
    // new search for its room) never leaves it slowed for good.
    TdController* c = controller();
    if (!c) return;
    const TdPlayer* main = TdPlayer::main();
    // A refrigRate of 0.5 stretches the 6 seconds to 9.
    const float duration = SLOW_SECONDS * (1.f + (main ? main->persistentBuff().refrigRate : 0.f));
    c->startRoutine(slowRoutine(engine::Ref<TdMonster>(this), duration));
}

engine::Routine TdMonster::slowRoutine(engine::Ref<TdMonster> self, float duration) {
    self->slowCount_ += 1;
    // Adds nothing to the buff; the call recomputes the stats and, being virtual, lets
    // TdMonsterBot pass the new speed to its walker.
    self->updateSpeedBuff(0);
    TdController* c = controller();
    if (c) co_await c->wait(duration);
    if (!self) co_return;
    self->slowCount_ -= 1;
    self->updateSpeedBuff(0);
}

// ---- invincibility ---------------------------------------------------------------------------------------

void TdMonster::becomeInvincible4() {
    isInvincible_ = true;
    startRoutine(invincibleCycle(engine::Ref<TdMonster>(this)));
}

// Shows the effect for 4 seconds and hides it for 26, a cycle of 30. The controller is fetched
// again after the first wait because it may have gone meanwhile.
engine::Routine TdMonster::invincibleCycle(engine::Ref<TdMonster> self) {
    while (self) {
        self->setFxPoisoned(true);
        TdController* c = controller();
        if (!c) co_return;
        co_await c->wait(4.f);
        if (!self) co_return;
        self->setFxPoisoned(false);
        c = controller();
        if (!c) co_return;
        co_await c->wait(26.f);
    }
}

void TdMonster::setFxPoisoned(bool shown) {
    if (engine::GameObject* fx = fxInvincible.get()) fx->setActive(shown);
}

// ---- movement, facing, events ------------------------------------------------------------------------------

void TdMonster::setMovable(bool value) { isMovable_ = value; }

// Moves through the rigid body where there is one, else through the transform with its z kept. The
// damage buff adds up: three banishes give +0.3 of the base.
void TdMonster::onBanish() {
    if (engine::Rigidbody2D* body = rb.get()) {
        if (engine::Transform* portal = spawnPortal.get()) {
            const engine::Vector3 p = portal->position();
            body->setPosition({p.x, p.y});
        }
    } else if (engine::Transform* portal = spawnPortal.get()) {
        const engine::Vector3 p = portal->position();
        transform()->setPosition({p.x, p.y, transform()->position().z});
    }
    updateAttackDamageBuff(BANISH_DAMAGE_BUFF);
}

void TdMonster::OnEvent(int32_t event) {
    // A resume frees every monster, a stunned one too: the stun ends on time either way. Movable
    // means neither stunned nor paused, so a monster still under a stun stays where it is.
    if (event == GameEvent::GAME_RESUMED) setMovable(!isStunned_);
    else if (event == GameEvent::GAME_PAUSED) setMovable(false);
}

void TdMonster::onTouchPlayer(TdPlayer* player) {
    playIdle();
    stopAllRoutines();
    faceRoutine_ = {};
    if (player) player->die();
}

void TdMonster::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!isAlive_) return;
    if (contact.compareTag(TdConstants::TAG_PLAYER)) {
        onTouchPlayer(contact.getComponentInParent<TdPlayer>());
    } else if (contact.compareTag(TdConstants::TAG_DOOR)) {
        onReachDoor();
    } else if (contact.compareTag(TdConstants::TAG_REFRIG)) {
        startSlow();
    }
}

// initFaceDirection tells which way the art looks at scale 1. Art that starts facing right (1)
// keeps x = 1 here and gets -1 in faceLeft; with 0 the signs swap. The x scale is overwritten, not
// multiplied.
void TdMonster::faceRight() {
    faceDirection = 1;
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        s.x = initFaceDirection == 1 ? 1.f : -1.f;
        f->setLocalScale(s);
    }
}

void TdMonster::faceLeft() {
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        s.x = initFaceDirection != 0 ? -1.f : 1.f;
        f->setLocalScale(s);
    }
    faceDirection = 0;
}

engine::Routine TdMonster::trackFaceDirection(engine::Ref<TdMonster> self) {
    while (self) {
        self->lastPosition = self->transform()->position();
        if (!self->canFlip) {
            self->faceRoutine_ = {};
            co_return;
        }
        co_await engine::nextFrame();
        if (!self) co_return;
        const float x = self->transform()->position().x;
        // The 0.01 margin per frame keeps small jitter and purely vertical movement from turning
        // the monster.
        if (x > self->lastPosition.x + 0.01f && self->faceDirection != 1) self->faceRight();
        else if (x < self->lastPosition.x - 0.01f && self->faceDirection != 0) self->faceLeft();
    }
}
