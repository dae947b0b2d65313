#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// One step of a day wave: that many enemies of one kind.
struct WaveStep {
    int32_t enemyId = 0;
    int32_t number = 0;  // how many of that enemy the wave spawns
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WaveStep, enemyId, number)
