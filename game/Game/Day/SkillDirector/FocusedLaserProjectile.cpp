/*
 * Shows the beam as one object that aimAt turns and stretches to a world point, which it keeps in
 * targetPoint_. While an enemy is tracked, the track routine aims every frame; once it is gone,
 * onGameplayFrame swings the end point to another enemy and starts tracking again. The pulses run
 * independently of the aiming and end the flight.
 */
#include "Game/Day/SkillDirector/FocusedLaserProjectile.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/GameplayHelper.h"
#include "Records/SkillAsset/FocusedLaserAsset.h"
#include "engine/core/Time.h"

namespace {
constexpr float DEGREES = 57.29577951308232f;
}

bool FocusedLaserProjectile::alive(const Enemy* enemy) {
    return enemy && enemy->isAlive() && enemy->gameObject()->activeInHierarchy();
}

void FocusedLaserProjectile::attack(engine::Vector3 direction) {
    SkillProjectile::attack(direction);
    const auto* record = dynamic_cast<const FocusedLaserAsset*>(projectileSkillAsset_.get());
    pulse_.start(record ? record->damageTimes : 0);
    trackedEnemy_ = nullptr;
    // Without a target the beam reaches a fixed length along its direction; a target moves it on.
    aimAt(transform()->position() + movementDirectionNormalized_ * LOOSE_LENGTH);
}

void FocusedLaserProjectile::attack(Enemy* enemy) {
    SkillProjectile::attack(enemy);
    if (enemy) startRoutine(track(engine::Ref<Enemy>(enemy)));
}

engine::Routine FocusedLaserProjectile::track(engine::Ref<Enemy> enemy) {
    trackedEnemy_ = enemy;
    while (true) {
        // Tested before aiming, so targetPoint_ stays where the enemy was last seen alive, and the
        // swing to the next one starts there.
        if (!alive(enemy.get())) {
            trackedEnemy_ = nullptr;
            co_return;
        }
        aimAt(enemy->position());
        co_await engine::nextFrame();
    }
}

void FocusedLaserProjectile::aimAt(engine::Vector3 point) {
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 d{point.x - from.x, point.y - from.y, 0};
    const float distance = d.magnitude();
    // At almost no distance the angle means nothing, so the old rotation is kept.
    if (distance > MIN_DIRECTION_LENGTH) t->setRotationZ(std::atan2(d.y, d.x) * DEGREES);
    const float container = GameplayHelper::containerScale() > 0 ? GameplayHelper::containerScale() : 1.f;
    const engine::Vector3 scale = t->localScale();
    // The scale is local, so the container's scale is divided out: a distance of 6 in a container
    // scaled by 2 gives 3.
    t->setLocalScale({distance / container, scale.y, scale.z});
    targetPoint_ = point;
}

void FocusedLaserProjectile::onGameplayFrame() {
    GameController* c = GameController::instance();
    // Comes before the early returns, so a beam holds the cooldown even in frames where it cannot
    // pulse.
    if (SkillDirector* director = skillDirector()) director->holdCooldown();
    const auto* record = dynamic_cast<const FocusedLaserAsset*>(projectileSkillAsset_.get());
    if (!boxCollider || !record || !c) return;
    if (pulse_.endPulse(*boxCollider)) {
        returnToPool();
        return;
    }
    pulse_.tryPulse(*boxCollider, engine::Time::time(), record->damageInterval);

    // The choice stands until that enemy dies or is locked on, so the swing does not change sides
    // when another enemy comes closer.
    if (!trackedEnemy_ && !nextTarget_) nextTarget_ = c->getClosestEnemyWithPosition(targetPoint_);
    if (trackedEnemy_ || !nextTarget_) return;
    Enemy* next = nextTarget_.get();
    if (!alive(next)) {
        nextTarget_ = nullptr;
        return;
    }
    const engine::Vector3 to = next->position() - targetPoint_;
    const float distance = to.magnitude();
    // With a step of 0.02 seconds the end point moves 0.06 units: 3 units away t is 0.02, and it
    // passes 0.98 only within about 0.061 units, where tracking takes over. A distance near zero
    // gives 1 and avoids the division.
    const float t = distance > 1e-6f ? std::clamp(c->deltaTime() * RETARGET_SPEED / distance, 0.f, 1.f) : 1.f;
    aimAt(targetPoint_ + to * t);
    if (t > LOCK_SHARE) {
        nextTarget_ = nullptr;
        startRoutine(track(engine::Ref<Enemy>(next)));
    }
}

void FocusedLaserProjectile::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector();
    if (!director || !projectileSkillAsset_) return;
    // The damage may destroy the enemy, so the Ref is tested before the pointer is used again.
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    if (target) onHitEnemy(enemy);
}
