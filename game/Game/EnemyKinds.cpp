/*
 * Varies single steps of the common enemy: spawning, the frame update, attacking, taking damage
 * and dying. The overrides shown mostly call the base step and add their own before or after it,
 * keeping small timers against the controller's clock. Spawning resets the state of one life, such
 * as burst times, split counts, the heal flag or shield blocks, and the later steps read it.
 * Projectiles are separate objects that move on the gameplay frame signal while enabled.
 */
#include "Game/EnemyKinds.h"

#include "Game/GameController.h"
#include "Game/Wall.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace {
// Gives 0 when there is no controller, so timers measured against it stand still.
float clockNow() {
    GameController* c = GameController::instance();
    return c ? c->time() : 0.f;
}
}  // namespace

// ---- basilisk ----

void EnemyBasilisk::schedule() {
    nextBurstTime_ = clockNow() + engine::Random::range(NEXT_BURST_MIN, NEXT_BURST_MAX);
    burstDuration_ = engine::Random::range(BURST_SPEED_DURATION_MIN, BURST_SPEED_DURATION_MAX);
}

void EnemyBasilisk::onSpawned() {
    Enemy::onSpawned();
    isBursting_ = false;
    schedule();
}

void EnemyBasilisk::updatePerFrame() {
    const float t = clockNow();
    // With a burst due at 12 that lasts 2, the buff goes on in the first frame after 12 and comes
    // off in the first frame after 14. The same amount is added and subtracted, and isBursting_
    // keeps the pair balanced.
    if (!isBursting_ && t > nextBurstTime_) {
        isBursting_ = true;
        addSpeedBuff(BURST_SPEED_BUFF);
    } else if (isBursting_ && t > nextBurstTime_ + burstDuration_) {
        isBursting_ = false;
        schedule();
        addSpeedBuff(-BURST_SPEED_BUFF);
    }
    Enemy::updatePerFrame();
}

// ---- minis and slimes ----

void EnemyMini::onSpawned() {
    Enemy::onSpawned();
    if (GameController* c = GameController::instance()) c->addEnemyToListAll(this);
}

// Does not go through Enemy::die. The mini leaves the list before the controller is told of the
// death, so the handler finds a list without it.
void EnemyMini::die() {
    GameController* c = GameController::instance();
    if (c) c->removeEnemyFromListAll(this);
    engine::destroy(gameObject());
    if (c) c->onEnemyMiniDie();
}

void EnemySlime::onSpawned() {
    Enemy::onSpawned();
    splitCount_ = 2;
}

void EnemySlime::die() {
    // Splits first, while the slime's position still serves as the centre of the scatter.
    split();
    Enemy::die();
}

void EnemySlime::split() {
    GameController* c = GameController::instance();
    // A missing template is logged and skips only the split; die still carries on with the normal
    // death.
    const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, MINI_ENEMY_ID);
    if (!engine::Resources::hasTemplate(path)) {
        engine::Log::error("EnemySlime: no template of the mini slime " + path + "; the slime does not split");
        return;
    }
    const engine::Vector3 at = position();
    for (int32_t i = 0; i < splitCount_; ++i) {
        engine::GameObject* parent = c && c->enemyContainer ? c->enemyContainer->gameObject() : nullptr;
        engine::GameObject* go = engine::Resources::instantiate(path, parent);
        Enemy* mini = go ? go->getComponent<Enemy>() : nullptr;
        if (!mini) continue;
        // Each mini gets its own random offset, so they do not all appear on one spot. It is
        // placed before its record is applied.
        go->transform()->setPosition(at + TExtension::getRandomOffsetPosition(SPLIT_SCATTER, Dimension::TwoD));
        mini->setData(MINI_ENEMY_ID);
    }
}

// Calls Enemy::onSpawned rather than the slime's version and sets its own split count.
void EnemySlimeBoss::onSpawned() {
    Enemy::onSpawned();
    if (vfx) vfx->stop(true);
    splitCount_ = BOSS_SPLIT_COUNT;
}

void EnemySlimeBoss::modifyIncomingDamage(DamageData& damageData) {
    Enemy::modifyIncomingDamage(damageData);
    // Each hit starts the recovery anew, and updatePerFrame stops the effect once RECOVER_SECONDS
    // have passed since the last heal time.
    startHealing(RECOVER_PERCENT, RECOVER_SECONDS);
    if (vfx) vfx->play();
}

void EnemySlimeBoss::updatePerFrame() {
    Enemy::updatePerFrame();
    if (vfx && clockNow() > lastHealedTime_ + RECOVER_SECONDS) vfx->stop();
}

// ---- treant ----

void EnemyTreant::onSpawned() {
    Enemy::onSpawned();
    if (vfx) vfx->stop(true);
    hasHealed_ = false;
}

void EnemyTreant::modifyIncomingDamage(DamageData& damageData) {
    // Read before the base handles the hit, so the decision rests on the health the treant had
    // going in. The flag allows one heal per life.
    const float before = hpPercent();
    Enemy::modifyIncomingDamage(damageData);
    if (!hasHealed_ && before < HEAL_HP_THRESHOLD) {
        startHealing(HEAL_PERCENT, HEAL_DURATION);
        healStartTime_ = clockNow();
        if (vfx) vfx->play();
        hasHealed_ = true;
    }
}

void EnemyTreant::updatePerFrame() {
    Enemy::updatePerFrame();
    if (hasHealed_ && vfx && clockNow() > healStartTime_ + HEAL_DURATION) vfx->stop();
}

void EnemyTreant::die() {
    // Replaces a heal that may still be running with an empty one before the death is handled.
    startHealing(0, 0);
    Enemy::die();
}

// ---- several strikes ----

void EnemyMultiInstanceAttack::attack() {
    Enemy::attack();
    instanceIndex_ = 0;
    instanceTime_ = clockNow();
}

void EnemyMultiInstanceAttack::updatePerFrame() {
    Enemy::updatePerFrame();
    // Zero marks that no series is running.
    if (instanceTime_ <= 0) return;
    // No interval left (none authored): no extra strikes.
    if (instanceIndex_ >= static_cast<int32_t>(listInstanceAttackInterval.size())) {
        instanceTime_ = 0;
        return;
    }
    const float t = clockNow();
    if (t > instanceTime_ + listInstanceAttackInterval[static_cast<size_t>(instanceIndex_)]) {
        // Calls the base attack, because this class's own would reset the index and the series
        // would never end. A blocked strike is lost, not postponed: the index moves on either way.
        if (!isBlocked()) Enemy::attack();
        ++instanceIndex_;
        // Each interval counts from the frame of the previous strike. With intervals 0.2 and 0.3
        // and an attack at 10, the extras come just after 10.2 and about 0.3 later; then the timer
        // returns to 0.
        instanceTime_ = instanceIndex_ < static_cast<int32_t>(listInstanceAttackInterval.size()) ? t : 0.f;
    }
}

// ---- ranged ----

void EnemyRangedAttack::attack() {
    GameController* c = GameController::instance();
    ObjectPooler* pool = c ? c->getEnemyProjectilePooler(enemyAsset_.id) : nullptr;
    if (!pool) return;
    // Without an emission point the shot leaves from the enemy's own position.
    const engine::Vector3 from = emissionPoint ? emissionPoint->position() : position();
    if (auto* shot = pool->pullCastedObjectNSetPosition<EnemyProjectile>(from, true)) shot->setOwner(this);
}

void EnemyProjectile::setOwner(Enemy* enemy) {
    owner = enemy;
    // A copy of the damage is kept so that a shot still hurts the wall when its owner is gone by
    // the time it lands.
    ownerAttackDamage = enemy ? enemy->attackDamage() : 0;
}

void EnemyProjectile::onEnable() {
    engine::Ref<EnemyProjectile> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->moveStep();
    });
}

// Gives back the subscription taken in onEnable. Without this, a shot switched off and on again
// would move twice per frame.
void EnemyProjectile::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
}

void EnemyProjectile::moveStep() {
    GameController* c = GameController::instance();
    const float dt = c ? c->deltaTime() : 0.f;
    engine::Transform* t = transform();
    t->setPosition(t->position() + engine::Vector3{0, -1, 0} * (SPEED * dt));
}

void EnemyProjectile::onTriggerEnter2D(const engine::Contact2D& contact) {
    // Only the wall counts, and a shot already switched off is ignored, so a further contact
    // cannot deal the damage twice.
    if (!contact.compareTag(GameConfig::TAG_WALL) || !gameObject()->activeInHierarchy()) return;
    const int32_t damage = owner ? owner->attackDamage() : ownerAttackDamage;
    if (Wall* wall = Wall::instance()) wall->takeDamage(damage);
    gameObject()->setActive(false);
}

// ---- icy puppet ----

void EnemyIcyPuppet::onSpawned() {
    Enemy::onSpawned();
    if (shieldObject) {
        shieldObject->setActive(true);
        shieldObject->transform()->setLocalScale({1, 1, 1});
    }
    updateShieldBlockCount(SHIELD_BLOCK_COUNT);
}

bool EnemyIcyPuppet::tryToBlockAttack() {
    // Each blocked attack uses up one block. At zero the attack is let through.
    if (blockAttackCount_ <= 0) return false;
    consumeBlockAttackCount();
    if (engine::GameObject* shield = shieldObject.get()) {
        engine::Transform* t = shield->transform();
        // A punch may still be running from the previous block. Stopping it and restoring scale 1
        // keeps quick hits from building up the size.
        engine::Tween::kill(t);
        t->setLocalScale({1, 1, 1});
        engine::Ref<EnemyIcyPuppet> self(this);
        // Two yoyo loops go out to the punch scale and back. The shield is hidden only afterwards
        // and only when no block is left, so the last block is still seen.
        engine::Tween::scale(t, shieldPunchScale, SHIELD_PUNCH_SECONDS)
            .setLoops(2, engine::LoopType::Yoyo)
            .setEase(engine::Ease::InQuad)
            .onComplete([self] {
                if (self && !self->hasShield() && self->shieldObject) self->shieldObject->setActive(false);
            });
    }
    return true;
}

float EnemyIcyPuppet::getMapSkillEffectFactor(StatusEffectType skillEffect) const {
    return hasShield() ? -1.f : Enemy::getMapSkillEffectFactor(skillEffect);
}

// ---- ghost ----

void EnemyGhost::onSpawned() {
    Enemy::onSpawned();
    // Picks the first sideways direction at random, with even chances; the downward part is the
    // same for both.
    const float side = engine::Random::value() < 0.5f ? 1.f : -1.f;
    moveDirection_ = engine::Vector3{0, -1, 0} + engine::Vector3{side * LATERAL_FACTOR, 0, 0};
}

void EnemyGhost::updatePerFrame() {
    Enemy::updatePerFrame();
    GameController* c = GameController::instance();
    if (!c || !c->spawningPointLeft || !c->spawningPointRight) return;
    const float x = position().x;
    // Turns the ghost inward SIDE_MARGIN before a spawning point. With the left point at -5 and a
    // margin of 0.5, it heads right once x falls below -4.5.
    if (x - SIDE_MARGIN < c->spawningPointLeft->position().x) moveDirection_ = {LATERAL_FACTOR, -1, 0};
    else if (x + SIDE_MARGIN > c->spawningPointRight->position().x) moveDirection_ = {-LATERAL_FACTOR, -1, 0};
}
