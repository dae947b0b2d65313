/*
 * Runs one tornado from launch to its return to the pool. attack() resets the flight's counters;
 * then each gameplay frame switches the damage collider off, may switch it on again for a new
 * tick, and moves the tornado toward its wander target. When the normal ticks are spent it goes
 * back to the pool or, for a main tornado with the upgrade, continues in the major stage. The
 * pulling circle works beside this through the callbacks set in start().
 */
#include "Game/Day/SkillDirector/TornadoProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/Tornado.h"
#include "Game/Day/SkillDirector/TornadoPullingCollider.h"
#include "Records/SkillAsset/TornadoAsset.h"

namespace {
float sqrLength(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

void TornadoProjectile::start() {
    // The callback holds a Ref and tests it, so a stay event that outlives the tornado does
    // nothing.
    engine::Ref<TornadoProjectile> self(this);
    if (TornadoPullingCollider* ring = pullingCollider.get()) {
        ring->onEnemyStayCallback = [self](Enemy* e) {
            if (self) self->pull(e);
        };
        ring->onEnemyExitCallback = [](Enemy* e) { release(e); };
    }
    const SkillDirector* d = skillDirector();
    const TornadoDirector* tornado = TornadoDirector::instance();
    if (circleCollider && d && d->baseSkillAsset())
        circleCollider->setRadius(d->baseSkillAsset()->damageRange * (1 + (tornado ? tornado->radiusBuff() : 0.f)));
}

// Sets a force of constant strength toward the centre, flat in z. An enemy 3 right of and 4 below
// the centre gets direction (-0.6, 0.8), which at force 0.4 is (-0.24, 0.32). Almost at the centre
// the direction is zero, which avoids a division by zero.
void TornadoProjectile::pull(Enemy* enemy) {
    const TornadoDirector* d = TornadoDirector::instance();
    engine::Vector3 to = transform()->position() - enemy->position();
    to.z = 0;
    const float length = to.magnitude();
    const engine::Vector3 direction = length > MIN_DIRECTION_LENGTH ? to / length : engine::Vector3{};
    enemy->setPullForce(direction * (d ? d->pullForce() : TornadoDirector::BASE_PULL_FORCE));
}

void TornadoProjectile::release(Enemy* enemy) { enemy->setPullForce({}); }

// Renews the state left from an earlier flight. lastTickTime_ is not reset, so a reused tornado
// still keeps the interval since its previous tick.
void TornadoProjectile::attack(engine::Vector3 direction) {
    setMovementDirection(direction);
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
    vfxTime_ = 0;
    majorTicksLeft_ = BASE_DAMAGE_TIMES_MAJOR_TORNADO;
    const auto* record = dynamic_cast<const TornadoAsset*>(projectileSkillAsset_.get());
    ticksLeft_ = record ? static_cast<float>(record->damageTimes) : 0.f;
    wanderTarget_ = {};
}

// Switches the damage collider on when the interval has passed, and returns true so that the
// caller counts the tick. The next frame switches it off again.
bool TornadoProjectile::tick(float interval) {
    GameController* c = GameController::instance();
    const float now = c ? c->time() : 0.f;
    if (now - lastTickTime_ < interval) return false;
    if (circleCollider) circleCollider->setEnabled(true);
    lastTickTime_ = now;
    return true;
}

void TornadoProjectile::onGameplayFrame() {
    GameController* c = GameController::instance();
    const auto* record = dynamic_cast<const TornadoAsset*>(projectileSkillAsset_.get());
    if (!c || !record) return;
    if (circleCollider && circleCollider->enabled()) circleCollider->setEnabled(false);

    if (ticksLeft_ <= 0) {
        if (isSubProjectile) {
            // Cleared before pooling, or the next user of this object would be taken for a
            // sub-tornado.
            isSubProjectile = false;
            returnToPool();
            return;
        }
        const TornadoDirector* d = TornadoDirector::instance();
        if (!d || !d->majorTornado()) {
            returnToPool();
            return;
        }
        transform()->setLocalScale({MAJOR_SCALE, MAJOR_SCALE, MAJOR_SCALE});
        // The order of the conditions matters: the count drops only when tick() has fired.
        // ticksLeft_ stays at 0 in this stage, so the wandering below is skipped.
        if (majorTicksLeft_ > 0 && tick(record->damageInterval) && --majorTicksLeft_ <= 0) {
            returnToPool();
            return;
        }
    }
    if (ticksLeft_ > 0 && tick(record->damageInterval)) ticksLeft_ -= 1;

    if (ticksLeft_ > 0) {
        engine::Transform* t = transform();
        // A zero vector means no target. The frame that picks one only sets the direction;
        // movement starts on the next. The target is the enemy's position at that moment and
        // doesn't follow it.
        if (sqrLength(wanderTarget_) < 1e-10f) {
            if (Enemy* target = c->getRandomEnemy()) {
                wanderTarget_ = target->position();
                const engine::Vector3 to = wanderTarget_ - t->position();
                const float length = to.magnitude();
                movementDirectionNormalized_ = length > MIN_DIRECTION_LENGTH ? to / length : engine::Vector3{};
            }
        } else {
            t->setPosition(t->position() + movementDirectionNormalized_ * (record->projectileSpeed * c->deltaTime()));
        }
        if (sqrLength(wanderTarget_) >= 1e-10f && sqrLength(wanderTarget_ - t->position()) < ARRIVED_SQR)
            wanderTarget_ = {};
    }

    if (engine::ParticleSystem* fx = vfx.get()) fx->simulate(vfxTime_);
    vfxTime_ += c->deltaTime();
}

void TornadoProjectile::returnToPool() {
    SkillProjectile::returnToPool();
    if (engine::ParticleSystem* fx = vfx.get()) fx->stop();
}
