/*
 * Fires the main beam through the base class and adds the perk's beams in the same call, while
 * sub-beams are only counted there and released later by onGameplayFrame, one at a time. Upgrades
 * raise counters, and refreshStats turns the pulse counter into the main record's damageTimes.
 * Main and sub-beams use separate records.
 */
#include "Game/Day/SkillDirector/FocusedLaser.h"

#include <algorithm>
#include <cmath>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/FocusedLaserProjectile.h"
#include "Helper/GameplayHelper.h"
#include "engine/core/Random.h"

void FocusedLaserDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    // Separate clones let the buffs change the main beams' record without touching the sub-beams'
    // one. refreshStats comes last because a fresh clone lacks the pulses that upgrades have
    // added.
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
    // Computed from the base record, not added in place, so repeated calls do not stack: after two
    // pulse upgrades the result is base + 30 however often this runs.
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
        // attack() resets the tracked enemy but not nextTarget_, so a reused beam could otherwise
        // swing towards an enemy from its last flight.
        beam->clearNextTarget();
    }
}

void FocusedLaserDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    // Assigned, not added: with a count of 2 and one sub-beam still waiting, a new shot leaves 2,
    // not 3.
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
    // At most one sub-beam leaves per frame, and the gap is measured from the last one released,
    // even if that belonged to an earlier shot.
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
    // The position must be set before attack(), because the beam measures its length and angle
    // from where it stands.
    if (hero && hero->shootingPoint) beam->transform()->setPosition(hero->shootingPoint->position());
    beam->gameObject()->setActive(true);
    beam->setData(this, subProjectileAsset_, nullptr);
    GameController* c = GameController::instance();
    if (Enemy* target = c ? c->getRandomEnemy() : nullptr) {
        beam->attack(target);
    } else {
        // A random value of 1 is pulled just below 1, which keeps the angle under 360 degrees.
        const float degrees = std::min(engine::Random::value(), std::nextafter(1.f, 0.f)) * 360.f;
        beam->attack(GameplayHelper::getDirectionFromBaseAndAngleOffet({1, 0, 0}, degrees));
    }
}
