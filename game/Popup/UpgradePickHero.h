#pragma once
// The day hero as the level-up pick reads it: which skills it may unlock, which upgrades it holds,
// and the taking of a choice. The day hero implements it, so the window reads no mode.
#include <cstdint>
#include <memory>
#include <vector>

#include "Records/SkillAsset/SkillAsset.h"

class UpgradePickHero {
public:
    virtual const std::vector<std::shared_ptr<const SkillAsset>>& listOriginalSkill() const = 0;
    virtual bool hasFullSkillSlot() const = 0;
    virtual bool isSkillUnlocked(const SkillAsset& skill) const = 0;
    virtual bool isUpgradeAssetUpgraded(const SkillUpgradeAsset& upgradeAsset) const = 0;
    virtual bool isListUpgradeAssetUpgraded(const std::vector<int32_t>& listId) const = 0;
    virtual void upgradeSkill(std::shared_ptr<SkillUpgradeAsset> upgradeAsset) = 0;

protected:
    ~UpgradePickHero() = default;
};
