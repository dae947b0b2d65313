/*
 * Reads one step: a missing type throws, while either value may be left out.
 */
#include "Records/SkillUpgradeStep.h"

void from_json(const nlohmann::json& j, SkillUpgradeStep& v) {
    j.at("type").get_to(v.type);
    v.numberValue = j.value("numberValue", 0.f);
    if (j.contains("skillValue")) j.at("skillValue").get_to(v.skillValue);
}
