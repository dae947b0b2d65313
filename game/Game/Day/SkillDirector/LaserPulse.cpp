/*
 * Fires the main beam through the base class and follows it with a timed burst of sub-pulses.
 * attack loads subProjectileLeft_, and onGameplayFrame then releases the sub-pulses one by one.
 * The two kinds use separate assets: the pulse count worked out in refreshStats goes to the main
 * one, so sub-pulses keep their fixed count.
 */
#include "Game/Day/SkillDirector/LaserPulse.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/LaserPulseProjecttile.h"
#include "Helper/GameplayHelper.h"
#include "engine/core/Random.h"

void LaserPulseDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    subProjectileAsset_ = std::dynamic_pointer_cast<LaserPulseAsset>(skillAsset->clone());
    // Null when the record is not a LaserPulseAsset; onGameplayFrame then releases no sub-pulses.
    if (subProjectileAsset_) {
        subProjectileAsset_->damageTimes = SUB_DAMAGE_TIMES;
        subProjectileAsset_->damageInterval = SUB_DAMAGE_INTERVAL;
        subProjectileAsset_->releaseInterval = SUB_RELEASE_INTERVAL;
    }
    refreshStats();
}

std::shared_ptr<SkillAsset> LaserPulseDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<LaserPulseAsset>(original);
}

void LaserPulseDirector::refreshStats() {
    SkillDirector::refreshStats();
    auto* record = dynamic_cast<LaserPulseAsset*>(projectileAsset_.get());
    const auto* base = dynamic_cast<const LaserPulseAsset*>(baseSkillAsset_.get());
    // Starts from the base record each time, so calls do not compound. A base of 4 with one
    // doubling and one extra-pulse upgrade gives 4 * (1 + 1) + 5 = 13: the flat bonus is not
    // doubled, and a second doubling would make three times the base, not four.
    if (record && base) record->damageTimes = base->damageTimes * (1 + damageTimesBuff_) + damageTimesInstanceBuff_;
}

void LaserPulseDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_DOUBLE_PULSES:
            damageTimesBuff_ += 1;
            refreshStats();
            break;
        case UPGRADE_MORE_PULSES_A:
        case UPGRADE_MORE_PULSES_B:
            damageTimesInstanceBuff_ += 5;
            refreshStats();
            break;
        case UPGRADE_SLOW:
            slowLaserPulseBuff_ += 0.8f;
            refreshStats();
            break;
        case UPGRADE_WIDE: sizeBuff_ += 1.5f; break;
        case UPGRADE_SUB_PULSES: projectileData_->subPulseCount += 8; break;
        case UPGRADE_DAMAGE_TAKEN:
            damageTakenBoostPercent_ = 0.25f;
            damageTakenBoostDuration_ = 5;
            break;
        default: break;
    }
}

void LaserPulseDirector::onGameplayFrame() {
    if (!isUnlocked_) return;
    SkillDirector::onGameplayFrame();
    const float now = currentTime();
    // At most one sub-pulse leaves per frame, and a late frame is not made up for, so eight of
    // them need more than 7 * 0.2 = 1.4 from first to last.
    if (subProjectileLeft_ > 0 && subProjectileAsset_ && now - lastSubProjectileTime_ > subProjectileAsset_->releaseInterval) {
        releaseSubPulse();
        --subProjectileLeft_;
        lastSubProjectileTime_ = now;
    }
}

void LaserPulseDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    // Replaces what was left of the previous burst instead of adding to it: a shot with 3 still to
    // go starts again at 8.
    subProjectileLeft_ = projectileData_->subPulseCount;
}

void LaserPulseDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    SkillDirector::placeProjectile(projectile, enemy);
    const float scale = 1 + sizeBuff_;
    // Set outright, so a reused beam does not keep growing; one wide upgrade gives 2.5 times the
    // size.
    if (projectile) projectile->transform()->setLocalScale({scale, scale, scale});
}

void LaserPulseDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* beam = dynamic_cast<LaserPulseProjecttile*>(projectile)) beam->projectileData = projectileData_;
}

void LaserPulseDirector::releaseSubPulse() {
    ObjectPooler* pool = subLaserPulsePooler.get();
    SkillProjectile* sub = pool ? pool->pullCastedObject<SkillProjectile>(false) : nullptr;
    if (!sub) return;
    Hero* hero = Hero::instance();
    if (hero && hero->shootingPoint) sub->transform()->setPosition(hero->shootingPoint->position());
    // Activated only once it is placed, and given its asset before attack, which reads the
    // lifetime and pulse count from it.
    sub->gameObject()->setActive(true);
    sub->setData(instance(), subProjectileAsset_, nullptr);
    GameController* c = GameController::instance();
    if (Enemy* target = c ? c->getRandomEnemy() : nullptr) {
        sub->attack(target);
    } else {
        const float degrees = static_cast<float>(engine::Random::range(-SUB_SPREAD_DEGREES, SUB_SPREAD_DEGREES));
        sub->attack(GameplayHelper::getDirectionFromBaseAndAngleOffet({0, 1, 0}, degrees));
    }
}
