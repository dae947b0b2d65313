#include "Game/Day/SkillDirector/LightningStrike.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"

void LightningStrikeDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> LightningStrikeDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<LightningStrikeAsset>(original);
}

void LightningStrikeDirector::refreshStats() {
    SkillDirector::refreshStats();
    if (explosionAsset_ && baseSkillAsset_) explosionAsset_->damageRange = baseSkillAsset_->damageRange * (1 + sumRangeBuff_);
    fixedProjectileData_->paralyzedDuration = paralyzedBuffDuration_ + BASE_PARALYZED_DURATION;
}

void LightningStrikeDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_LONG_PARALYSIS:
            paralyzedBuffDuration_ += PARALYSIS_STEP;
            refreshStats();
            break;
        case UPGRADE_BURST:
            // From now on a strike bursts whenever the record has an area damage.
            if (projectileAsset_) projectileAsset_->damageRange = BURST_RANGE;
            break;
        default: break;
    }
}

void LightningStrikeDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (projectile && enemy) projectile->transform()->setPosition(enemy->position());
}

void LightningStrikeDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* strike = dynamic_cast<LightningStrikeProjectile*>(projectile)) {
        strike->projectileData = fixedProjectileData_;
        strike->vfxTime = 0;
    }
}

void LightningStrikeProjectile::attack(Enemy* enemy) {
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
    if (enemy) hitEnemy(enemy);
}

void LightningStrikeProjectile::onGameplayFrame() {
    // A strike always ends: one whose record has no lifetime leaves on its first step.
    if (remainingLifetime_ <= 0) {
        if (gameObject()->activeSelf()) returnToPool();
        return;
    }
    SkillProjectile::onGameplayFrame();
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
