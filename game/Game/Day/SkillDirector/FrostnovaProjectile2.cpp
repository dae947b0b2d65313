/*
 * Runs the field in place: each frame it grows if needed, then either ends or tries a pulse. Hits
 * made during a pulse deal the repeated damage and freeze the survivors. returnToPool clears the
 * launch flag, collider and growth time, so the next use starts afresh.
 */
#include "Game/Day/SkillDirector/FrostnovaProjectile2.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/Frostnova.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/FrostnovaAsset.h"
#include "engine/core/Time.h"

void FrostnovaProjectile2::attack(engine::Vector3 direction) {
    SkillProjectile::attack(direction);
    const auto* record = dynamic_cast<const FrostnovaAsset*>(projectileSkillAsset_.get());
    pulse_.start(record ? record->damageTimes : 0);
    isLaunched_ = true;
}

void FrostnovaProjectile2::onGameplayFrame() {
    // Growth waits for attack(), so a field that is pulled but not launched keeps its size.
    if (isLaunched_ && scaleUpTime_ < FrostnovaDirector::SCALE_UP_DURATION) grow();
    const auto* record = dynamic_cast<const FrostnovaAsset*>(projectileSkillAsset_.get());
    if (!frostnovaCollider || !record) return;
    if (pulse_.endPulse(*frostnovaCollider)) {
        returnToPool();
        return;
    }
    pulse_.tryPulse(*frostnovaCollider, engine::Time::time(), record->damageInterval);
}

void FrostnovaProjectile2::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector();
    const FrostnovaDirector* frost = FrostnovaDirector::instance();
    if (!director || !projectileSkillAsset_) return;
    engine::Ref<Enemy> target(enemy);
    // Both repeat upgrades give 2 + 1 = 3 hits. The loop checks the enemy before each one, as an
    // earlier hit may have killed or destroyed it.
    const int32_t repeats = (frost ? frost->rangedDamageReleaseCount() : 0) + 1;
    for (int32_t i = 0; i < repeats && target && target->isAlive(); ++i)
        dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->rangeDamage));
    if (target && target->isAlive()) onHitEnemy(enemy);
}

void FrostnovaProjectile2::onHitEnemy(Enemy* enemy) { freeze(enemy); }

void FrostnovaProjectile2::returnToPool() {
    isLaunched_ = false;
    // Turned off here too, in case the field is sent back in the middle of a pulse.
    if (frostnovaCollider) frostnovaCollider->setEnabled(false);
    SkillProjectile::returnToPool();
    scaleUpTime_ = 0;
}
