/*
 * Runs one beam. attack stores the direction and loads the pulse count, then each frame step works
 * the box collider through pulse_ until the pulses are spent and the beam returns to its pool. The
 * base class's frame step is not called here, so the pulses decide when the beam ends.
 */
#include "Game/Day/SkillDirector/LaserPulseProjecttile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/LaserPulse.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Records/SkillAsset/LaserPulseAsset.h"

void LaserPulseProjecttile::attack(engine::Vector3 direction) {
    setMovementDirection(direction);
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
    const auto* record = dynamic_cast<const LaserPulseAsset*>(projectileSkillAsset_.get());
    pulse_.start(record ? record->damageTimes : 0);
}

void LaserPulseProjecttile::onGameplayFrame() {
    const auto* record = dynamic_cast<const LaserPulseAsset*>(projectileSkillAsset_.get());
    GameController* c = GameController::instance();
    if (!boxCollider || !record || !c) return;
    // Comes before tryPulse so that a finished beam opens no further pulse.
    if (pulse_.endPulse(*boxCollider, PULSE_EXTRA_STEPS)) {
        returnToPool();
        return;
    }
    pulse_.tryPulse(*boxCollider, c->time(), record->damageInterval);
}

void LaserPulseProjecttile::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector();
    if (!director || !projectileSkillAsset_) return;
    // The damage may kill or destroy the enemy, so this Ref is taken first and tested afterwards;
    // a killed enemy gets no slow.
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    if (!target || !target->isAlive()) return;
    onHitEnemy(enemy);
    const LaserPulseDirector* laser = LaserPulseDirector::instance();
    enemy->applyEffect(effectSlow, laser ? laser->slowLaserPulseBuff() : 0.f, LaserPulseDirector::SLOW_LASER_PULSE_DURATION);
}
