/*
 * Keeps the ice bolt's upgrade totals and turns them into two shared data records, one for main
 * bolts and one for shards. applyUpgrade changes a total or writes a record directly, and
 * refreshStats works the derived values out again. prepareProjectile hands a main bolt the shared
 * record itself, so upgrades also reach bolts already in flight.
 */
#include "Game/Day/SkillDirector/IceBolt.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/IceBoltProjectile.h"
#include "Helper/GameplayHelper.h"

void IceBoltDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    // A separate clone, so zeroing its range and setting its damage leave the main bolts' asset
    // alone.
    subProjectileAsset_ = skillAsset->clone();
    subProjectileAsset_->damageRange = 0;  // shards never burst
    refreshStats();
}

std::shared_ptr<SkillAsset> IceBoltDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<IceBoltAsset>(original);
}

void IceBoltDirector::refreshStats() {
    SkillDirector::refreshStats();
    if (!baseSkillAsset_) return;
    // The shards take their own bonus only: the main bolts' damage buffs never reach them.
    if (subProjectileAsset_) subProjectileAsset_->damage = baseSkillAsset_->damage * (1 + subProjectileDamageBuff_);
    // Worked out from the constant each time, so repeated calls do not compound: one knockback
    // upgrade gives 0.5 * (1 + 2) = 1.5, two give 2.5.
    fixedProjectileData_->knockbackSpeed = BASE_KNOCKBACK_SPEED * (1 + knockbackBuff_);
    // Must follow the line above, whose fresh value the shards copy once the trigonal upgrade is
    // held.
    fixedSubProjectileData_->knockbackSpeed = hasTrigonalEffect_ ? fixedProjectileData_->knockbackSpeed : BASE_KNOCKBACK_SPEED;
    // 0.3 by default, 2.3 after one long-freeze upgrade.
    fixedProjectileData_->freezeDuration = static_cast<float>(extraFreezeDuration_) + BASE_FREEZE_DURATION;
}

void IceBoltDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_LONG_FREEZE:
            extraFreezeDuration_ += LONG_FREEZE_SECONDS;
            refreshStats();
            break;
        case UPGRADE_SHATTER: fixedProjectileData_->subProjectileCount += SHATTER_COUNT; break;
        case UPGRADE_KNOCKBACK:
            knockbackBuff_ += KNOCKBACK_BUFF;
            refreshStats();
            break;
        case UPGRADE_SHARD_DAMAGE:
            subProjectileDamageBuff_ += SHARD_DAMAGE_BUFF;
            refreshStats();
            break;
        // Assigned, not added: a second pick would not lengthen it.
        case UPGRADE_FROSTBITE: fixedProjectileData_->frostbiteDuration = FROSTBITE_SECONDS; break;
        case UPGRADE_SHARD_FROSTBITE: fixedSubProjectileData_->frostbiteDuration = FROSTBITE_SECONDS; break;
        case UPGRADE_TRIGONAL:
            // The shards take the main bolts' effects as they stand now; only the knockback keeps
            // following them (refreshStats), and shards never shatter again.
            hasTrigonalEffect_ = true;
            fixedSubProjectileData_->knockbackSpeed = fixedProjectileData_->knockbackSpeed;
            fixedSubProjectileData_->frostbiteDuration = fixedProjectileData_->frostbiteDuration;
            fixedSubProjectileData_->freezeDuration = fixedProjectileData_->freezeDuration;
            fixedSubProjectileData_->subProjectileCount = 0;
            break;
        case UPGRADE_FAN: ++extraProjectileCount_; break;
        default: break;
    }
}

void IceBoltDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* bolt = dynamic_cast<IceBoltProjectile*>(projectile)) {
        bolt->projectileData = fixedProjectileData_;
        // Pooled bolts are reused, so both flags are reset; otherwise a bolt that had shattered
        // once could not do so again.
        bolt->isSubProjectile = false;
        bolt->hasSplit = false;
    }
}

void IceBoltDirector::attack(Enemy* enemy) {
    ObjectPooler* pool = projectilePooler.get();
    if (!pool) return;
    Hero* hero = Hero::instance();
    const engine::Vector3 from = hero && hero->shootingPoint ? hero->shootingPoint->position() : transform()->position();
    SkillProjectile* first = pool->pullCastedObjectNSetPosition<SkillProjectile>(from, true);
    if (!first) return;
    launchProjectile(first, enemy);
    // Read after the launch, so that the fan turns around the first bolt's actual aim. With two
    // fan upgrades a shot is three bolts.
    const engine::Vector3 base = first->movementDirectionNormalized();
    for (int32_t i = 0; i < extraProjectileCount_; ++i) {
        SkillProjectile* extra = pullProjectile();
        placeProjectile(extra, enemy);
        launchProjectileInDirection(extra, GameplayHelper::getDirectionFromBaseAndAngleOffet(base, skillFanAngle(i)));
    }
}
