#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/WaveStep.h"

// One wave of a day stage: its steps in spawn order.
struct EnemyWave {
    std::vector<WaveStep> listWaveStep;
    int32_t enemyCount = 0;

    // enemyCount = the sum of `number` over the steps (0 for none).
    void calculateEnemyCount();
};
void from_json(const nlohmann::json& j, EnemyWave& wave);
