/*
 * A shot's whole flight runs in one coroutine that setTarget starts: each pass turns the shot,
 * waits a frame, moves it and tests the distance to the monster. The heading lives only in the
 * transform's z rotation, which pointUpAlong writes and upOf reads back, so both must keep the
 * same 90-degree offset. The flight ends by deactivating the object, on a hit or when its time
 * runs out.
 */
#include "Game/Night/TurretProjectile.h"

#include <cmath>

#include "Game/Night/Boss.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/GameRandom.h"

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;
}

void TurretProjectile::pointUpAlong(engine::Transform* t, engine::Vector2 direction) {
    if (!t || (direction.x == 0.f && direction.y == 0.f)) return;
    t->setRotationZ(std::atan2(direction.y, direction.x) * DEGREES_PER_RADIAN - 90.f);
}

engine::Vector2 TurretProjectile::upOf(const engine::Transform* t) {
    const float rad = (t->rotationZ() + 90.f) / DEGREES_PER_RADIAN;
    return {std::cos(rad), std::sin(rad)};
}

void TurretProjectile::setTarget(Boss* boss, float damage) {
    startRoutine(attack(engine::Ref<TurretProjectile>(this), engine::Ref<Boss>(boss), damage));
}

engine::Routine TurretProjectile::attack(engine::Ref<TurretProjectile> self, engine::Ref<Boss> boss, float damage) {
    float lifetime = LIFETIME;
    while (self) {
        if (lifetime <= 0.f) {
            self->gameObject()->setActive(false);
            co_return;
        }
        // A monster whose object is gone can no longer be met: the shot flies on until its time is out.
        if (boss) {
            // The direction runs from the monster to the shot, so up points away from the target
            // and the move below subtracts it. With the shot at (0, 0) and the monster at (3, 0),
            // the rotation is 180 - 90 = 90 degrees, up is (-1, 0) and the shot moves towards +x.
            const engine::Vector3 p = self->transform()->position(), m = boss->transform()->position();
            pointUpAlong(self->transform(), {p.x - m.x, p.y - m.y});
        }
        co_await engine::nextFrame();
        if (!self) co_return;
        const float dt = engine::Time::deltaTime();
        const engine::Vector2 up = upOf(self->transform());
        const engine::Vector3 p = self->transform()->position();
        self->transform()->setPosition({p.x - up.x * SPEED * dt, p.y - up.y * SPEED * dt, p.z});
        lifetime -= dt;
        if (!boss) continue;
        const engine::Vector3 q = self->transform()->position(), m = boss->transform()->position();
        const float dx = m.x - q.x, dy = m.y - q.y, dz = m.z - q.z;
        // Both sides are squared, so 0.04 means a hit closer than 0.2 units, with z counted in.
        if (dx * dx + dy * dy + dz * dz >= self->hitOffsetSqr) continue;
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!(night && night->isPausing())) {
            boss->takeDamage(damage);
            // The monster is tested again because the damage may have removed it; its position was
            // read before the blow.
            if (night && boss)
                if (ObjectPoolerInactive* blood = night->fxBossBloodPooler.get()) {
                    const float x = GameRandom::range(-BLOOD_SPREAD_X, BLOOD_SPREAD_X);
                    const float y = GameRandom::range(BLOOD_LOW_Y, BLOOD_HIGH_Y);
                    blood->pullObjectNSetPosition({m.x + x, m.y + y, 0.f}, true);
                }
        }
        if (self) self->gameObject()->setActive(false);
        co_return;
    }
}
