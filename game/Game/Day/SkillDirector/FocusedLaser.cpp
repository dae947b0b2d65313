#include "Game/Day/SkillDirector/FocusedLaser.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Helper/GameplayHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
constexpr float DEGREES = 57.29577951308232f;
}

void FocusedLaserDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    subProjectileAsset_ = std::dynamic_pointer_cast<FocusedLaserAsset>(skillAsset->clone());
    refreshStats();
}

std::shared_ptr<SkillAsset> FocusedLaserDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<FocusedLaserAsset>(original);
}

void FocusedLaserDirector::refreshStats() {
    SkillDirector::refreshStats();
    auto* record = dynamic_cast<FocusedLaserAsset*>(projectileAsset_.get());
    const auto* base = dynamic_cast<const FocusedLaserAsset*>(baseSkillAsset_.get());
    if (record && base) record->damageTimes = base->damageTimes + damageTimesBuff_;
}

void FocusedLaserDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_RANGE:
            // Kept on the beam record; beam hits never burst, so nothing reads it.
            if (projectileAsset_) projectileAsset_->damageRange += RANGE_STEP;
            break;
        case UPGRADE_SUB_BEAM: projectileData_->subProjectileCount += 1; break;
        case UPGRADE_PULSES_A:
        case UPGRADE_PULSES_B: damageTimesBuff_ += PULSES_PER_UPGRADE; break;
        default: break;
    }
    refreshStats();
}

void FocusedLaserDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* beam = dynamic_cast<FocusedLaserProjectile*>(projectile)) {
        beam->projectileData = projectileData_;
        beam->clearNextTarget();
    }
}

void FocusedLaserDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    subProjectileLeft_ = projectileData_->subProjectileCount;
    if (!GameplayHelper::gemBuffOutgame().focusedLaserExtraBeams()) return;
    GameController* c = GameController::instance();
    for (int32_t i = 0; i < EXTRA_BEAMS; ++i) {
        Enemy* target = c ? c->getRandomEnemy() : nullptr;
        if (!target) return;
        SkillProjectile* beam = pullProjectile();
        placeProjectile(beam, target);
        launchProjectile(beam, target);
    }
}

void FocusedLaserDirector::onGameplayFrame() {
    if (!isUnlocked_) return;
    SkillDirector::onGameplayFrame();
    const float now = currentTime();
    if (subProjectileLeft_ > 0 && subProjectileAsset_ && now - lastSubProjectileTime_ > subProjectileAsset_->releaseInterval) {
        fireSubBeam();
        --subProjectileLeft_;
        lastSubProjectileTime_ = now;
    }
}

void FocusedLaserDirector::fireSubBeam() {
    ObjectPooler* pool = subProjectilePooler.get();
    SkillProjectile* beam = pool ? pool->pullCastedObject<SkillProjectile>(false) : nullptr;
    if (!beam) return;
    Hero* hero = Hero::instance();
    if (hero && hero->shootingPoint) beam->transform()->setPosition(hero->shootingPoint->position());
    beam->gameObject()->setActive(true);
    beam->setData(this, subProjectileAsset_, nullptr);
    GameController* c = GameController::instance();
    if (Enemy* target = c ? c->getRandomEnemy() : nullptr) {
        beam->attack(target);
    } else {
        const float degrees = std::min(engine::Random::value(), std::nextafter(1.f, 0.f)) * 360.f;
        beam->attack(GameplayHelper::getDirectionFromBaseAndAngleOffet({1, 0, 0}, degrees));
    }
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
    if (distance > MIN_DIRECTION_LENGTH) t->setRotationZ(std::atan2(d.y, d.x) * DEGREES);
    const float container = GameplayHelper::containerScale() > 0 ? GameplayHelper::containerScale() : 1.f;
    const engine::Vector3 scale = t->localScale();
    t->setLocalScale({distance / container, scale.y, scale.z});
    targetPoint_ = point;
}

void FocusedLaserProjectile::onGameplayFrame() {
    GameController* c = GameController::instance();
    if (SkillDirector* director = skillDirector()) director->holdCooldown();
    const auto* record = dynamic_cast<const FocusedLaserAsset*>(projectileSkillAsset_.get());
    if (!boxCollider || !record || !c) return;
    if (pulse_.endPulse(*boxCollider)) {
        returnToPool();
        return;
    }
    pulse_.tryPulse(*boxCollider, engine::Time::time(), record->damageInterval);

    if (!trackedEnemy_ && !nextTarget_) nextTarget_ = c->getClosestEnemyWithPosition(targetPoint_);
    if (trackedEnemy_ || !nextTarget_) return;
    Enemy* next = nextTarget_.get();
    if (!alive(next)) {
        nextTarget_ = nullptr;
        return;
    }
    const engine::Vector3 to = next->position() - targetPoint_;
    const float distance = to.magnitude();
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
    engine::Ref<Enemy> target(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    if (target) onHitEnemy(enemy);
}
