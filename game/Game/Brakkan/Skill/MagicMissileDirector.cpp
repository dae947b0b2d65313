/*
 * Lobs a fire ball from the hero at the spot where the closest monster stands and bursts it on
 * arrival. fire picks the target, places the ball and hands it a landing callback, which returns
 * the ball and brings up the impact.
 */
#include "Game/Brakkan/Skill/MagicMissileDirector.h"

#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/Skill/MagicFireImpact.h"
#include "Game/Brakkan/Skill/MagicFireProjectile.h"
#include "Game/Brakkan/SurvivorController.h"

void MagicMissileDirector::fire() {
    SurvivorController* c = SurvivorController::instance();
    Monster* target = c ? c->findClosestMonster() : nullptr;
    if (!target) return;  // the firing is spent; the next try comes one interval later
    MagicFireProjectile* ball = SvvSkillMath::pullActive<MagicFireProjectile>(fxProjectilePooler);
    if (!ball) return;
    const engine::Vector3 hero = heroPosition();
    const float z = transform()->position().z;
    ball->transform()->setPosition({hero.x, hero.y, z});
    const engine::Vector3 m = target->transform()->position();
    // The point is fixed here, so a monster that moves on can escape the burst.
    const engine::Vector3 point{m.x, m.y, z};
    playSound(soundEject);
    engine::Ref<MagicMissileDirector> self(this);
    engine::Ref<MagicFireProjectile> ballRef(ball);
    ball->doAttackAtPosition(point, [self, ballRef, point] {
        // The ball is switched off before the director is checked, so it goes even when the
        // director is gone.
        if (MagicFireProjectile* b = ballRef.get()) b->gameObject()->setActive(false);
        MagicMissileDirector* d = self.get();
        if (!d) return;
        if (MagicFireImpact* impact = SvvSkillMath::pullActive<MagicFireImpact>(d->fxImpactPooler))
            impact->activateAtPosition(point, getBoostedDamage(d->skill().damage));
        playSound(d->soundImpact);
    });
}
