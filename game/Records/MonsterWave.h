#pragma once
// One authored wave of monsters: what, how many, how they spread, when they come and what a kill pays.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Records/SvvRecords.h"

struct MonsterWave {
    bool isGrouped = false;
    SpawnShape shape = SpawnShape::Random;
    std::string monster;  // template path
    int32_t count = 1;
    float spawnDuration = 0;
    float appearingTime = 0;
    int32_t appearingLevel = 0;
    int32_t killingXp = 1;
};
void from_json(const nlohmann::json& j, MonsterWave& v);
