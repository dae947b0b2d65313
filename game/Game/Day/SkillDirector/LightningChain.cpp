/*
 * Keeps the chain's upgrade totals and works out the jump count and paralysis duration from them.
 * setData makes the clones first, then refreshStats fills in the derived values; applyUpgrade ends
 * with the same refresh. Main bolts share projectileData_ with the director.
 */
#include "Game/Day/SkillDirector/LightningChain.h"

#include "Game/Day/SkillDirector/LightningChainProjectile.h"

void LightningChainDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    // Its own clone, so the jump count and burst range written to the main record stay off the
    // sub-bolts.
    subProjectileAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> LightningChainDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<LightningChainAsset>(original);
}

int32_t LightningChainDirector::ejectionsTimes() const {
    const auto* record = dynamic_cast<const LightningChainAsset*>(projectileAsset_.get());
    return record ? record->ejectionsTimes : 0;
}

void LightningChainDirector::refreshStats() {
    SkillDirector::refreshStats();
    // Two paralysis upgrades with no percentage buff give 0.5 * 1 + 2 = 2.5.
    paralyzedEffectDuration_ = BASE_PARALYZE_EFFECT * (1 + paralyzesBuff_) + static_cast<float>(paralyzesBuffDuration_);
    // Overwrites the count the record came with: 3 jumps, 5 after one jump upgrade and 9 after all
    // three.
    if (auto* record = dynamic_cast<LightningChainAsset*>(projectileAsset_.get()))
        record->ejectionsTimes = BASE_EJECTIONS + projectileData_->extraEjections;
}

void LightningChainDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_BURST:
            // On the buffed record itself: it adds up over picks and opens the bolt's burst.
            if (projectileAsset_) projectileAsset_->damageRange += BURST_RANGE_STEP;
            break;
        case UPGRADE_JUMPS_A:
        case UPGRADE_JUMPS_B:
        case UPGRADE_JUMPS_C: projectileData_->extraEjections += EXTRA_JUMPS; break;
        case UPGRADE_LONG_PARALYZE: ++paralyzesBuffDuration_; break;
        case UPGRADE_WIDE_PARALYZE:
            ++paralyzesBuffDuration_;
            sumRangeBuff_ += WIDE_RANGE_BUFF;
            break;
        default: break;
    }
    // Must stay after the switch, so that the new totals count at once.
    refreshStats();
}

void LightningChainDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* bolt = dynamic_cast<LightningChainProjectile*>(projectile)) bolt->projectileData = projectileData_;
}
