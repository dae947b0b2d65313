/*
 * Runs a net from its placing to its return to the pool. attack() loads the pulse count and starts
 * the animation; onGameplayFrame() then ends a pulse or tries the next, and hitEnemy() applies
 * damage, push and paralysis. The animation reads the same pulse count, so it stops when the
 * pulses run out.
 */
#include "Game/Day/SkillDirector/EmNetProjectile.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/EmNet.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Records/SkillAsset/EmNetAsset.h"
#include "engine/core/Time.h"

namespace {
// Degrees per radian: multiply to get degrees, divide to go back.
constexpr float DEGREES = 57.29577951308232f;
}

void EmNetProjectile::setMovementDirection(engine::Vector3 direction) {
    const float angle = std::atan2(direction.y, direction.x) * DEGREES;
    // Straight up, (0, 1), is 90 degrees; it is limited to 40 and becomes about (0.77, 0.64).
    if (angle < MIN_ANGLE || angle > MAX_ANGLE) {
        const float limited = std::clamp(angle, MIN_ANGLE, MAX_ANGLE);
        direction = {std::cos(limited / DEGREES), std::sin(limited / DEGREES), 0};
    }
    const float length = direction.magnitude();
    // A zero vector has angle 0 and passes the arc check, so it is caught here. The negated test
    // also rejects NaN, which a plain "less than" would let through.
    if (!(length > MIN_DIRECTION_LENGTH)) {
        movementDirectionNormalized_ = {};
        return;
    }
    // The net spreads along its up axis.
    transform()->setRotationZ(std::atan2(direction.y, direction.x) * DEGREES - 90.f);
    movementDirectionNormalized_ = direction / length;
}

void EmNetProjectile::attack(Enemy* enemy) {
    SkillProjectile::attack(enemy);
    const auto* record = dynamic_cast<const EmNetAsset*>(projectileSkillAsset_.get());
    // With a record of another type the count is 0, and the animation loop ends at once.
    pulse_.start(record ? record->damageTimes : 0);
    startRoutine(animate());
}

engine::Routine EmNetProjectile::animate() {
    // A Ref, because the routine lives across waits during which the director may go.
    engine::Ref<EmNetDirector> director(dynamic_cast<EmNetDirector*>(skillDirector()));
    auto wait = engine::seconds(FRAME_SECONDS);
    while (pulse_.pulsesLeft > 0) {
        const EmNetDirector* d = director.get();
        if (d && !d->listSpriteEmNet.empty() && sprite) {
            const int32_t n = static_cast<int32_t>(d->listSpriteEmNet.size());
            // The index survives reuse, so it is wrapped into the list before use, even if
            // negative: with 4 frames, 5 becomes 1 and -1 becomes 3.
            spriteIndex_ = ((spriteIndex_ % n) + n) % n;
            sprite->setSprite(d->listSpriteEmNet[static_cast<size_t>(spriteIndex_)]);
            spriteIndex_ = (spriteIndex_ + 1) % n;
        }
        co_await wait;
    }
}

void EmNetProjectile::onGameplayFrame() {
    const auto* record = dynamic_cast<const EmNetAsset*>(projectileSkillAsset_.get());
    if (!eMNetCollider || !record) return;
    // Checked before a new pulse is tried, so a finished net goes back to the pool without pulsing
    // again.
    if (pulse_.endPulse(*eMNetCollider)) {
        returnToPool();
        return;
    }
    pulse_.tryPulse(*eMNetCollider, engine::Time::time(), record->damageInterval);
}

void EmNetProjectile::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector();
    if (!director || !projectileSkillAsset_) return;
    // Taken before the damage, which may kill or remove the enemy; the check below then keeps push
    // and paralysis to living targets.
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    const EmNetDirector* net = EmNetDirector::instance();
    if (!target || !target->isAlive() || !net) return;
    enemy->setKnockback(net->knockbackEffect());
    enemy->applyEffect(EmNetDirector::effectParalyze, 1, net->paralyzedEffectDuration());
}
