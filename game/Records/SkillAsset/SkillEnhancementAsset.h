#pragma once
// The magic-book records of a skill: one line of its book page, and the stats that rise at one book
// step.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillEnums.h"

struct SkillEnhancementAsset {
    int32_t id = 0;
    // Localisation terms: the last is translated first, and each earlier one is a format that takes
    // the text built so far as its one argument.
    std::vector<std::string> listKey;
    int32_t refUpgradeAssetId = 0;  // the skill's upgrade the line links to; 0 = none
    bool operator==(const SkillEnhancementAsset&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillEnhancementAsset, id, listKey, refUpgradeAssetId)
