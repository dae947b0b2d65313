#include "Game/Day/SkillDirector/Tornado.h"

#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/GameConfig.h"

namespace {
float sqrLength(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

void TornadoDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    subProjectileAsset_ = std::dynamic_pointer_cast<TornadoAsset>(skillAsset->clone());
    if (ObjectPooler* pool = subTornadoPooler.get())
        if (engine::GameObject* sub = pool->pullObject(false)) sub->transform()->setLocalScale({1, 1, 1});
    if (subProjectileAsset_) {
        subProjectileAsset_->damageTimes = SUB_DAMAGE_TIMES;
        subProjectileAsset_->damageInterval = SUB_DAMAGE_INTERVAL;
        subProjectileAsset_->damageRange = SUB_DAMAGE_RANGE;
        subProjectileAsset_->damage = projectileAsset_->damage / SUB_DAMAGE_SHARE;
    }
    refreshStats();
}

std::shared_ptr<SkillAsset> TornadoDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<TornadoAsset>(original);
}

void TornadoDirector::refreshStats() {
    SkillDirector::refreshStats();
    auto* record = dynamic_cast<TornadoAsset*>(projectileAsset_.get());
    const auto* base = dynamic_cast<const TornadoAsset*>(baseSkillAsset_.get());
    if (record && base) record->damageTimes = static_cast<int32_t>(std::trunc((1 + damageTimesBuff_) * static_cast<float>(base->damageTimes)));
    pullForce_ = (1 + pullForceBuff_) * BASE_PULL_FORCE;
}

void TornadoDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_PULL: pullForceBuff_ += 0.5f; break;
        case UPGRADE_TICKS: damageTimesBuff_ += 0.3f; break;
        case UPGRADE_MAJOR: majorTornado_ = true; break;
        case UPGRADE_MANY_TICKS: damageTimesBuff_ += 1; break;
        case UPGRADE_RADIUS: radiusBuff_ += 0.6f; break;
        default: break;
    }
    refreshStats();
}

void TornadoDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile || !enemy) return;
    projectile->transform()->setPosition(enemy->position());
    projectile->transform()->setLocalScale({1, 1, 1});
    if (GameplayHelper::gemBuffOutgame().tornadoSpawnsSubTornado()) {
        GameController* c = GameController::instance();
        checkToGenerateSubTornadoProjectile(c ? c->getRandomEnemy() : nullptr, 1);
    }
}

void TornadoDirector::checkToGenerateSubTornadoProjectile(Enemy*, int32_t subProjectileCount) {
    ObjectPooler* pool = subTornadoPooler.get();
    GameController* c = GameController::instance();
    if (!pool || !c) return;
    for (int32_t i = 0; i < subProjectileCount; ++i) {
        auto* sub = pool->pullCastedObject<TornadoProjectile>(false);
        if (!sub) return;
        Enemy* target = c->getRandomEnemy();
        if (!target) return;
        sub->isSubProjectile = true;
        sub->transform()->setPosition(target->position());
        sub->gameObject()->setActive(true);
        sub->setData(this, subProjectileAsset_, nullptr);
        sub->attack(target);
    }
}

void TornadoPullingCollider::start() {
    const TornadoDirector* d = TornadoDirector::instance();
    if (Collider) Collider->setRadius(BASE_RADIUS * (1 + (d ? d->radiusBuff() : 0.f)));
}

void TornadoPullingCollider::onTriggerStay2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (enemy && enemy->isAlive() && onEnemyStayCallback) onEnemyStayCallback(enemy);
}

void TornadoPullingCollider::onTriggerExit2D(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_ENEMY)) return;
    Enemy* enemy = contact.getComponentInParent<Enemy>();
    if (enemy && enemy->isAlive() && onEnemyExitCallback) onEnemyExitCallback(enemy);
}

void TornadoProjectile::start() {
    engine::Ref<TornadoProjectile> self(this);
    if (TornadoPullingCollider* ring = pullingCollider.get()) {
        ring->onEnemyStayCallback = [self](Enemy* e) {
            if (self) self->pull(e);
        };
        ring->onEnemyExitCallback = [](Enemy* e) { release(e); };
    }
    const SkillDirector* d = skillDirector();
    const TornadoDirector* tornado = TornadoDirector::instance();
    if (circleCollider && d && d->baseSkillAsset())
        circleCollider->setRadius(d->baseSkillAsset()->damageRange * (1 + (tornado ? tornado->radiusBuff() : 0.f)));
}

void TornadoProjectile::pull(Enemy* enemy) {
    const TornadoDirector* d = TornadoDirector::instance();
    engine::Vector3 to = transform()->position() - enemy->position();
    to.z = 0;
    const float length = to.magnitude();
    const engine::Vector3 direction = length > MIN_DIRECTION_LENGTH ? to / length : engine::Vector3{};
    enemy->setPullForce(direction * (d ? d->pullForce() : TornadoDirector::BASE_PULL_FORCE));
}

void TornadoProjectile::release(Enemy* enemy) { enemy->setPullForce({}); }

void TornadoProjectile::attack(engine::Vector3 direction) {
    setMovementDirection(direction);
    remainingLifetime_ = projectileSkillAsset_ ? projectileSkillAsset_->projectileLifetime : 0.f;
    vfxTime_ = 0;
    majorTicksLeft_ = BASE_DAMAGE_TIMES_MAJOR_TORNADO;
    const auto* record = dynamic_cast<const TornadoAsset*>(projectileSkillAsset_.get());
    ticksLeft_ = record ? static_cast<float>(record->damageTimes) : 0.f;
    wanderTarget_ = {};
}

bool TornadoProjectile::tick(float interval) {
    GameController* c = GameController::instance();
    const float now = c ? c->time() : 0.f;
    if (now - lastTickTime_ < interval) return false;
    if (circleCollider) circleCollider->setEnabled(true);
    lastTickTime_ = now;
    return true;
}

void TornadoProjectile::onGameplayFrame() {
    GameController* c = GameController::instance();
    const auto* record = dynamic_cast<const TornadoAsset*>(projectileSkillAsset_.get());
    if (!c || !record) return;
    if (circleCollider && circleCollider->enabled()) circleCollider->setEnabled(false);

    if (ticksLeft_ <= 0) {
        if (isSubProjectile) {
            isSubProjectile = false;
            returnToPool();
            return;
        }
        const TornadoDirector* d = TornadoDirector::instance();
        if (!d || !d->majorTornado()) {
            returnToPool();
            return;
        }
        transform()->setLocalScale({MAJOR_SCALE, MAJOR_SCALE, MAJOR_SCALE});
        if (majorTicksLeft_ > 0 && tick(record->damageInterval) && --majorTicksLeft_ <= 0) {
            returnToPool();
            return;
        }
    }
    if (ticksLeft_ > 0 && tick(record->damageInterval)) ticksLeft_ -= 1;

    if (ticksLeft_ > 0) {
        engine::Transform* t = transform();
        if (sqrLength(wanderTarget_) < 1e-10f) {
            if (Enemy* target = c->getRandomEnemy()) {
                wanderTarget_ = target->position();
                const engine::Vector3 to = wanderTarget_ - t->position();
                const float length = to.magnitude();
                movementDirectionNormalized_ = length > MIN_DIRECTION_LENGTH ? to / length : engine::Vector3{};
            }
        } else {
            t->setPosition(t->position() + movementDirectionNormalized_ * (record->projectileSpeed * c->deltaTime()));
        }
        if (sqrLength(wanderTarget_) >= 1e-10f && sqrLength(wanderTarget_ - t->position()) < ARRIVED_SQR)
            wanderTarget_ = {};
    }

    if (engine::ParticleSystem* fx = vfx.get()) fx->simulate(vfxTime_);
    vfxTime_ += c->deltaTime();
}

void TornadoProjectile::returnToPool() {
    SkillProjectile::returnToPool();
    if (engine::ParticleSystem* fx = vfx.get()) fx->stop();
}
