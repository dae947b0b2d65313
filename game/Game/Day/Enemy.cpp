/*
 * Carries one enemy from spawn to death. setData starts a life by resetting its numbers and then
 * calling onSpawned, and enabling the object subscribes updatePerFrame to the controller's frame
 * signal. Each step updates the timed effects first, then moves the enemy, then runs its strikes,
 * burn ticks and healing. Hits, burn ticks and the recoil of a strike share takeDamage, which
 * blocks, dodges, scales and subtracts in that order. Effects live in one mapper per kind with one
 * timer per source, and updateEffectState copies their outcome into the flags and the speed that
 * the frame step reads.
 */
#include "Game/Day/Enemy.h"

#include <algorithm>
#include <cmath>

#include "Game/Shared/FloatDamageDirector.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillRangeDetector.h"
#include "Game/Day/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Records/EnemyDatabase.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/core/Random.h"

namespace {
constexpr int32_t LIGHTNING_HERO_ID = 7;

float sqrLength(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// factor x amount in single precision, cut toward zero.
float truncatedProduct(float factor, int32_t amount) {
    // For example, 0.1 x 45 is 4.5 and gives 4. A product that is infinite or not a number gives
    // 0, and the clamp stays inside the int32_t range because callers cast the result.
    const float v = factor * static_cast<float>(amount);
    if (!std::isfinite(v)) return 0;
    return std::clamp(std::trunc(v), -2.147e9f, 2.147e9f);
}
}  // namespace

// Without a controller the clock and the frame step both read 0, so nothing moves and no timer
// advances.
float Enemy::now() {
    GameController* c = GameController::instance();
    return c ? c->time() : 0.f;
}

float Enemy::frameStep() {
    GameController* c = GameController::instance();
    return c ? c->deltaTime() : 0.f;
}

void Enemy::setData(int32_t enemyId) {
    if (const EnemyAsset* asset = EnemyDatabase::find(enemyId)) {
        setData(*asset);
    } else {
        // An unknown id still starts a full new life, with health and timers reset, on the record
        // already held.
        engine::Log::error("Enemy: no day enemy record with id " + std::to_string(enemyId) + "; it keeps its last one");
        setData(enemyAsset_);
    }
}

void Enemy::setData(const EnemyAsset& asset) {
    enemyAsset_ = asset;
    // The box is twice the range on each side, so it reaches attackRange from its centre: a range
    // of 1.5 gives a 3 by 3 box.
    if (engine::BoxCollider2D* range = colliderAttackRange.get())
        range->setSize({2 * enemyAsset_.attackRange, 2 * enemyAsset_.attackRange});
    const GameController* controller = GameController::instance();
    const StageAsset* stage = controller && controller->hasStage() ? &controller->stageAsset() : nullptr;
    // At least 1, because changeHp divides by maxHp_.
    maxHp_ = std::max(1, GameplayHelper::getEnemyHp(enemyAsset_, stage, GameController::stageId()));
    attackDamage_ = GameplayHelper::getEnemyAttack(enemyAsset_, stage);
    hp_ = maxHp_;
    hpPercent_ = 1;
    if (hpProgressBar) hpProgressBar->setValue(1);
    state_ = EnemyState::None;
    mapSkillInRange_.clear();
    attackInterval_ = enemyAsset_.attackInterval;
    isAttackPending_ = false;
    isHitting_ = false;
    knockbackSpeed_ = 0;
    healingAmountPerSecond_ = 0;
    healingEndTime_ = 0;
    lastHealedTime_ = 0;
    recomputeMovementSpeed();
    onSpawned();
}

void Enemy::onSpawned() {
    speedBuff_ = 0;
    blockAttackCount_ = 0;
    pullForce_ = {};
    pullForceDecay_ = {};
    // The mappers must go before the loop below: updateEffectState then finds no active effect and
    // lowers the flags left from the previous life.
    mapStatusEffect_.clear();
    if (enemyModel) {
        enemyModel->setFreeze(false);
        enemyModel->setMovementTimeScale(1);
        enemyModel->setHitting(false);
    }
    for (auto& [kind, marker] : mapSkillEffectMarker)
        if (marker) marker->setActive(false);
    for (StatusEffectType kind : ALL_STATUS_EFFECT_TYPES) updateEffectState(kind);
}

void Enemy::onEnable() {
    // The callback tests this Ref before each step instead of relying on a bare pointer. The token
    // is kept so that onDisable can unsubscribe; 0 means there is no subscription.
    engine::Ref<Enemy> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->updatePerFrame();
    });
}

void Enemy::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
}

void Enemy::recomputeMovementSpeed() {
    const float slow = getEffectValue(StatusEffectType::Slow);
    // Slow and buff are added before scaling: speed 2 with a slow of 0.3 and a buff of 0.2 gives 2
    // x 0.9 = 1.8. The floor of 0 keeps a slow above 1 from turning the walk backwards.
    currentMovementSpeed_ = std::max(0.f, enemyAsset_.movementSpeed * (1 - slow + speedBuff_));
}

void Enemy::addSpeedBuff(float speedBuffAmount) {
    // Buffs add up, so passing the negative of an earlier amount takes it back.
    speedBuff_ += speedBuffAmount;
    recomputeMovementSpeed();
    if (enemyModel) enemyModel->setMovementTimeScale(1 + speedBuff_);
}

// A kind missing from the record counts as 0, which leaves a duration unchanged. A factor of -1
// makes the enemy immune, since effectiveDuration then yields 0.
float Enemy::getMapSkillEffectFactor(StatusEffectType skillEffect) const {
    const auto it = enemyAsset_.mapSkillEffectFactor.find(skillEffect);
    return it == enemyAsset_.mapSkillEffectFactor.end() ? 0.f : it->second;
}

float Enemy::getSkillDmgResistanceFactor(SkillClass skillClass) const {
    const auto it = enemyAsset_.mapSkillDmgResistanceFactor.find(skillClass);
    return it == enemyAsset_.mapSkillDmgResistanceFactor.end() ? 0.f : it->second;
}

void Enemy::changeHp(int32_t amount) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp. hp_ itself may fall
    // below 0: 10 with -25 becomes -15, while the bar's share stops at 0.
    hp_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(hp_) + amount, INT32_MIN, INT32_MAX));
    hpPercent_ = std::clamp(static_cast<float>(hp_) / static_cast<float>(maxHp_), 0.f, 1.f);
    if (hpProgressBar) hpProgressBar->setValue(hpPercent_);
}

void Enemy::updatePerFrame() {
    // Effects step first, so one that ends here has already refreshed its flag through the
    // deactivate callback when isBlocked() is read below. Nothing called from this loop may clear
    // mapStatusEffect_, which is being iterated.
    for (auto& [kind, mapper] : mapStatusEffect_)
        for (const auto& entry : mapper->map()) entry.second->onFrame();

    const float dt = frameStep();
    const float t = now();
    const bool blocked = isWallInRange_ || isBlocked();
    // Being blocked or at the wall stops only the enemy's own walk; knockback and pull still move
    // it. With a pullForceFactor of 1, knockback 3 against a walk of 1 gives -2, a net move back
    // up.
    float speed = -knockbackSpeed_ * enemyAsset_.pullForceFactor;
    if (!blocked) {
        speed += currentMovementSpeed_;
        // The animation starts only on the change into Move, so it is not restarted every frame.
        if (state_ != EnemyState::Move) {
            state_ = EnemyState::Move;
            if (enemyModel) enemyModel->playAnimMove();
        }
    }
    engine::Transform* tr = transform();
    tr->setPosition(tr->position() + (getMoveDirection() * speed + pullForce_ * enemyAsset_.pullForceFactor) * dt);
    // Knockback fades linearly: a speed of 2 is gone after 0.4 seconds.
    if (knockbackSpeed_ > 0) knockbackSpeed_ = std::max(0.f, knockbackSpeed_ - KNOCKBACK_DECAY * dt);
    // The decay is the negative of the pull as it was set, so any pull fades over about one
    // second: a pull of 4 loses 4 per second and is cut once its length is near 0.14.
    if (sqrLength(pullForce_) > PULL_FADE_SQR) pullForce_ = pullForce_ + pullForceDecay_ * dt;
    else pullForce_ = {};

    if (isHitting_ && t - hitTime_ > HIT_TINT_SECONDS) {
        isHitting_ = false;
        if (enemyModel) enemyModel->setHitting(false);
    }
    // A strike has two steps: the swing starts here and the blow lands attackDelay later, both
    // timed from lastAttackTime_. With an interval of 2 and a delay of 0.5, a swing at 10 lands
    // just after 10.5 and the next starts just after 12.
    if (isWallInRange_ && !isBlocked() && attackInterval_ < t - lastAttackTime_) {
        isAttackPending_ = true;
        lastAttackTime_ = t;
        state_ = EnemyState::Attack;
        if (enemyModel) enemyModel->playAnimAttack();
    }
    // Each tick takes a share of maximum health: 0.05 of 250 is 12.5, cut to 12. The tick time
    // outlasts the effect, so igniting again within a second of the last tick waits out the
    // remainder, and otherwise the tick comes at once.
    if (isIgnited_ && t - lastIgniteTickTime_ >= TICK_SECONDS) {
        takeDamage(DamageData::make(static_cast<int32_t>(truncatedProduct(getEffectValue(StatusEffectType::Ignite), maxHp_)),
                                    false, HeroSkillId::None, SkillClass::None, false));
        lastIgniteTickTime_ = t;
    }
    if (isFrostbite_ && t - lastFrostbiteTickTime_ >= TICK_SECONDS) {
        takeDamage(DamageData::make(static_cast<int32_t>(truncatedProduct(getEffectValue(StatusEffectType::Frostbite), maxHp_)),
                                    false, HeroSkillId::None, SkillClass::None, false));
        lastFrostbiteTickTime_ = t;
    }
    if (isAttackPending_ && enemyAsset_.attackDelay < t - lastAttackTime_) {
        // The flag drops before the block check, so an enemy that is stunned, frozen or paralyzed
        // at this moment loses the blow instead of landing it later.
        isAttackPending_ = false;
        if (!isBlocked()) attack();
    }
    onHealingFrame();
}

void Enemy::onHealingFrame() {
    const float t = now();
    // The health check matters because a burn tick or recoil earlier in the same frame may have
    // killed the enemy, and a heal must not raise it again.
    if (hp_ > 0 && t < healingEndTime_ && t - lastHealedTime_ >= TICK_SECONDS) {
        lastHealedTime_ = t;
        changeHp(healingAmountPerSecond_);
        if (FloatDamageDirector* d = FloatDamageDirector::instance()) d->showValueHeal(position(), healingAmountPerSecond_);
    }
}

void Enemy::attack() {
    Wall* wall = Wall::instance();
    if (wall && wall->ignoreDamageInstanceCount() > 0) {
        // The recoil is a tenth of the attack, so 45 costs 4 health. It goes through takeDamage,
        // where a block charge can absorb it.
        takeDamage(DamageData::make(static_cast<int32_t>(truncatedProduct(THORN_SHARE, attackDamage_)), false,
                                    HeroSkillId::None, SkillClass::None, false));
    }
    if (wall) wall->takeDamage(attackDamage_);
}

bool Enemy::tryToBlockAttack() {
    if (blockAttackCount_ > 0) {
        --blockAttackCount_;
        return true;
    }
    return false;
}

void Enemy::startHealing(float percent, float duration) {
    // A heal without a duration heals nothing (and ends a running one); it never divides by 0.
    if (!(duration > 0)) {
        healingAmountPerSecond_ = 0;
    } else {
        // percent is the share of maximum health given over the whole duration: 0.5 of 1000 over 5
        // seconds with ReduceHealing at 0.25 is 0.75 x 500 / 5 = 75 per tick.
        const double amount = (1.0 - getEffectValue(StatusEffectType::ReduceHealing)) * percent * maxHp_ / duration;
        healingAmountPerSecond_ =
            std::isfinite(amount) ? static_cast<int32_t>(std::clamp(std::floor(amount), -2147483648.0, 2147483647.0)) : 0;
    }
    // Zero makes the first tick due on the next healing step, once the clock has passed one
    // second, instead of waiting on an earlier heal's rhythm.
    lastHealedTime_ = 0;
    healingEndTime_ = now() + std::max(0.f, duration);
}

void Enemy::die() {
    if (GameController* c = GameController::instance()) c->onEnemyDie(this);
}

void Enemy::modifyIncomingDamage(DamageData& damageData) {
    // A resistance below -1 never turns a hit into a heal.
    const float factor =
        std::max(0.f, getEffectValue(StatusEffectType::DmgTaken) + 1 + getSkillDmgResistanceFactor(damageData.skillClass));
    // The terms add up rather than multiply: DmgTaken 0.5 and a resistance entry of -0.25 give
    // 1.25, so a hit of 40 becomes 50. The result is written back because takeDamage subtracts,
    // logs and shows it.
    damageData.damage = static_cast<int32_t>(truncatedProduct(factor, damageData.damage));
    if (damageData.skillClass == SkillClass::Lightning && HeroHelper::currentPlayerId() == LIGHTNING_HERO_ID) {
        const GemBuffOutgame gem = GameplayHelper::gemBuffOutgame();
        applyEffect(EffectLinker::make(StatusEffectType::ReduceHealing, EffectSourceSkill::EnemyTreant), gem.reduceHealingValue(),
                    gem.reduceHealingDuration());
    }
}

void Enemy::takeDamage(DamageData damageData) {
    GameController* c = GameController::instance();
    // The block test stands last so that a charge is not spent when the wall is broken or the
    // enemy is already dead.
    if ((c && c->isWallBroken()) || hp_ < 1 || tryToBlockAttack()) return;
    if (damageData.isActiveSkill && engine::Random::value() < enemyAsset_.dodgePercent) {
        if (FloatDamageDirector* d = FloatDamageDirector::instance()) d->showDamageMissed(position());
        return;
    }
    modifyIncomingDamage(damageData);
    changeHp(-damageData.damage);
    if (Hero* hero = Hero::instance()) hero->logSkillTotalDamage(damageData.skillId, damageData.damage);
    // Read before die() hands the enemy to the controller, so the damage number appears where the
    // hit landed whatever happens to the object there.
    const engine::Vector3 at = position();
    if (hp_ <= 0) {
        if (enemyModel) enemyModel->leaveDyingFigure();
        die();
    } else {
        hitTime_ = now();
        isHitting_ = true;
        if (enemyModel) enemyModel->setHitting(true);
    }
    if (FloatDamageDirector* d = FloatDamageDirector::instance()) d->show(at, damageData);
}

// Creates the mapper and the source's timer on first use. The map holds mappers by pointer, so the
// returned reference survives later insertions, until onSpawned clears the map.
SkillEffectSingleMapper<EffectSourceSkill>& Enemy::prepareEffect(EffectLinker link) {
    auto it = mapStatusEffect_.find(link.effect);
    if (it == mapStatusEffect_.end()) {
        auto mapper = std::make_unique<SkillEffectSingleMapper<EffectSourceSkill>>();
        // Activation only shows the marker; the flag is set by the updateEffectState call that
        // follows in applyEffect. Deactivation has no such caller, so its callback refreshes the
        // flag itself.
        const StatusEffectType kind = link.effect;
        // The mapper lives in this enemy's map, so the enemy outlives every call it makes.
        mapper->setOnActivateCallback([this, kind] { setEffectMarker(kind, true); });
        mapper->setOnDeactivateCallback([this, kind] {
            updateEffectState(kind);
            setEffectMarker(kind, false);
        });
        it = mapStatusEffect_.emplace(kind, std::move(mapper)).first;
    }
    auto& mapper = *it->second;
    if (!mapper.hasSkillEffectSingle(link.skillId)) {
        SkillEffectSingle effect(GameController::timeGetter(), GameController::deltaTimeGetter());
        effect.setEnabled(true);
        mapper.addEffect(link.skillId, std::move(effect));
    }
    return mapper;
}

float Enemy::effectiveDuration(StatusEffectType effect, float duration) const {
    // The helper changes the local copy in place, and the enemy's own factor then scales it: 3
    // seconds with a factor of 0.5 last 4.5.
    GameplayHelper::applyDebuffDurationFromGem(duration);
    return duration * (1 + getMapSkillEffectFactor(effect));
}

void Enemy::applyEffect(EffectLinker link, float valuePercent, float duration) {
    auto& mapper = prepareEffect(link);
    const float d = effectiveDuration(link.effect, duration);
    // An effect that lasts no time (an immune kind) is not applied at all.
    if (!(d > 0)) return;
    mapper.activateSkillValidatedLonger(link.skillId, valuePercent, GameController::getTimeWithOffset(d));
    // Must follow the activation, since it reads the mapper's new state.
    updateEffectState(link.effect);
}

void Enemy::applyEffectStackedValue(EffectLinker link, float valuePercent, float duration) {
    auto& mapper = prepareEffect(link);
    const float d = effectiveDuration(link.effect, duration);
    if (!(d > 0)) return;
    mapper.activateSkillStackedValue(link.skillId, valuePercent, GameController::getTimeWithOffset(d));
    updateEffectState(link.effect);
}

float Enemy::getEffectValue(StatusEffectType effect) const {
    const auto it = mapStatusEffect_.find(effect);
    return it == mapStatusEffect_.end() ? 0.f : it->second->getEffectValue();
}

int32_t Enemy::getEffectLayerStacked(StatusEffectType effect) const {
    const auto it = mapStatusEffect_.find(effect);
    return it == mapStatusEffect_.end() ? 0 : it->second->layerStacked();
}

bool Enemy::isInSkillRange(HeroSkillId skillId) const {
    const auto it = mapSkillInRange_.find(skillId);
    return it != mapSkillInRange_.end() && it->second;
}

void Enemy::updateEffectState(StatusEffectType effect) {
    const auto active = [this, effect] {
        const auto it = mapStatusEffect_.find(effect);
        return it != mapStatusEffect_.end() && it->second->isActivating();
    };
    switch (effect) {
        // Slow has no flag; its strength goes straight into the walking speed. Kinds that reach
        // the default are not cached here, and DmgTaken and ReduceHealing are looked up when a hit
        // or heal is computed.
        case StatusEffectType::Slow: recomputeMovementSpeed(); break;
        case StatusEffectType::Stun: isStunned_ = active(); break;
        case StatusEffectType::Ignite: isIgnited_ = active(); break;
        case StatusEffectType::Frozen: isFrozen_ = active(); break;
        case StatusEffectType::Paralyze: isParalyzed_ = active(); break;
        case StatusEffectType::Frostbite: isFrostbite_ = active(); break;
        default: break;
    }
}

void Enemy::setEffectMarker(StatusEffectType effect, bool active) {
    const auto it = mapSkillEffectMarker.find(effect);
    if (it != mapSkillEffectMarker.end() && it->second) it->second->setActive(active);
    if (enemyModel && (effect == StatusEffectType::Stun || effect == StatusEffectType::Frozen ||
                       effect == StatusEffectType::Paralyze))
        enemyModel->setFreeze(active);
}

void Enemy::onAttackRangeEnter(const engine::Contact2D& contact) {
    if (!contact.compareTag(GameConfig::TAG_WALL)) return;
    isWallInRange_ = true;
    if (enemyModel) enemyModel->playAnimIdle();
    // Backdates the last strike so the first comes sooner: with an interval of 2 it counts as 0.6
    // seconds ago, and the swing starts after 1.4.
    lastAttackTime_ = now() - FIRST_STRIKE_SHARE * attackInterval_;
}

void Enemy::onAttackRangeExit(const engine::Contact2D& contact) {
    if (contact.compareTag(GameConfig::TAG_WALL)) isWallInRange_ = false;
}

void Enemy::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.compareTag(TAG_SKILL_RANGE)) {
        if (auto* detector = contact.getComponent<SkillRangeDetector>()) mapSkillInRange_[detector->skillId] = true;
    } else if (contact.compareTag(TAG_NEAR_WALL)) {
        isNearWall_ = true;
        if (GameController* c = GameController::instance()) c->addToListNearby(this);
    }
}

void Enemy::onTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.compareTag(TAG_NEAR_WALL)) {
        isNearWall_ = false;
        if (GameController* c = GameController::instance()) c->removeFromListNearby(this);
    }
}
