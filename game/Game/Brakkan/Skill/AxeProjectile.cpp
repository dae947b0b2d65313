/*
 * Passes the hit values to aim(), then flies by speed rather than by time: a point 6 units away is
 * reached in 2 seconds at 3 a second.
 */
#include "Game/Brakkan/Skill/AxeProjectile.h"

#include "engine/tween/Tween.h"

void AxeProjectile::flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount) {
    aim(damage, goThroughCount);
    engine::Ref<AxeProjectile> self(this);
    engine::Tween::move(transform(), pos, SPEED)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (AxeProjectile* a = self.get()) a->inactivate();
        });
}
