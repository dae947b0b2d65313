#include "Game/Day/SkillDirector/Frostnova.h"

#include <algorithm>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Helper/GameplayHelper.h"
#include "engine/core/Time.h"

void FrostnovaDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> FrostnovaDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<FrostnovaAsset>(original);
}

void FrostnovaDirector::refreshStats() {
    SkillDirector::refreshStats();
    frozenDuration_ = frozenBuff_ + BASE_FROZEN_EFFECT_DURATION + extraFrozenDuration_;
    projectileScale_ = sizeBuff_ + BASE_SCALE + GameplayHelper::gemBuffOutgame().frostnovaDamageRangeBonus();
}

void FrostnovaDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_REPEAT_A:
        case UPGRADE_REPEAT_B: ++rangedDamageReleaseCount_; break;
        case UPGRADE_FREEZE:
            frozenBuff_ += 1;
            refreshStats();
            break;
        case UPGRADE_DEEP_FREEZE:
            extraFrozenDuration_ += 2;
            refreshStats();
            break;
        case UPGRADE_SIZE:
            sizeBuff_ += 1;
            refreshStats();
            break;
        default: break;
    }
}

void FrostnovaDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile || !enemy) return;
    projectile->transform()->setPosition(enemy->position());
    projectile->transform()->setLocalScale({0, 0, 0});
}

void FrostnovaDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    ObjectPooler* fields = projectilePooler2.get();
    if (!fields || !enemy) return;
    SkillProjectile* field = fields->pullCastedObjectNSetPosition<SkillProjectile>(enemy->position(), true);
    placeProjectile(field, enemy);
    launchProjectile(field, enemy);
}

void FrostnovaCircle::grow() {
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    scaleUpTime_ = std::min(scaleUpTime_ + dt, FrostnovaDirector::SCALE_UP_DURATION);
    const float share = std::clamp(scaleUpTime_ / FrostnovaDirector::SCALE_UP_DURATION, 0.f, 1.f);
    const float scale = FrostnovaDirector::projectileScale() * share;
    transform()->setLocalScale({scale, scale, scale});
}

void FrostnovaCircle::freeze(Enemy* enemy) const {
    if (const FrostnovaDirector* d = FrostnovaDirector::instance())
        enemy->applyEffect(FrostnovaDirector::frozenEffect, 1, d->frozenDuration());
}

void FrostnovaProjectile1::attack(engine::Vector3) {
    if (frostnovaCollider) frostnovaCollider->setEnabled(true);
}

void FrostnovaProjectile1::onGameplayFrame() {
    if (scaleUpTime_ < FrostnovaDirector::SCALE_UP_DURATION) {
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
    scaleUpTime_ = 0;
}

void FrostnovaProjectile2::attack(engine::Vector3 direction) {
    SkillProjectile::attack(direction);
    const auto* record = dynamic_cast<const FrostnovaAsset*>(projectileSkillAsset_.get());
    pulse_.start(record ? record->damageTimes : 0);
    isLaunched_ = true;
}

void FrostnovaProjectile2::onGameplayFrame() {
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
    const int32_t repeats = (frost ? frost->rangedDamageReleaseCount() : 0) + 1;
    for (int32_t i = 0; i < repeats && target && target->isAlive(); ++i)
        dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->rangeDamage));
    if (target && target->isAlive()) onHitEnemy(enemy);
}

void FrostnovaProjectile2::onHitEnemy(Enemy* enemy) { freeze(enemy); }

void FrostnovaProjectile2::returnToPool() {
    isLaunched_ = false;
    if (frostnovaCollider) frostnovaCollider->setEnabled(false);
    SkillProjectile::returnToPool();
    scaleUpTime_ = 0;
}
