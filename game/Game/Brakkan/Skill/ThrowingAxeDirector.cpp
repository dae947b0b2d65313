/*
 * Throws one pooled axe per call from the hero towards a random point on a circle, or nothing when
 * the pool gives none.
 */
#include "Game/Brakkan/Skill/ThrowingAxeDirector.h"

#include "Game/Brakkan/Skill/AxeProjectile.h"

void ThrowingAxeDirector::spawnBurstOne() {
    AxeProjectile* axe = SvvSkillMath::pullActive<AxeProjectile>(fxProjectilePooler);
    if (!axe) return;
    const engine::Vector3 hero = heroPosition();
    // Only x and y come from the hero; the depth stays the director's own.
    const engine::Vector3 from{hero.x, hero.y, transform()->position().z};
    axe->transform()->setPosition(from);
    const engine::Vector3 to = SvvSkillMath::onCircle(from, SvvSkillMath::randomDegrees(), THROW_DISTANCE);
    axe->flyToPosition(to, getBoostedDamage(skill().damage), skill().goThroughCount);
}
