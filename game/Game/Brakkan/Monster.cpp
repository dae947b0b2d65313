/*
 * Each physics step turns the monster's state into one velocity for its body: walking direction
 * first, then pull, animation, speed, facing and the path left. Events, hits, freezes and pulls
 * don't move it themselves; they set flags and timers that step() reads. Weapon contacts meet in
 * takeDamage(), which counts the kill and calls die(); time up calls die() directly, and a
 * finished path bypasses both. dying_ guards these ways out, because the object can live on for a
 * while after its end is decided.
 */
#include "Game/Brakkan/Monster.h"

#include <cmath>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/DieFxPooler.h"
#include "Game/Brakkan/Food.h"
#include "Game/Brakkan/FoodPooler.h"
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace {
// Lengths below this count as zero, so a direction is never made by dividing by almost nothing.
constexpr float EPSILON = 0.00001f;
}

void Monster::start() { init(); }

void Monster::onEnable() {
    // listening_ keeps adding and removing in pairs, so a repeated enable can't register the
    // monster twice.
    if (!listening_) EventManager::AddListener<int>(this);
    listening_ = true;
}

void Monster::onDisable() {
    if (listening_) EventManager::RemoveListener<int>(this);
    listening_ = false;
}

void Monster::OnEvent(int type) {
    switch (type) {
        case SurvivorController::EVENT_PAUSE: isPaused_ = true; break;
        case SurvivorController::EVENT_RESUME: isPaused_ = false; break;
        // Goes past takeDamage(), so no kill is counted, though food still drops. The random delay
        // spreads the removals over time.
        case SurvivorController::EVENT_TIME_UP: die(GameRandom::range(1.f, 2.5f)); break;
        default: break;
    }
}

void Monster::placeAt(engine::Vector3 p) {
    p.z = 0;
    transform()->setPosition(p);
    if (engine::Rigidbody2D* body = rb.get()) body->setPosition({p.x, p.y});
}

// The path is kept as a direction and a length, not as an end point. From (0, 0, 0) to (3, 4, 0)
// the direction is (0.6, 0.8) and 5 units remain, about 3.3 seconds at speed 1.5. If both points
// coincide, nothing remains and the monster leaves on its first step that is neither paused nor
// frozen.
void Monster::setMovementByPair(engine::Vector3 start, engine::Vector3 end) {
    isMovingByPair_ = true;
    const engine::Vector3 d{end.x - start.x, end.y - start.y, end.z - start.z};
    const float length3 = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    pathDirection_ = length3 < EPSILON ? engine::Vector3{} : engine::Vector3{d.x / length3, d.y / length3, d.z / length3};
    pathRemaining_ = std::sqrt(d.x * d.x + d.y * d.y);
    placeAt(start);
}

// A new freeze replaces the time left instead of adding to it: 2 seconds given with 1 left make 2,
// not 3. A null impact freezes without an effect.
void Monster::freeze(float duration, FreezeImpact* impact) {
    freezeImpact_ = impact;
    freezeTimeLeft_ = duration;
    if (impact) impact->activateAtPosition(transform()->position());
}

void Monster::setPull(float duration, engine::Vector2 point) {
    pullTimeLeft_ = duration;
    pullPoint_ = point;
}

void Monster::fixedUpdate() { step(engine::Time::fixedDeltaTime()); }

void Monster::step(float dt) {
    const engine::Vector3 pos = transform()->position();
    const engine::Vector2 here{pos.x, pos.y};
    // 1. direction
    if (isPaused_ || freezeTimeLeft_ > 0) {
        moveDirection_ = {};
        if (!isPaused_) freezeTimeLeft_ -= dt;
        // The effect comes from a pool, so the handle is dropped once it is switched off; a later
        // step must not switch it off again while it serves another monster.
        if (freezeTimeLeft_ <= 0)
            if (FreezeImpact* impact = freezeImpact_.get()) {
                impact->inactivate();
                freezeImpact_ = nullptr;
            }
    } else if (isMovingByPair_) {
        moveDirection_ = {pathDirection_.x, pathDirection_.y};
    } else if (const BrakkanHero* hero = BrakkanHero::instance()) {
        const engine::Vector3 h = hero->transform()->position();
        const engine::Vector2 to{h.x - here.x, h.y - here.y};
        const float m = to.magnitude();
        moveDirection_ = m <= EPSILON ? engine::Vector2{} : engine::Vector2{to.x / m, to.y / m};
    } else {
        moveDirection_ = {};
    }
    // 2. pull: a pulled monster drifts toward the point even while paused; only its time stands still.
    if (!isPaused_ && pullTimeLeft_ > 0) pullTimeLeft_ -= dt;
    if (pullTimeLeft_ > 0) {
        const engine::Vector2 to = pullPoint_ - here;
        const float m = to.magnitude();
        pullDirection_ = m <= EPSILON ? engine::Vector2{} : engine::Vector2{to.x / m, to.y / m};
    }
    // 3. animation
    updateAnimation();
    // 4. velocity
    currentSpeed_ = isHit_ ? speed * HIT_SLOW : speed;
    engine::Vector2 velocity{moveDirection_.x * currentSpeed_, moveDirection_.y * currentSpeed_};
    // The pull is a unit vector that currentSpeed_ doesn't scale, so it adds 1 unit a second even
    // to a frozen monster. One walking at 1.5 straight away from the point is slowed to 0.5.
    if (pullTimeLeft_ > 0) velocity = velocity + pullDirection_;
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity(velocity);
    // 5. facing
    updateFacing();
    // 6. path
    if (isMovingByPair_ && !isPaused_ && freezeTimeLeft_ <= 0) {
        // Counts distance walked at the current speed, not the real position, so a pull doesn't
        // lengthen or shorten the path. A slowed monster uses it up at 1.5 * 0.7 = 1.05 units a
        // second.
        pathRemaining_ -= dt * currentSpeed_;
        if (pathRemaining_ <= 0 && !dying_) {
            dying_ = true;  // leaves: no food, no kill
            engine::destroy(gameObject());
        }
    }
}

// Reports a state only on the step that enters it. The state begins as Walk, so the first walking
// step returns None and a subclass has to start its walk animation in init(). Motion along a
// single axis leaves the state as it was.
MovementAnimState Monster::stepAnimState() {
    if (animState_ != MovementAnimState::Walk && moveDirection_.x != 0 && moveDirection_.y != 0) {
        animState_ = MovementAnimState::Walk;
        return animState_;
    }
    if (animState_ != MovementAnimState::Freeze && moveDirection_.x == 0 && moveDirection_.y == 0) {
        animState_ = MovementAnimState::Freeze;
        return animState_;
    }
    return MovementAnimState::None;
}

// Follows the walking direction only: a pull doesn't turn the monster, and one that stands or
// walks straight up or down keeps its last side.
void Monster::updateFacing() {
    engine::Transform* look = lookAtTransform.get();
    if (!look) return;
    if (moveDirection_.x > 0) look->setLocalScale({1, 1, 1});
    else if (moveDirection_.x < 0) look->setLocalScale({-1, 1, 1});
}

void Monster::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (const DamageTrigger* weapon = contact.getComponent<DamageTrigger>()) {
        // A projectile that vanished on an earlier monster of the same step hurts no further one.
        if (!weapon->gameObject()->activeInHierarchy()) return;
        // Told before the hit is weighed, so the weapon hears of a dying monster too, although
        // takeHit() then ignores it.
        if (weapon->onCollideEnemyCallback) weapon->onCollideEnemyCallback(this);
        takeHit(weapon->damage());
    }
}

// Damage per second is cut to the time of one call: 5 a second over 0.02 seconds takes 0.1 HP.
void Monster::onTriggerStay2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(SurvivorController::TAG_HERO_WEAPON)) return;
    if (const DamagePerSecond* weapon = contact.getComponent<DamagePerSecond>())
        takeDamageOverTime(weapon->damage() * engine::Time::deltaTime());
}

// Sound and flash belong to single hits and come before the damage, so the killing blow shows them
// too; takeDamageOverTime() has neither.
void Monster::takeHit(float damage) {
    if (hp <= 0 || dying_) return;
    if (SoundManager* sound = SoundManager::instance().get()) sound->playHit();
    if (engine::GameObject* fx = fxHit.get()) fx->setActive(true);
    takeDamage(damage, HIT_SLOW_SECONDS_TRIGGER);
}

void Monster::takeDamageOverTime(float damage) {
    if (hp <= 0 || dying_) return;
    takeDamage(damage, HIT_SLOW_SECONDS_OVER_TIME);
}

void Monster::takeDamage(float amount, float slowSeconds) {
    hp -= amount;
    isHit_ = true;
    // Both callers turn away a monster without HP, so this branch counts one kill per monster. It
    // returns before a new slow timer is started.
    if (hp <= 0) {
        die(DEATH_DELAY);
        if (SurvivorController* c = SurvivorController::instance()) c->onMonsterDie();
        return;
    }
    // Only this monster's own slow restarts; its handle is kept, so a hit costs no search through
    // every running tween (hundreds of monsters are hit each frame).
    if (hitSlow_.isActive()) hitSlow_.kill();
    engine::Ref<Monster> self(this);
    hitSlow_ = engine::Tween::delayedCall(slowSeconds, [self] {
        if (Monster* m = self.get()) m->isHit_ = false;
    }, true);
    hitSlow_.setId(this).setLink(gameObject());
}

void Monster::die(float delay) {
    if (dying_) return;
    // Set before anything else, because the monster can still be touched during the delay. Food
    // and death effect appear at once, not when the object goes.
    dying_ = true;
    engine::destroy(gameObject(), delay);
    const engine::Vector3 p = transform()->position();
    if (FoodPooler* pooler = FoodPooler::instance()) {
        if (Food* food = pooler->getFoodFromPool(prefabFoodDrop)) {
            food->transform()->setPosition({p.x, p.y, 0});
            food->gameObject()->setActive(true);
            food->setXp(killingXp_);
        }
    }
    if (DieFxPooler* fx = DieFxPooler::instance()) fx->showFxAtPosition({p.x, p.y, 0});
}
