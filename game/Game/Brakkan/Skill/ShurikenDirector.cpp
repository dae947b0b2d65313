/*
 * Throws one star of the burst from the hero to a point below, with a random sideways shift; if
 * the pool yields nothing, that star is skipped.
 */
#include "Game/Brakkan/Skill/ShurikenDirector.h"

#include "Game/Brakkan/Skill/ShurikenProjectile.h"
#include "Kestrum/Utility/GameRandom.h"

void ShurikenDirector::spawnBurstOne() {
    ShurikenProjectile* star = SvvSkillMath::pullActive<ShurikenProjectile>(fxProjectilePooler);
    if (!star) return;
    const engine::Vector3 hero = heroPosition();
    star->transform()->setPosition(hero);
    const engine::Vector3 target{hero.x + GameRandom::range(-SPREAD, SPREAD), hero.y + TARGET_OFFSET_Y, hero.z};
    star->flyToPosition(target, getBoostedDamage(skill().damage), skill().goThroughCount);
}
