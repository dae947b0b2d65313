/*
 * Drives a whirlwind once it is in play. start wires the ring's stay and exit callbacks, which set
 * and clear an enemy's pull, and sizes the hit circle. A hit may throw off further whirlwinds from
 * subHurricanePooler; these carry no projectileData, so their own hits end at the first check in
 * onHitEnemy.
 */
#include "Game/Day/SkillDirector/HurricaneProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/Hurricane.h"
#include "Game/Day/SkillDirector/HurricaneSubPullingCollider.h"
#include "Helper/GameplayHelper.h"

void HurricaneProjectile::start() {
    engine::Ref<HurricaneProjectile> self(this);
    if (HurricaneSubPullingCollider* ring = pullingCollider.get()) {
        // The callback outlives this call, so it tests its Ref before using the whirlwind.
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
    // Scaling by force / length makes the pull equally strong at any distance: with force 1.2, an
    // offset of (0.15, 0.2) has length 0.25, so the factor is 4.8 and the pull (0.72, 0.96). At
    // the centre the pull is zero, which avoids dividing by almost nothing.
    enemy->setPullForce(length > MIN_DIRECTION_LENGTH ? d * (force / length) : engine::Vector3{});
}

void HurricaneProjectile::releaseEnemy(Enemy* enemy) { enemy->setPullForce({}); }

void HurricaneProjectile::onHitEnemy(Enemy* enemy) {
    HurricaneDirector* director = HurricaneDirector::instance();
    if (!projectileData || !director) return;
    const int32_t count = projectileData->subHurricaneCount;
    engine::Vector3 path = enemy->position() - transform()->position();
    // An enemy at the whirlwind's very centre gives no direction, so the flight direction stands
    // in.
    if (!(path.magnitude() > MIN_DIRECTION_LENGTH)) path = movementDirectionNormalized_;
    for (int32_t i = 0; i < count; ++i) {
        SkillProjectile* sub = pullAtEnemy(director->subHurricanePooler.get(), enemy);
        if (!sub) return;
        if (auto* whirlwind = dynamic_cast<HurricaneProjectile*>(sub)) whirlwind->projectileData = nullptr;
        sub->setData(director, director->subProjectileAsset(), nullptr);
        // Three whirlwinds leave at +90, -90 and +90 degrees.
        const float angle = i % 2 == 0 ? HurricaneDirector::SUB_HURRICANE_ANGLE : -HurricaneDirector::SUB_HURRICANE_ANGLE;
        sub->attack(GameplayHelper::getDirectionFromBaseAndAngleOffet(path, angle));
    }
}
