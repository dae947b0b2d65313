#pragma once
// The wave generator of the tower-defence maps: a fixed table of 20 wave ranges, scaled past its
// end by the wave's position, and one wave drawn from a range, the map's level and the length of
// its monsters' way. It runs when maps are authored, never during play, so its draws come from a
// seeded generator of its own: the same seed writes the same wave lists.
#include <cstdint>
#include <vector>

#include "Game/TowerDefense/TdRecords.h"
#include "Game/TowerDefense/TdSeededRandom.h"

class TdMapHelper {
public:
    static constexpr float DESIGN_DISTANCE = 25.0f;
    static constexpr float MIN_MONSTER_COUNT = 15.0f;
    static constexpr float MAX_MONSTER_COUNT = 61.0f;
    static constexpr int32_t BOSS_WAVE_FROM = 4;
    static constexpr float BOSS_CHANCE = 0.18f;

    static const std::vector<TdWaveRange>& listWaveRange();
    // A row of the table below 20; past it, the last row grown by the wave's position.
    static TdWaveRange getWaveRange(int32_t waveIndex);
    static TdWave generateTdWave(int32_t waveIndex, int32_t level, int32_t distance, TdSeededRandom& random);
    // Waves firstIndex .. firstIndex + count - 1 of a map, drawn from `seed`.
    static std::vector<TdWave> generateTdWaves(int32_t firstIndex, int32_t count, int32_t level, int32_t distance,
                                               uint64_t seed);
};
