/*
 * Turns the log's upgrades into size, knockback, slow and damage-taken values, and sets each log
 * down in the target's lane. The log reads the effect values from the director at the moment it
 * hits, so an upgrade also counts for logs already rolling.
 */
#include "Game/Day/SkillDirector/RollingLog.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/RollingLogProjectile.h"
#include "Game/Day/Wall.h"
#include "Helper/GameplayHelper.h"

void RollingLogDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    // Puts the slow back to its base time, so the long-slow upgrade has to be applied after this
    // call.
    slowDuration_ = BASE_SLOW_DURATION;
    refreshStats();
}

std::shared_ptr<SkillAsset> RollingLogDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<RollingLogAsset>(original);
}

void RollingLogDirector::refreshStats() {
    SkillDirector::refreshStats();
    // Knockback buffs add up before multiplying: 0.75 and 0.6 together give 2.35 times 0.7, or
    // 1.645.
    knockbackSpeed_ = (1 + knockbackBuff_) * BASE_KNOCKBACK_SPEED;
}

void RollingLogDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_DAMAGE_TAKEN:
            damageTakenBoostPercent_ = 0.2f;
            damageTakenBoostDuration_ = 6;
            break;
        case UPGRADE_HEAVY:
            stunChance_ = 0.1f;
            knockbackBuff_ += 0.75f;
            refreshStats();
            break;
        case UPGRADE_LONG_SLOW: slowDuration_ = 4.5f; break;
        case UPGRADE_BIG_HEAVY:
            sizeBuff_ += 0.6f;
            knockbackBuff_ += 0.6f;
            refreshStats();
            break;
        case UPGRADE_BIG:
            sizeBuff_ += 0.6f;
            refreshStats();
            break;
        default: break;
    }
}

void RollingLogDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile || !enemy) return;
    engine::Transform* t = projectile->transform();
    const float scale = 1 + sizeBuff_;
    // Set from 1 on each shot, so a reused log does not grow further. It must precede the width
    // calculation, which reads the scale back.
    t->setLocalScale({scale, scale, scale});
    auto* log = dynamic_cast<RollingLogProjectile*>(projectile);
    const float width = log && log->boxCollider ? log->boxCollider->size().x : 0.f;
    // Half the log's width in the field: collider width 2, scale 1.6 and container scale 1 give
    // 1.6. With the left spawn point at -3, the log's centre then goes no further left than -1.4.
    const float w = width * t->localScale().x * GameplayHelper::containerScale() * 0.5f;
    const engine::Vector3 at = enemy->position();
    float x = at.x;
    // The whole log stays between the two spawn points.
    GameController* c = GameController::instance();
    if (c && c->spawningPointLeft && x < c->spawningPointLeft->position().x + w) x = c->spawningPointLeft->position().x + w;
    else if (c && c->spawningPointRight && x > c->spawningPointRight->position().x - w)
        x = c->spawningPointRight->position().x - w;
    Wall* wall = Wall::instance();
    // Without a wall or its lowest point the log keeps its own height.
    const float y = wall && wall->lowestPoint ? wall->lowestPoint->position().y : t->position().y;
    t->setPosition({x, y, at.z});
}
