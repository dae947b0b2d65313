#pragma once
// One choice offered at a day-mode level-up: what it adds to its skill, which upgrades must have
// been taken first in the run, and the magic-book level of the skill that unlocks it. Upgrades are
// shared records (a skill's clones point at the same ones), and events refer to them by Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

class SkillUpgradeAsset : public engine::Object {
public:
    int32_t id = 0;
    std::string displayName;  // localisation term
    std::string description;  // localisation term
    std::string sprite;
    float damageBuff = 0;
    int32_t extraReleaseCount = 0;
    float cooldownBuff = 0;  // negative shortens
    int32_t penetration = 0;
    float rangeBuff = 0;
    float explosionDamageBuff = 0;
    float movementSpeedBuff = 0;
    std::vector<int32_t> upgradeDependency;  // all taken in the run before this one is offered
    int32_t enhancementDependency = 0;       // authored; nothing reads it
    int32_t unlockingLevel = 0;              // magic-book level of the skill that unlocks it
};

using SkillUpgradeList = std::vector<std::shared_ptr<SkillUpgradeAsset>>;

void from_json(const nlohmann::json& j, SkillUpgradeAsset& upgrade);
