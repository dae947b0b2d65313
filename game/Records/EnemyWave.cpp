/*
 * Reads a wave's steps and counts their enemies; the count stays 0 after reading until
 * calculateEnemyCount() runs.
 */
#include "Records/EnemyWave.h"

#include <algorithm>
#include <cstdint>

void EnemyWave::calculateEnemyCount() {
    int64_t sum = 0;
    for (const WaveStep& step : listWaveStep) sum += step.number;
    // The 64-bit sum is clamped, so a huge total stops at INT32_MAX instead of wrapping.
    enemyCount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void from_json(const nlohmann::json& j, EnemyWave& wave) {
    wave.listWaveStep = j.value("listWaveStep", std::vector<WaveStep>{});
    wave.enemyCount = 0;
}
