#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillUpgradeStep.h"
#include "Records/SvvRecords.h"

// An ordered list of steps for one upgrade type. nextIndex is run state, never saved.
struct UpgradeSingleTypeAsset {
    SvvUpgradeType type = SvvUpgradeType::Speed;
    std::string icon;
    std::vector<SkillUpgradeStep> listStep;
    int32_t nextIndex = 0;

    // Only valid while not fully upgraded: callers test isFullyUpgraded first.
    const SkillUpgradeStep& getNextStep() const { return listStep.at(static_cast<size_t>(nextIndex)); }
    bool isFullyUpgraded() const { return nextIndex >= static_cast<int32_t>(listStep.size()); }
    void indexIncrement();
    void resetIndex() { nextIndex = 0; }
};
void from_json(const nlohmann::json& j, UpgradeSingleTypeAsset& v);
