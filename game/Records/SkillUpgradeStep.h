#pragma once
#include <nlohmann/json.hpp>

#include "Records/SkillUpgrade.h"
#include "Records/SvvRecords.h"

// One step of a track: a number for the stat and one-off kinds, a skill upgrade for the skills.
struct SkillUpgradeStep {
    SvvUpgradeType type = SvvUpgradeType::Speed;
    float numberValue = 0;
    SkillUpgrade skillValue;
};
void from_json(const nlohmann::json& j, SkillUpgradeStep& v);
