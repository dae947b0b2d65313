/*
 * Fires a hero skill and keeps its numbers. A gameplay frame checks the cooldown first and the
 * pending extra releases second, and attack() takes a shot through pull, place, prepare and
 * launch. Upgrade events add to running sums, from which refreshStats rewrites the working records
 * that projectiles share. Hits come back to applyGemBuff to become a DamageData. The base class
 * leaves projectileAsset_ empty, so nothing fires until a derived class fills it and setUnlocked
 * has been called.
 */
#include "Game/Day/SkillDirector/SkillDirector.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/core/Random.h"

float SkillDirector::currentTime() const {
    GameController* c = GameController::instance();
    return c ? c->time() : 0.f;
}

void SkillDirector::onEnable() {
    engine::Ref<SkillDirector> self(this);
    frameToken_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onGameplayFrame();
    });
    EventRegister::StartEventListener<UpgradeSkillEvent>(this);
}

void SkillDirector::onDisable() {
    if (frameToken_) GameController::onGameplayFrame().remove(frameToken_);
    frameToken_ = 0;
    EventRegister::StopEventListener<UpgradeSkillEvent>(this);
}

void SkillDirector::setData(std::shared_ptr<SkillAsset> skillAsset) { baseSkillAsset_ = std::move(skillAsset); }

std::shared_ptr<SkillAsset> SkillDirector::getCastedAsset(const SkillAsset&) const { return nullptr; }

std::shared_ptr<SkillAsset> SkillDirector::applyOutterBuffToSkillAsset(const SkillAsset& originalSkill) const {
    // The base getCastedAsset yields none, so a derived class has to override it to get a run
    // record at all.
    std::shared_ptr<SkillAsset> copy = getCastedAsset(originalSkill);
    if (!copy) return nullptr;
    for (SkillStatType stat : originalSkill.listEnhancementStat) {
        const int32_t n = static_cast<int32_t>(stat);
        if (n < 1 || n > 6) continue;
        // Values are computed from the original, so a stat already written to the copy does not
        // feed into the next one.
        const float value = MagicBookHelper::getStatValue(originalSkill, stat, -1).total();
        switch (stat) {
            case SkillStatType::Damage:
            // Both stats write the same field; when both are listed, the later one stands.
            case SkillStatType::DamageOverTime: copy->damage = value; break;
            case SkillStatType::Cooldown: copy->cooldown = value; break;
            case SkillStatType::Penetration:
                // Converting a float outside the int32_t range is undefined, so the value is
                // clamped first; NaN and infinities become 0.
                copy->penetration = std::isfinite(value) ? static_cast<int32_t>(std::clamp(value, -2.1e9f, 2.1e9f)) : 0;
                break;
            case SkillStatType::RangeDamage: copy->rangeDamage = value; break;
            case SkillStatType::DamageRange: copy->damageRange = value; break;
            default: break;
        }
    }
    return copy;
}

void SkillDirector::addToTotalDamage(int32_t damage) {
    // The sum is made in 64 bits and saturates: 2147483000 + 1000 stays at 2147483647 instead of
    // wrapping negative.
    totalDamage_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(totalDamage_) + damage, INT32_MIN, INT32_MAX));
}

float SkillDirector::getCooldownProgress() const {
    const float cooldown = projectileAsset_ ? projectileAsset_->cooldown : 0.f;
    // A skill without a cooldown is always ready.
    if (!(cooldown > 0)) return 0;
    // With a 4 s cooldown, 1 s after the shot p is 0.25 and the result is 0.75.
    const float p = (currentTime() - attackingData_.lastAttackTime) / cooldown;
    // A last attack time later than the clock counts as a shot just fired.
    if (p < 0) return 1;
    return 1 - std::min(p, 1.f);
}

void SkillDirector::onGameplayFrame() {
    if (!isUnlocked_ || !projectileAsset_) return;
    GameController* controller = GameController::instance();
    if (!controller) return;
    const float now = currentTime();
    // The cooldown restarts only when a target is in range; otherwise the skill stays ready and
    // tries again on the next frame.
    if (now - attackingData_.lastAttackTime > projectileAsset_->cooldown) {
        Enemy* target = controller->getEnemyTargetForProjectile(0);
        if (target && target->isInSkillRange(skillId())) {
            attackingData_.lastAttackTime = now;
            attackingData_.lastReleaseTime = now;
            // Assigned, not added: releases still pending from the previous shot are dropped.
            attackingData_.remainingReleaseCount = sumExtraReleaseCount_;
            attack(target);
            ++shotCount_;
        }
    }
    if (attackingData_.remainingReleaseCount >= 1 &&
        currentTime() - attackingData_.lastReleaseTime > projectileAsset_->releaseInterval) {
        // The base shot asks for target 0. With 2 extra releases, 2 remaining gives index 1 and 1
        // remaining gives index 2.
        const int32_t index = sumExtraReleaseCount_ - attackingData_.remainingReleaseCount + 1;
        // Without an enemy at that index the release stays pending and is tried again on a later
        // frame.
        if (Enemy* target = controller->getEnemyTargetForProjectile(index)) {
            --attackingData_.remainingReleaseCount;
            attackingData_.lastReleaseTime = currentTime();
            attack(target);
        }
    }
}

void SkillDirector::OnEvent(UpgradeSkillEvent e) {
    const SkillUpgradeAsset* upgrade = e.upgradeAsset.get();
    if (!upgrade || !baseSkillAsset_) return;
    const auto& own = *baseSkillAsset_->listUpgradeAsset;
    // Ownership is decided by object identity, while upgrades of other skills are matched by id
    // below and change the stats without raising the level.
    const bool isOwn = std::any_of(own.begin(), own.end(), [upgrade](const auto& u) { return u.get() == upgrade; });
    if (isOwn) {
        ++upgradedLevel_;
        // The unlocking upgrade counts towards the level and the stats but is left out of the
        // list.
        if (baseSkillAsset_->unlockingSkillAsset.get() != upgrade) listUpgradedAsset_.push_back(e.upgradeAsset);
        applyUpgrade(*upgrade);
    } else if (std::find(listAffectedUpgradeAssetId.begin(), listAffectedUpgradeAssetId.end(), upgrade->id) !=
               listAffectedUpgradeAssetId.end()) {
        applyUpgrade(*upgrade);
    }
}

void SkillDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    sumDamageBuff_ += u.damageBuff;
    // The floor applies to the stored sum, so the excess is lost: -0.7 and -0.4 give -0.9, and a
    // later +0.1 gives -0.8. A 5 s cooldown thus stays at 0.5 s or more.
    sumCooldownBuff_ = std::max(sumCooldownBuff_ + u.cooldownBuff, MIN_COOLDOWN_BUFF);
    sumRangeBuff_ += u.rangeBuff;
    sumExtraReleaseCount_ += u.extraReleaseCount;
    sumExplosionDamageBuff_ += u.explosionDamageBuff;
    sumPenetration_ += u.penetration;
    sumMovementSpeedBuff_ += u.movementSpeedBuff;
    refreshStats();
}

void SkillDirector::refreshStats() {
    if (!baseSkillAsset_ || !projectileAsset_) return;
    const SkillAsset& b = *baseSkillAsset_;
    // Computed from the base record and the sums, so repeated refreshes do not compound: 100
    // damage with buffs 0.2 and 0.3 gives 150, not 156.
    projectileAsset_->damage = b.damage * (1 + sumDamageBuff_);
    projectileAsset_->cooldown = b.cooldown * (1 + sumCooldownBuff_);
    if (explosionAsset_) {
        explosionAsset_->damageRange = b.damageRange * (1 + sumRangeBuff_);
        explosionAsset_->rangeDamage = b.rangeDamage * (1 + sumExplosionDamageBuff_);
    }
    projectileAsset_->penetration = b.penetration + sumPenetration_;
    projectileAsset_->projectileSpeed = b.projectileSpeed * (1 + sumMovementSpeedBuff_);
}

SkillProjectile* SkillDirector::pullProjectile() {
    ObjectPooler* pool = projectilePooler.get();
    return pool ? pool->pullCastedObject<SkillProjectile>(true) : nullptr;
}

void SkillDirector::placeProjectile(SkillProjectile* projectile, Enemy*) {
    Hero* hero = Hero::instance();
    if (projectile && hero && hero->shootingPoint) projectile->transform()->setPosition(hero->shootingPoint->position());
}

void SkillDirector::prepareProjectile(SkillProjectile* projectile) {
    // The records are handed over by shared pointer, so a later refreshStats also changes the
    // damage and speed of projectiles in flight; penetration is copied at this point.
    if (projectile) projectile->setData(this, projectileAsset_, explosionAsset_);
}

void SkillDirector::launchProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile) return;
    prepareProjectile(projectile);
    projectile->attack(enemy);
}

void SkillDirector::launchProjectileInDirection(SkillProjectile* projectile, engine::Vector3 direction) {
    if (!projectile) return;
    prepareProjectile(projectile);
    projectile->attack(direction);
}

void SkillDirector::attack(Enemy* enemy) {
    SkillProjectile* projectile = pullProjectile();
    // Placing comes before launching, because the projectile takes its flight direction from its
    // own position to the enemy's.
    placeProjectile(projectile, enemy);
    launchProjectile(projectile, enemy);
}

DamageData SkillDirector::applyGemBuff(const Enemy& enemy, float baseDamage) const {
    return applyGemBuff(enemy, baseDamage, GameplayHelper::gemBuffIngame());
}

DamageData SkillDirector::applyGemBuff(const Enemy& enemy, float baseDamage, const GemBuffIngame& gem) const {
    float bonus = enemy.hpPercent() > HIGH_HP_SHARE ? gem.enemyHighHpHighDmg : 0.f;
    if (enemy.isBoss()) bonus += gem.dmgBossBoost;
    // The roll is in [0, 1): a draw of exactly 1 counts as just below it.
    const float roll = std::min(engine::Random::value(), std::nextafter(1.f, 0.f));
    const float critChance = gem.critRate + BASE_CRIT_RATE;
    // With the roll kept below 1, a crit chance of 1 or more is certain to crit.
    const bool isCrit = roll < critChance;
    if (isCrit) bonus += gem.critDmg + CRIT_BONUS;
    // A nonzero random gem replaces the usual spread instead of adding to it.
    bonus += gem.randomDmg != 0 ? engine::Random::range(RANDOM_GEM_LOW, gem.randomDmg)
                                : engine::Random::range(SPREAD_LOW, SPREAD_HIGH);
    if (enemy.isNearWall()) bonus += gem.closeRangeDmgBoost;
    if (Wall* wall = Wall::instance(); wall && wall->hpPercent() < LOW_WALL_SHARE) bonus += gem.rampartLowHpHighDmg;
    if (GameController* c = GameController::instance(); c && c->levelNumber() <= FIRST_LEVELS) bonus += gem.first5WaveDmgBoost;
    // The bonuses add up before multiplying: a crit with no crit gem (1.5), a boss boost of 0.25
    // and a spread of 0 turn 100 into 275. The fraction is cut off, not rounded.
    const float damage = std::trunc((1 + bonus) * baseDamage);
    // The limits lie just inside int32_t, keeping the cast defined; a non-finite damage becomes 0.
    const int32_t amount = std::isfinite(damage) ? static_cast<int32_t>(std::clamp(damage, -2.147e9f, 2.147e9f)) : 0;
    return DamageData::make(amount, isCrit, skillId(), baseSkillAsset_ ? baseSkillAsset_->skillClass : SkillClass::None, true);
}
