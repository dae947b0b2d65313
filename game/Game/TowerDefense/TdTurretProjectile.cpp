/*
 * Moves a shot by turning it to its monster, stepping it forward and testing the distance, once a
 * frame in one coroutine. setTarget starts the routine through attack, and fly holds guarded
 * references to both objects, since either can be destroyed between two frames. A hit or the end
 * of the lifetime deactivates the object instead of destroying it.
 */
#include "Game/TowerDefense/TdTurretProjectile.h"

#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Kestrum/Utility/GameRandom.h"
#include "engine/core/Time.h"

namespace {
// Rebuilds the object's up axis from its z rotation in degrees: a rotation of 0 becomes 90 degrees
// and gives (0, 1).
engine::Vector2 upOf(const engine::Transform* t) {
    const float rad = (t->rotationZ() + 90.f) / 57.29578f;
    return {std::cos(rad), std::sin(rad)};
}
}  // namespace

void TdTurretProjectile::setTarget(TdMonster* monster, float damage) { startRoutine(attack(monster, damage)); }

engine::Routine TdTurretProjectile::attack(TdMonster* monster, float damage) {
    return fly(engine::Ref<TdTurretProjectile>(this), engine::Ref<TdMonster>(monster), damage);
}

engine::Routine TdTurretProjectile::fly(engine::Ref<TdTurretProjectile> self, engine::Ref<TdMonster> monster, float damage) {
    float lifetime = LIFETIME;
    // The up axis is set to point away from the monster (own position minus its position), so the
    // flight below must subtract up to come closer.
    const auto aim = [&] {
        const engine::Vector3 a = self->transform()->position();
        const engine::Vector3 b = monster ? monster->transform()->position() : a;
        TdTurret::setUp(self->transform(), {a.x - b.x, a.y - b.y});
    };
    aim();
    co_await engine::nextFrame();
    while (self) {
        const engine::Vector2 up = upOf(self->transform());
        // Scaling by the frame time keeps the speed independent of the frame rate: at 0.02 s a
        // frame the step is 0.14 units, and the 2 s lifetime gives about 14 units of reach.
        const float step = SPEED * engine::Time::deltaTime();
        const engine::Vector3 p = self->transform()->position();
        self->transform()->setPosition({p.x - up.x * step, p.y - up.y * step, p.z});
        lifetime -= engine::Time::deltaTime();
        // A monster whose object is gone can no longer be met: the projectile flies its time out.
        if (monster) {
            const engine::Vector3 m = monster->transform()->position(), q = self->transform()->position();
            const float dx = m.x - q.x, dy = m.y - q.y, dz = m.z - q.z;
            // Compares squared lengths to save the root: the default 0.09 means a hit within 0.3
            // units, with z counted too.
            if (dx * dx + dy * dy + dz * dz < self->hitOffsetSqr) {
                TdController* c = TdController::instance().get();
                // A shot that arrives during a pause is still used up, but deals no damage and
                // shows no effect.
                if (!(c && c->isPausing())) {
                    monster->takeDamage(damage);
                    // The effect uses the position copied before the damage, so it does not depend
                    // on the monster outliving the hit.
                    if (ObjectPooler* pool = c ? c->fxMonsterHitPooler.get() : nullptr)
                        pool->pullObjectNSetPosition({m.x + GameRandom::range(-0.3f, 0.3f), m.y + GameRandom::range(-0.1f, 0.3f), 0},
                                                     true);
                }
                // Checked again because the calls above may have destroyed the projectile.
                if (self) self->gameObject()->setActive(false);
                co_return;
            }
        }
        if (lifetime <= 0) {
            self->gameObject()->setActive(false);
            co_return;
        }
        aim();
        co_await engine::nextFrame();
    }
}
