/*
 * Keeps the tornado skill's stats and launches its sub-tornadoes. setData() clones the skill
 * record twice, once for main tornadoes and once for sub-tornadoes, whose ticks, interval and
 * range are fixed. applyUpgrade() adds to the buffs and refreshStats() turns them into a tick
 * count and a pull force. The radius buff and the major flag are not worked in here: the
 * projectile and its pulling circle read them through instance().
 */
#include "Game/Day/SkillDirector/Tornado.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/TornadoProjectile.h"
#include "Helper/GameplayHelper.h"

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

// Works from the base record, not from the current values, so repeated calls don't compound. The
// tick count is cut to a whole number: 5 base ticks with a buff of 0.3 make 6.5, stored as 6.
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
    // A reused tornado may still have the major scale from its last flight.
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
    // Stops early when the pool yields nothing or no enemy is left. The record is handed over
    // before the attack, because the tick count is read from it.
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
