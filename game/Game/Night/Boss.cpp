/*
 * Drives a monster through its spawn, attack, healing, facing and death, mostly with routines that
 * wait frame by frame. setData fixes the level and stats, then starts the once-a-second recovery;
 * startAttackRoom starts the hit loop, and each swing starts a routine of its own that lands the
 * damage. Routines are static and hold a Ref to the monster, which they test again after a wait
 * because the object may be gone by then. Health changes pass through updateHp, save the full
 * refills in setStat and setLevel, and stats are rebuilt by updateStatBuff from base, buffs and
 * the target room's debuffs. Setting a target room does not rebuild them; startAttackRoom does.
 */
#include "Game/Night/Boss.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Shared/HpBarNc.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Helper/BossHelper.h"
#include "Helper/BossLevelStat.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/skeleton/Skeleton.h"

namespace {

VessimCitadelController* night() { return VessimCitadelController::instance(); }

// `seconds` of unpaused night; plain engine seconds when no night runs.
engine::Routine nightWait(float seconds) {
    // The clock is chosen once, when the wait begins: a night that starts or ends later does not
    // change which clock a running wait uses.
    if (VessimCitadelController* n = night()) {
        engine::Routine w = n->wait(seconds);
        co_await w;
    } else {
        co_await engine::seconds(seconds);
    }
}

// One frame, then as many more as it takes until the monster may hit (or is gone).
engine::Routine nextFrameCanAttack(engine::Ref<Boss> self) {
    co_await engine::nextFrame();
    while (self && !self->canAttackNow()) co_await engine::nextFrame();
}

// The product of a level-table value and the kind's amplifier, in single precision as authored.
double amplified(float amplifier, int64_t value) {
    // A float holds whole numbers exactly only up to 16,777,216, so a table value of 16,777,217 is
    // rounded before it is multiplied. Widening to double afterwards does not bring the lost
    // digits back.
    return static_cast<double>(amplifier * static_cast<float>(value));
}

// An empty name, no sound manager or an unknown clip gives silence, so a template may leave its
// clip names blank.
void playClipNamed(const std::string& name, bool oncePerFrame) {
    if (name.empty()) return;
    SoundManager* sound = SoundManager::instance().get();
    if (!sound) return;
    engine::AudioClipRef clip = engine::AudioClip::find(name);
    if (!clip) return;
    if (oncePerFrame) sound->playOnceInFrame(clip);
    else sound->playClip(clip, 1.f);
}

}  // namespace

Boss::Boss() = default;
Boss::~Boss() = default;

// ---- the skill table ------------------------------------------------------------------------------

const std::vector<std::pair<BossSkillEffect, BossAttackingEffectStat>>& Boss::mapEffectOnEachAttack() {
    // Each pair is cooldown, then unlock time: Shock has a cooldown of 30 and unlocks at 90. The
    // table is built on the first call and lives on, so the returned reference stays valid. It is
    // a vector because a map would lose the authored order.
    static const std::vector<std::pair<BossSkillEffect, BossAttackingEffectStat>> table{
        {BossSkillEffect::Frenzy, {30.f, 30.f}},
        {BossSkillEffect::Shock, {30.f, 90.f}},
        {BossSkillEffect::Corrosion, {30.f, 50.f}},
        {BossSkillEffect::VineLocking, {35.f, 90.f}},
        {BossSkillEffect::StealingItem, {30.f, 60.f}},
    };
    return table;
}

float Boss::getEffectCooldown(BossSkillEffect effect) {
    for (const auto& [e, s] : mapEffectOnEachAttack())
        if (e == effect) return s.cooldown;
    return 0.f;
}

float Boss::getEffectUnlockTime(BossSkillEffect effect) {
    for (const auto& [e, s] : mapEffectOnEachAttack())
        if (e == effect) return s.unlockTime;
    return 0.f;
}

int32_t Boss::getSurvivalLevel() {
    const VessimCitadelController* n = night();
    // The duration is tested before it divides below; a zero one would give an infinite or
    // undefined share.
    if (!n || !n->survivalAsset() || n->survivalAsset()->duration <= 0) return 1;
    const auto& stage = *n->survivalAsset();
    const float share = n->elapsedTime() / static_cast<float>(stage.duration);
    // With a curve value of 0.47 and a maximum of 20, x is 9.4, which is cut to 9 and gives level
    // 10.
    const float x = n->settings().bossLevelUpCurve.evaluate(share) * static_cast<float>(stage.maxBossLevel);
    if (!std::isfinite(x)) return 1;
    // Truncated toward zero, held where an int holds it.
    const float held = std::clamp(x, -1.0e9f, 1.0e9f);
    return static_cast<int32_t>(held) + 1;
}

// ---- creation, enable, disable -----------------------------------------------------------------

void Boss::onEnable() {
    // Event listening and the frame subscription last only while the monster is enabled.
    // frameSubscribed_ keeps a second enable from adding a second callback, which would run
    // onFrame twice a frame.
    EventRegister::StartEventListener<int>(this);
    if (VessimCitadelController* n = night(); n && !frameSubscribed_) {
        const engine::Ref<Boss> self(this);
        frameToken_ = n->onGameplayFrame().add([self] {
            if (self) self->onFrame();
        });
        frameSubscribed_ = true;
    }
}

void Boss::onDisable() {
    EventRegister::StopEventListener<int>(this);
    if (frameSubscribed_) {
        if (VessimCitadelController* n = night()) n->onGameplayFrame().remove(frameToken_);
        // Cleared even when the night is already gone, so that a later enable can subscribe to a
        // new one.
        frameSubscribed_ = false;
    }
}

void Boss::onDestroy() {
    // Only the steered monster clears the shared pointer; another monster's removal must leave it
    // alone.
    if (main_ == this) main_ = nullptr;
}

void Boss::setData(const SoulReaperAsset& asset, int32_t level) {
    bossAsset_ = asset;
    faceDirection_ = initFaceDirection;
    const VessimCitadelController* n = night();
    // The survival level is added to the given one: level 1 at survival level 3 spawns at level 4,
    // which reads row 3 of the stat table, since rows count from 0.
    if (n && n->isModeSurvival()) level += getSurvivalLevel();
    level_ = level;
    // Runs after level_ is set but before the stats are, so an override sees the new level but not
    // yet the new health or damage. It must also come before selfRecover starts, because that loop
    // ends at once unless isAlive_ is set.
    onSpawn();
    BossStat s;
    const BossLevelStat row = BossHelper::getStatAtLevel(level_ - 1);
    s.damage = amplified(asset.amplifier, row.damage) * damageScale;
    s.maxHp = amplified(asset.amplifier, row.hp) * hpScale;
    s.attackSpeed = asset.stat.attackSpeed;
    s.movementSpeed = asset.stat.movementSpeed;
    setStat(s);
    showLevel();
    OnBossLifeEvent::trigger(engine::Ref<Boss>(this), BossLife::Spawned);
    startRoutine(selfRecover(engine::Ref<Boss>(this)));
}

void Boss::onSpawn() {
    isAlive_ = true;
    refreshCanAct();
    playClipNamed(bossSpawn, true);
}

void Boss::setStat(const BossStat& s) {
    baseStat_ = s;
    // Must come before the bar is set: hpRate divides by stat_.maxHp and answers 0 while that is
    // still 0.
    updateStatBuff();
    hp_ = baseStat_.maxHp;
    if (hpBar) hpBar->setValue(hpRate());
}

// Leaves hp_ untouched, so the caller decides how much health a new level brings.
void Boss::applyLevelStats(int32_t newLevel) {
    level_ = newLevel;
    const BossLevelStat row = BossHelper::getStatAtLevel(newLevel - 1);
    baseStat_.maxHp = amplified(bossAsset_.amplifier, row.hp) * hpScale;
    baseStat_.damage = amplified(bossAsset_.amplifier, row.damage) * damageScale;
    updateStatBuff();
}

void Boss::setLevel(int32_t newLevel) {
    // The new maximum has to be in place first, because updateHp clamps against it. The steered
    // monster gains half of it: at 300 health and a new maximum of 2000 it goes to 1300. Other
    // monsters are filled up.
    applyLevelStats(newLevel);
    if (isMain()) {
        updateHp(0.5 * stat_.maxHp);
    } else {
        hp_ = stat_.maxHp;
        if (hpBar) hpBar->setValue(1.f);
    }
    showLevel();
    GameInformEvent::trigger(InformType::BossUpgrade, level_, std::string());
    playClipNamed(bossUpgrade, false);
}

void Boss::showLevel() {
    if (!textLevel) return;
    std::string text = FORMAT_LEVEL;
    const std::string key = "{0}";
    text.replace(text.find(key), key.size(), std::to_string(level_));
    textLevel->setText(text);
}

void Boss::updateStatBuff() {
    const BossStat& s = baseStat_;
    const BossStat& b = buffStat_;
    if (const Room* room = targetRoom_.get()) {
        const BossStat& d = room->roomDebuffPercentBoss;
        // A debuff of 0.8 with a buff of 0.2 leaves 0.4, which is raised to 0.5: a base of 1 hit
        // per second becomes one hit every 2 seconds. The floor applies to attack speed alone.
        stat_.attackSpeed = s.attackSpeed * std::max(1.f - d.attackSpeed + b.attackSpeed, MIN_ROOM_ATTACK_SPEED);
        stat_.damage = s.damage * (1.0 - d.damage + b.damage);
        stat_.maxHp = s.maxHp * (1.0 - d.maxHp + b.maxHp);
        stat_.movementSpeed = s.movementSpeed * ((1.f - d.movementSpeed) + b.movementSpeed);
    } else {
        stat_.attackSpeed = s.attackSpeed * (1.f + b.attackSpeed);
        stat_.damage = s.damage * (1.0 + b.damage);
        stat_.maxHp = s.maxHp * (1.0 + b.maxHp);
        stat_.movementSpeed = s.movementSpeed * (1.f + b.movementSpeed);
    }
    // A monster with no attack speed never hits (rather than dividing by zero).
    attackInterval_ = stat_.attackSpeed > 0.f ? 1.f / stat_.attackSpeed : std::numeric_limits<float>::infinity();
}

// ---- read-only values ---------------------------------------------------------------------------

float Boss::hpRate() const { return stat_.maxHp > 0 ? static_cast<float>(hp_ / stat_.maxHp) : 0.f; }

// Asks the night afresh on each call, unlike canAct_, which is a stored answer.
bool Boss::canAttackNow() const {
    const VessimCitadelController* n = night();
    return !(n && n->isPausing()) && !isStunned_;
}

void Boss::refreshCanAct() {
    const VessimCitadelController* n = night();
    // A stored answer: whatever changes life, stun, trap or pause has to call this again, or
    // canAct() goes stale.
    canAct_ = isAlive_ && !isStunned_ && !isTrapped_ && !(n && n->isPausing());
}

void Boss::OnEvent(int value) {
    switch (value) {
        case EVENT_PAUSE:
        case EVENT_RESUME: refreshCanAct(); break;
        // Calls die() directly, so a waiting rebirth does not save the monster at time up; only
        // takeDamage looks at it.
        case EVENT_TIME_UP: die(); break;
        default: break;
    }
}

// ---- the attack ---------------------------------------------------------------------------------

void Boss::setTargetRoom(Room* room) { targetRoom_ = engine::Ref<Room>(room); }

void Boss::startAttackRoom() {
    // Brings in the debuffs of the room now targeted, and must precede the loop, which takes its
    // first delay from attackInterval_.
    updateStatBuff();
    stopTrackFaceDirection();
    faceTargetDoor();
    // Without this a second call would leave two loops hitting the same door.
    stopTrackAttack();
    attackRoutine_ = startRoutine(trackAttack(engine::Ref<Boss>(this)));
    if (Room* room = targetRoom_.get()) room->addAttackingBoss(engine::Ref<Boss>(this));
}

// Ends the rhythm only. A swing already under way runs in its own routine and can still land.
void Boss::stopTrackAttack() {
    if (attackRoutine_) stopRoutine(attackRoutine_);
    attackRoutine_ = {};
}

engine::Routine Boss::trackAttack(engine::Ref<Boss> self) {
    // The first swing comes after half an interval: at 0.5 hits per second the interval is 2 s, so
    // swings start at 1 s, 3 s, 5 s. An infinite interval never counts down to 0.
    float time = self->attackInterval_ * 0.5f;
    self->hitCount_ = 0;
    while (true) {
        engine::Routine step = nextFrameCanAttack(self);
        co_await step;
        if (!self) co_return;
        Room* room = self->targetRoom_.get();
        if (!room) co_return;
        if (room->isBroken()) {
            self->onDoorBroken();
            co_return;
        }
        // Reached only on frames when the monster may attack, so a pause or a stun holds the
        // countdown where it is.
        time -= engine::Time::deltaTime();
        if (time <= 0.f && !self->isStunned_) {
            self->showAttackAnimation();
            // Runs apart from this loop so that the hit delay does not stretch the rhythm.
            self->startRoutine(damageToTarget(self));
            time = self->attackInterval_;
            ++self->hitCount_;
        }
    }
}

engine::Routine Boss::damageToTarget(engine::Ref<Boss> self) {
    co_await engine::seconds(self->attackHitDelay);
    while (self && !self->canAttackNow()) co_await engine::nextFrame();
    if (!self || !self->targetRoom_) co_return;
    // Damage and target are read when the hit lands, not when the swing began, so a buff or a new
    // target in between counts.
    self->targetRoom_->onDoorAttacked(self->stat_.damage);
    self->onAttackHit();
    if (!self) co_return;
    Room* room = self->targetRoom_.get();
    if (!room || room->isBroken()) co_return;
    // The mirror returns a share of the monster's own maximum, not of the damage dealt: 0.05 at a
    // maximum of 1000 costs it 50. The room is fetched again after each call because the call may
    // have changed the target.
    if (room->mirrorEffect > 0.f) self->takeDamage(self->stat_.maxHp * room->mirrorEffect);
    room = self->targetRoom_.get();
    if (room && self->isEffectActivating(BossSkillEffect::Corrosion)) room->corrodeTheDoor(CORROSION_SECONDS);
    room = self->targetRoom_.get();
    if (room && self->doorRepairingDebuff_ != 0.f)
        room->setDoorRepairingBuff(-self->doorRepairingDebuff_, DOOR_REPAIR_DEBUFF_SECONDS);
}

// ---- animations ---------------------------------------------------------------------------------

void Boss::showIdleAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(idleAnim)) modelAnimation->setAnimation(0, idleAnim, true);
}
void Boss::showMovementAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(movementAnim)) modelAnimation->setAnimation(0, movementAnim, true);
}
void Boss::showDieAnimation() {
    if (modelAnimation && modelAnimation->hasAnimation(dieAnim)) modelAnimation->setAnimation(0, dieAnim, false);
}
void Boss::showAttackAnimation() {
    // A model without the attack animation skips only the picture; trackAttack starts the damage
    // either way.
    if (!modelAnimation || !modelAnimation->hasAnimation(attackAnim)) return;
    modelAnimation->setAnimation(0, attackAnim, false);
    if (modelAnimation->hasAnimation(idleAnim)) modelAnimation->addAnimation(0, idleAnim, true, 0.f);
}

// ---- damage, death, recovery --------------------------------------------------------------------

void Boss::takeDamage(double damage) {
    if (SoundManager* sound = SoundManager::instance().get()) sound->playOnceInFrame(sound->bossHit);
    if (isInvincible_) return;
    updateHp(-damage);
    const Room* room = targetRoom_.get();
    const double maxHp = stat_.maxHp;
    // Fires when a hit carries health across a quarter of the maximum. At 1000 maximum, 300 health
    // and 100 damage, health is 200, and adding the damage back gives 300, above 250. With a pot
    // effect of 0.05 a further 150 is lost, leaving 50. Later hits from below the line normally do
    // not fire it, but healing above it arms it again.
    if (room && room->hasSealingPot && maxHp > 0 && hp_ + damage > SEALING_POT_HP_RATE * maxHp &&
        static_cast<float>(hp_) / static_cast<float>(maxHp) < SEALING_POT_HP_RATE)
        updateHp(-maxHp * (room->sealingPotBuffEffect + SEALING_POT_BASE));
    if (hp_ <= 0) {
        if (hasRebirth_) {
            // Refills before the flag is dropped, so one rebirth absorbs one lethal hit, sealing
            // pot loss included.
            updateHp(stat_.maxHp);
            hasRebirth_ = false;
        } else {
            die();
        }
    }
}

void Boss::updateHp(double amount) {
    const double next = hp_ + amount;
    // The upper bound is kept at 0 or more because clamp needs its bounds in order, and a result
    // that is not a number counts as 0. Reaching 0 here does not kill; takeDamage checks for that.
    hp_ = std::isnan(next) ? 0.0 : std::clamp(next, 0.0, std::max(0.0, stat_.maxHp));
    if (hpBar) hpBar->setValue(hpRate());
}

void Boss::stopBody() {
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({0.f, 0.f});
    // rb is assigned on the template and need not be the body on this object, so both are stopped.
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setVelocity({0.f, 0.f});
    for (engine::Collider2D* c : gameObject()->getComponentsInChildren<engine::Collider2D>(true)) c->setEnabled(false);
}

void Boss::die() {
    // Makes later calls do nothing, so the night counts a death once and the main event is sent
    // once.
    if (state_ == BossState::Die) return;
    // Ends recovery, the hit loop and any swing still waiting to land.
    stopAllRoutines();
    isAlive_ = false;
    refreshCanAct();
    showDieAnimation();
    state_ = BossState::Die;
    if (fxInvincible) fxInvincible->setActive(false);
    // A dead monster neither drifts on its last velocity nor touches anyone while its body lies there.
    stopBody();
    if (VessimCitadelController* n = night()) n->onBossDie(this);
    engine::destroy(gameObject(), DESTROY_DELAY);
    if (isMain()) EventManager::TriggerEvent<OnMainBossDie>(OnMainBossDie{});
}

engine::Routine Boss::selfRecover(engine::Ref<Boss> self) {
    while (self && self->isAlive_) {
        engine::Routine w = nightWait(1.f);
        co_await w;
        if (!self) co_return;
        // The loop also runs at speed 0, so a recovery buff taken later works without starting
        // anything. A speed of 0.02 heals 2% of the maximum per second.
        if (self->recoverySpeed_ > 0.f) self->updateHp(self->stat_.maxHp * self->recoverySpeed_);
    }
}

void Boss::startRecoverAtSpot() {
    stopTrackFaceDirection();
    stopRecoveryHpAtSpot();
    spotRecoveryRoutine_ = startRoutine(recoveryHpAtSpot(engine::Ref<Boss>(this)));
    showIdleAnimation();
}

void Boss::stopRecoveryHpAtSpot() {
    if (spotRecoveryRoutine_) stopRoutine(spotRecoveryRoutine_);
    spotRecoveryRoutine_ = {};
}

engine::Routine Boss::recoveryHpAtSpot(engine::Ref<Boss> self) {
    // From 30% health the steps reach 50, 70, 90 and then 100%, the last one clamped: four
    // seconds, then the short delay before the hook.
    while (self && self->hp_ < self->stat_.maxHp) {
        engine::Routine w = nightWait(1.f);
        co_await w;
        if (!self) co_return;
        self->updateHp(SPOT_RECOVERY_RATE * self->stat_.maxHp);
    }
    co_await engine::seconds(SPOT_FULL_DELAY);
    if (!self) co_return;
    self->spotRecoveryRoutine_ = {};  // the last step of the one stay that runs: a new one may start
    self->onHpFullAtSpot();
}

// ---- facing -------------------------------------------------------------------------------------

void Boss::faceRight() {
    faceDirection_ = 1;
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        // Mirrors only when the artwork faces the other way: art drawn facing left gets -1 here
        // and 1 in faceLeft. The x scale becomes exactly 1 or -1, so any other authored width of
        // flip is lost.
        s.x = initFaceDirection == 1 ? 1.f : -1.f;
        f->setLocalScale(s);
    }
}

void Boss::faceLeft() {
    faceDirection_ = 0;
    if (engine::Transform* f = flip.get()) {
        engine::Vector3 s = f->localScale();
        s.x = initFaceDirection != 0 ? -1.f : 1.f;
        f->setLocalScale(s);
    }
}

void Boss::startTrackFaceDirection() {
    stopTrackFaceDirection();
    faceRoutine_ = startRoutine(trackFaceDirection(engine::Ref<Boss>(this)));
}

void Boss::stopTrackFaceDirection() {
    if (faceRoutine_) stopRoutine(faceRoutine_);
    faceRoutine_ = {};
}

engine::Routine Boss::trackFaceDirection(engine::Ref<Boss> self) {
    self->lastPosition_ = self->transform()->position();
    // Read once at the start; turning canFlip on later needs a new startTrackFaceDirection.
    if (!self->canFlip) co_return;
    while (true) {
        co_await engine::nextFrame();
        if (!self) co_return;
        const engine::Vector3 p = self->transform()->position();
        // Compares with the previous frame: a step of 0.02 turns the model, one of 0.005 does not,
        // which keeps tiny jitter from flipping it.
        if (p.x > self->lastPosition_.x + FACE_THRESHOLD && self->faceDirection_ != 1) self->faceRight();
        else if (p.x < self->lastPosition_.x - FACE_THRESHOLD && self->faceDirection_ != 0) self->faceLeft();
        self->lastPosition_ = p;
    }
}

void Boss::faceTargetDoor() {
    if (!canFlip) return;
    const Room* room = targetRoom_.get();
    const RoomTile* door = room ? room->tileDoor.get() : nullptr;
    if (!door) return;
    // A door straight above or below, at the same x, counts as left.
    if (door->transform()->position().x > transform()->position().x) faceRight();
    else faceLeft();
}

// ---- contacts -----------------------------------------------------------------------------------

void Boss::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (!contact.other) return;
    // Handled before the life check, so insideRoom_ is still updated for a dead monster.
    if (contact.compareTag(GameConfig::TAG_ROOM)) {
        if (Room* room = contact.getComponentInParent<Room>()) insideRoom_ = engine::Ref<Room>(room);
        return;
    }
    // Only a living monster kills: its body stays for a while after its death.
    if (!isAlive_) return;
    // A survivor's body: tagged as one, or carrying the survivor itself.
    if (contact.compareTag(GameConfig::TAG_PLAYER) || contact.getComponent<Player>()) {
        if (Player* player = contact.getComponentInParent<Player>()) killPlayer(player);
        return;
    }
    // A survivor in bed is reached through the bed's own collider; an empty bed does nothing.
    if (RoomBed* bed = contact.getComponent<RoomBed>()) {
        if (Player* player = bed->player.get()) killPlayer(player);
    }
}

void Boss::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!contact.other || !contact.compareTag(GameConfig::TAG_ROOM)) return;
    // Cleared only by the room it names: when the monster enters room B before it has left room A,
    // the exit from A must not erase B.
    if (Room* room = contact.getComponentInParent<Room>(); room && insideRoom_ == room) insideRoom_ = nullptr;
}

void Boss::killPlayer(Player* player) {
    if (!player || player->isDestroying()) return;
    showIdleAnimation();
    // The steered survivor's death halts all of this monster's routines, recovery and pending hits
    // included, before the survivor's own death runs.
    if (player->isMain()) stopAllRoutines();
    player->die();
}
