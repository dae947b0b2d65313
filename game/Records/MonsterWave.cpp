/*
 * Reads one wave. Only the monster is required and throws when missing; an absent shape keeps its
 * current value, and other absent members take defaults.
 */
#include "Records/MonsterWave.h"

#include <string>

void from_json(const nlohmann::json& j, MonsterWave& v) {
    v.isGrouped = j.value("isGrouped", false);
    if (j.contains("shape")) j.at("shape").get_to(v.shape);
    v.monster = j.at("monster").get<std::string>();
    v.count = j.value("count", 1);
    v.spawnDuration = j.value("spawnDuration", 0.f);
    v.appearingTime = j.value("appearingTime", 0.f);
    v.appearingLevel = j.value("appearingLevel", 0);
    v.killingXp = j.value("killingXp", 1);
}
