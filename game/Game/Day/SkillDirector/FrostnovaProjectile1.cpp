/*
 * Lets the collider mark the burst's life: attack() turns it on, growth sweeps it outwards, and
 * the end of growth turns it off and sends the burst back.
 */
#include "Game/Day/SkillDirector/FrostnovaProjectile1.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/Frostnova.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"

void FrostnovaProjectile1::attack(engine::Vector3) {
    if (frostnovaCollider) frostnovaCollider->setEnabled(true);
}

void FrostnovaProjectile1::onGameplayFrame() {
    if (scaleUpTime_ < FrostnovaDirector::SCALE_UP_DURATION) {
        // The frame that reaches full size stops here, so the collider stays on at that size until
        // the next step.
        grow();
    } else if (frostnovaCollider && frostnovaCollider->enabled()) {
        frostnovaCollider->setEnabled(false);
        returnToPool();
    }
}

void FrostnovaProjectile1::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector();
    if (!director || !projectileSkillAsset_) return;
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    if (!target) return;
    // A burst that kills still sets off its explosion where the enemy fell.
    if (target->isAlive()) freeze(enemy);
    tryExplode(enemy);
}

void FrostnovaProjectile1::returnToPool() {
    SkillProjectile::returnToPool();
    // Without this a reused burst would count as fully grown and vanish on its first step.
    scaleUpTime_ = 0;
}
