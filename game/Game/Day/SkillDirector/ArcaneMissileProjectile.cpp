/*
 * Releases sub-missiles when a missile carrying projectileData hits an enemy; one without data
 * does nothing extra. splitOnHit() first sends out the split missiles, each at a random enemy, and
 * then the scatter missiles in random directions. Both kinds come from the director's own
 * sub-missile pool and start at the struck enemy's position.
 */
#include "Game/Day/SkillDirector/ArcaneMissileProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/ArcaneMissile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/GameplayHelper.h"
#include "engine/core/Random.h"

namespace {

engine::Vector3 randomDirection() {
    // A draw of exactly 1 is pulled just below it, so the angle stays under 360 and does not count
    // direction 0 twice.
    const float degrees = std::min(engine::Random::value(), std::nextafter(1.f, 0.f)) * 360.f;
    return GameplayHelper::getDirectionFromBaseAndAngleOffet({1, 0, 0}, degrees);
}

// A sub-missile at the struck enemy, which it must not hit again; none without a pool.
SkillProjectile* pullSubMissile(ArcaneMissileDirector* director, Enemy* struck) {
    ObjectPooler* pool = director->subMissilePooler.get();
    SkillProjectile* sub = pool ? pool->pullCastedObject<SkillProjectile>(false) : nullptr;
    if (!sub) return nullptr;
    // Excluded and placed before being switched on, so it is not active at its old position or
    // free to hit the struck enemy.
    sub->addEnemyToListExclude(struck);
    sub->transform()->setPosition(struck->position());
    sub->gameObject()->setActive(true);
    return sub;
}

}  // namespace

void ArcaneMissileProjectile::onHitEnemy(Enemy* enemy) {
    if (projectileData) splitOnHit(enemy);
}

void ArcaneMissileProjectile::splitOnHit(Enemy* enemy) {
    ArcaneMissileDirector* director = ArcaneMissileDirector::instance();
    if (!director) return;
    // Holding a shared pointer keeps the asset alive through both loops, whatever the hits do to
    // the director.
    const std::shared_ptr<SkillAsset> subAsset = director->subProjectileAsset();
    // Copied: the hit may change the shared data (an upgrade taken meanwhile acts from the next hit).
    const ArcaneMissileProjectileData data = *projectileData;
    for (int32_t i = 0; i < data.splitMissileCount; ++i) {
        SkillProjectile* sub = pullSubMissile(director, enemy);
        // Without a sub-missile to pull, the scatter loop is skipped as well.
        if (!sub) return;
        GameController* c = GameController::instance();
        Enemy* target = c ? c->getRandomEnemy() : nullptr;
        sub->setData(director, subAsset, nullptr);
        // The random pick may be the struck enemy, which this missile must not hit, so it flies
        // off in a random direction instead.
        if (!target || target == enemy) sub->attack(randomDirection());
        else sub->attack(target);
    }
    for (int32_t i = 0; i < data.scatterMissileCount; ++i) {
        SkillProjectile* sub = pullSubMissile(director, enemy);
        if (!sub) return;
        sub->setData(director, subAsset, nullptr);
        sub->attack(randomDirection());
    }
}
