#include "Game/Day/SkillDirector/Hurricane.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/Hero.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/GameConfig.h"

void HurricaneDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    subProjectileAsset_ = skillAsset->clone();
    subProjectileAsset_->damageRange = 0;
    refreshStats();
}

std::shared_ptr<SkillAsset> HurricaneDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<HurricaneAsset>(original);
}

void HurricaneDirector::refreshStats() {
    SkillDirector::refreshStats();
    pullForce_ = PULL_FORCE;
}

void HurricaneDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_EXTRA_HURRICANE: ++extraHurricaneCount_; break;
        case UPGRADE_SUB_HURRICANE: projectileData_->subHurricaneCount = 1; break;
        default: break;
    }
}

void HurricaneDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* whirlwind = dynamic_cast<HurricaneProjectile*>(projectile)) whirlwind->projectileData = projectileData_;
}

void HurricaneDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    if (ObjectPooler* pool = subHurricanePooler.get()) {
        Hero* hero = Hero::instance();
        const engine::Vector3 from = hero && hero->shootingPoint ? hero->shootingPoint->position() : transform()->position();
        launchProjectile(pool->pullCastedObjectNSetPosition<SkillProjectile>(from, true), enemy);
    }
    for (int32_t i = 0; i < extraHurricaneCount_; ++i) SkillDirector::attack(enemy);
}

void HurricaneSubPullingCollider::start() {
    if (collider) collider->setRadius(BASE_RADIUS);
}

void HurricaneSubPullingCollider::onTriggerStay2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (enemy && enemy->isAlive() && onEnemyStayCallback) onEnemyStayCallback(enemy);
}

void HurricaneSubPullingCollider::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (enemy && enemy->isAlive() && onEnemyExitCallback) onEnemyExitCallback(enemy);
}

void HurricaneProjectile::start() {
    engine::Ref<HurricaneProjectile> self(this);
    if (HurricaneSubPullingCollider* ring = pullingCollider.get()) {
        ring->onEnemyStayCallback = [self](Enemy* enemy) {
            if (self) self->pullEnemy(enemy);
        };
        ring->onEnemyExitCallback = [](Enemy* enemy) { releaseEnemy(enemy); };
    }
    HurricaneDirector* director = HurricaneDirector::instance();
    // A record without a hit radius keeps the template's circle.
    if (subCircleCollider && director && director->baseSkillAsset() && director->baseSkillAsset()->damageRange > 0)
        subCircleCollider->setRadius(director->baseSkillAsset()->damageRange);
}

void HurricaneProjectile::pullEnemy(Enemy* enemy) {
    HurricaneDirector* director = HurricaneDirector::instance();
    const float force = director ? director->pullForce() : 0.f;
    const engine::Vector3 d = transform()->position() - enemy->position();
    const float length = d.magnitude();
    enemy->setPullForce(length > MIN_DIRECTION_LENGTH ? d * (force / length) : engine::Vector3{});
}

void HurricaneProjectile::releaseEnemy(Enemy* enemy) { enemy->setPullForce({}); }

void HurricaneProjectile::onHitEnemy(Enemy* enemy) {
    HurricaneDirector* director = HurricaneDirector::instance();
    if (!projectileData || !director) return;
    const int32_t count = projectileData->subHurricaneCount;
    engine::Vector3 path = enemy->position() - transform()->position();
    if (!(path.magnitude() > MIN_DIRECTION_LENGTH)) path = movementDirectionNormalized_;
    for (int32_t i = 0; i < count; ++i) {
        SkillProjectile* sub = pullAtEnemy(director->subHurricanePooler.get(), enemy);
        if (!sub) return;
        if (auto* whirlwind = dynamic_cast<HurricaneProjectile*>(sub)) whirlwind->projectileData = nullptr;
        sub->setData(director, director->subProjectileAsset(), nullptr);
        const float angle = i % 2 == 0 ? HurricaneDirector::SUB_HURRICANE_ANGLE : -HurricaneDirector::SUB_HURRICANE_ANGLE;
        sub->attack(GameplayHelper::getDirectionFromBaseAndAngleOffet(path, angle));
    }
}
