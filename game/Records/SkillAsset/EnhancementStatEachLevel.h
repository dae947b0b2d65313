#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillEnums.h"

// The stats one level of a skill's enhancement raises.
struct EnhancementStatEachLevel {
    std::vector<SkillStatType> listType;
    bool operator==(const EnhancementStatEachLevel&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnhancementStatEachLevel, listType)
