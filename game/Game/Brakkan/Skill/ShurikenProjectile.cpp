/*
 * Flies the root straight to its target while the child star hops above it; arrival or the last
 * hit leads to inactivate, which resets both for the next throw.
 */
#include "Game/Brakkan/Skill/ShurikenProjectile.h"

#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/GameRandom.h"

void ShurikenProjectile::flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount) {
    aim(damage, goThroughCount);
    // The hop has the visible star as its target, so the game pause does not hold it.
    SvvSkillMath::localJump(jumpChild.get(), {0, 0, 0}, JUMP_HEIGHT * GameRandom::range(0.9f, 1.1f), JUMP_SECONDS)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject());
    engine::Ref<ShurikenProjectile> self(this);
    engine::Tween::move(transform(), pos, SPEED)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (ShurikenProjectile* s = self.get()) s->inactivate();
        });
}

void ShurikenProjectile::inactivate() {
    // Stops the flight when a hit ends it early, so the old tween cannot move a star already
    // thrown again.
    engine::Tween::kill(transform());
    if (engine::Transform* star = jumpChild.get()) {
        engine::Tween::kill(star);
        star->setLocalPosition({0, 0, 0});
    }
    gameObject()->setActive(false);
}
