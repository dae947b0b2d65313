/*
 * Turns upgrades into the net's width, push and paralysis time. applyUpgrade() adds to the buffs,
 * and refreshStats() recalculates the push and paralysis from fixed bases, so refreshing twice
 * changes nothing. Width is applied to each net in placeProjectile().
 */
#include "Game/Day/SkillDirector/EmNet.h"

#include "Game/Day/Enemy.h"

void EmNetDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> EmNetDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<EmNetAsset>(original);
}

void EmNetDirector::refreshStats() {
    SkillDirector::refreshStats();
    paralyzedEffectDuration_ = (paralyzeBuff_ + 1) * BASE_PARALYZE_EFFECT;
    // Buffs add up before scaling: one of each push upgrade gives (0.75 + 1.5 + 1) * 0.1 = 0.325.
    knockbackEffect_ = (knockbackBuff_ + 1) * BASE_KNOCKBACK_EFFECT;
}

void EmNetDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_WIDE: sizeBuff_ += 0.7f; break;
        case UPGRADE_PUSH: knockbackBuff_ += 0.75f; break;
        case UPGRADE_HARD_PUSH: knockbackBuff_ += 1.5f; break;
        // Other ids change none of the values here, so no refresh is needed.
        default: return;
    }
    refreshStats();
}

void EmNetDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    SkillDirector::placeProjectile(projectile, enemy);
    // Wider across its length; the depth axis means nothing to a flat net.
    if (projectile) projectile->transform()->setLocalScale({1 + sizeBuff_, 1, 0});
}
