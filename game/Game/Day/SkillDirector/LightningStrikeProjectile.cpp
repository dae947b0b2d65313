/*
 * Hits the target as soon as the strike attacks, then stays only to play its effect until the
 * lifetime runs out. The effect is driven by hand from the day clock's steps.
 */
#include "Game/Day/SkillDirector/LightningStrikeProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/LightningStrike.h"

void LightningStrikeProjectile::attack(Enemy* enemy) {
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
    if (enemy) hitEnemy(enemy);
}

void LightningStrikeProjectile::onGameplayFrame() {
    // A strike always ends: one whose record has no lifetime leaves on its first step.
    if (remainingLifetime_ <= 0) {
        // The active check keeps a strike that is already back in its pool from being returned
        // twice.
        if (gameObject()->activeSelf()) returnToPool();
        return;
    }
    SkillProjectile::onGameplayFrame();
    // The base step may have ended the strike, and simulating now would restart work on an effect
    // that returnToPool() has stopped.
    if (remainingLifetime_ <= 0) return;
    GameController* c = GameController::instance();
    vfxTime += c ? c->deltaTime() : 0.f;
    if (engine::ParticleSystem* fx = vfx.get()) fx->simulate(vfxTime);
}

void LightningStrikeProjectile::returnToPool() {
    SkillProjectile::returnToPool();
    if (engine::ParticleSystem* fx = vfx.get()) fx->stop();
}

void LightningStrikeProjectile::onHitEnemy(Enemy* enemy) {
    if (projectileData && projectileData->paralyzedDuration > 0)
        enemy->applyEffect(LightningStrikeDirector::effectParazlyze, 1, projectileData->paralyzedDuration);
}
