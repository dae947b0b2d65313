/*
 * Flies a fire ball with two tweens of equal length: the root moves to the target while the child
 * hops in local space.
 */
#include "Game/Brakkan/Skill/MagicFireProjectile.h"

#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/GameRandom.h"

float MagicFireProjectile::flightSeconds(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Compares squared distances to spare a root; the limit is about 1.34 units, so an offset of
    // (1, 1) gives 2 and takes 0.6 s.
    return dx * dx + dy * dy < NEAR_SQUARED ? NEAR_SECONDS : FAR_SECONDS;
}

void MagicFireProjectile::doAttackAtPosition(engine::Vector3 pos, std::function<void()> onDone) {
    transform()->setRotationZ(SvvSkillMath::randomDegrees());
    // Reads the current position, so the caller must place the ball first.
    const float seconds = flightSeconds(transform()->position(), pos);
    engine::Tween::move(transform(), pos, seconds).setEase(engine::Ease::InSine).setLink(gameObject());
    engine::Tween jump = SvvSkillMath::localJump(child.get(), {0, 0, 0}, GameRandom::range(0.5f, 1.5f), seconds);
    // Without a child there is no hop to finish, so a plain delay of the same length calls onDone.
    if (!jump) {
        if (onDone) engine::Tween::delayedCall(seconds, std::move(onDone)).setLink(gameObject());
        return;
    }
    jump.setEase(engine::Ease::Linear).setLink(gameObject()).onComplete(std::move(onDone));
}
