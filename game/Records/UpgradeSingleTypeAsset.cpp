/*
 * Reads an upgrade track, starting at its first step, and advances only types that level up.
 */
#include "Records/UpgradeSingleTypeAsset.h"

void UpgradeSingleTypeAsset::indexIncrement() {
    if (upgradeTypeLevelsUp(type)) ++nextIndex;
}

void from_json(const nlohmann::json& j, UpgradeSingleTypeAsset& v) {
    j.at("type").get_to(v.type);
    v.icon = j.value("icon", std::string());
    v.listStep = j.value("listStep", std::vector<SkillUpgradeStep>{});
    v.nextIndex = 0;
}
