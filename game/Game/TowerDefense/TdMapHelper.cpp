/*
 * Builds random waves: a wave index picks or extrapolates a range, level and distance scale the
 * hit points and damage drawn from it, and a separate roll may turn the wave into a boss wave.
 * Apart from the constant table, the state lies in the TdSeededRandom in use, so the order of the
 * draws is part of the result. Adding, removing or moving one changes what the same seed produces.
 */
#include "Game/TowerDefense/TdMapHelper.h"
#include "Game/TowerDefense/TdSeededRandom.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdMapAsset.h"

const std::vector<TdWaveRange>& TdMapHelper::listWaveRange() {
    // Built on the first call and kept for the rest of the program, so references to it stay
    // valid.
    static const std::vector<TdWaveRange> rows = [] {
        struct Row { int32_t cMin, cMax; double hMin, hMax, dMin, dMax; float sMin, sMax; };
        static constexpr Row table[] = {
            {4, 10, 30, 100, 20, 30, 0.7f, 1.3f},       {5, 11, 60, 150, 20, 40, 0.7f, 1.3f},
            {5, 12, 100, 180, 30, 40, 0.7f, 1.3f},      {6, 20, 200, 300, 40, 60, 0.7f, 1.4f},
            {8, 25, 250, 400, 40, 60, 0.7f, 1.5f},      {8, 25, 350, 500, 50, 70, 0.7f, 1.5f},
            {9, 30, 400, 700, 50, 80, 0.7f, 1.5f},      {10, 30, 450, 700, 50, 100, 0.7f, 1.5f},
            {11, 35, 450, 800, 50, 120, 0.7f, 1.5f},    {12, 35, 500, 1000, 60, 140, 0.7f, 1.6f},
            {12, 40, 600, 1200, 60, 150, 0.7f, 1.6f},   {12, 40, 700, 1300, 80, 180, 0.7f, 1.6f},
            {12, 40, 800, 1400, 80, 180, 0.7f, 1.6f},   {12, 40, 900, 1500, 100, 200, 0.7f, 1.6f},
            {12, 45, 1000, 1600, 100, 240, 0.7f, 1.7f}, {12, 45, 1200, 1800, 150, 300, 0.7f, 1.7f},
            {12, 45, 1400, 2000, 150, 350, 0.7f, 1.7f}, {12, 45, 1500, 2200, 180, 350, 0.7f, 1.7f},
            {12, 45, 1500, 2400, 200, 350, 0.7f, 1.7f}, {12, 50, 1600, 2600, 200, 350, 0.7f, 1.7f},
        };
        std::vector<TdWaveRange> out;
        for (const Row& r : table)
            out.emplace_back(MinMaxInt(r.cMin, r.cMax), MinMaxDouble(r.hMin, r.hMax), MinMaxDouble(r.dMin, r.dMax),
                             MinMax(r.sMin, r.sMax));
        return out;
    }();
    return rows;
}

TdWaveRange TdMapHelper::getWaveRange(int32_t waveIndex) {
    const auto& rows = listWaveRange();
    if (waveIndex < 0) waveIndex = 0;
    if (static_cast<size_t>(waveIndex) < rows.size()) return rows[static_cast<size_t>(waveIndex)];
    const TdWaveRange& last = rows.back();
    // Steps past the table: index 20 gives p = 0 and growth 1, index 30 gives p = 10. There hit
    // points grow by about 1.48, so 1600 to 2600 becomes about 2368 to 3849.
    const float p = static_cast<float>(waveIndex - static_cast<int32_t>(rows.size()));
    const float countGrowth = std::pow(1.03f, p);
    const double hpGrowth = std::pow(1.04f, p);
    const double damageGrowth = std::pow(1.02f, p);
    // Counts grow from 12 and 50 until the caps of 15 and 61 hold them. At p = 10 the factor is
    // about 1.34, so 16.1 and 67.2 become 15 and 61.
    return TdWaveRange(
        MinMaxInt(static_cast<int32_t>(std::min(countGrowth * 12.0f, MIN_MONSTER_COUNT)),
                  static_cast<int32_t>(std::min(countGrowth * 50.0f, MAX_MONSTER_COUNT))),
        MinMaxDouble(last.hp.min * hpGrowth, last.hp.max * hpGrowth),
        MinMaxDouble(last.damage.min * damageGrowth, last.damage.max * damageGrowth), MinMax(0.7f, 1.7f));
}

namespace {
double drawDouble(const MinMaxDouble& r, TdSeededRandom& random) {
    return r.min + (r.max - r.min) * static_cast<double>(random.value());
}
}  // namespace

TdWave TdMapHelper::generateTdWave(int32_t waveIndex, int32_t level, int32_t distance, TdSeededRandom& random) {
    const TdWaveRange range = getWaveRange(waveIndex);
    // Drawn before the count, though it is not used until the boss test below.
    const float r = random.value();
    TdWave wave;
    TdMonsterStat stat;
    const float a = std::pow(1.05f, static_cast<float>(level));
    // Raises the upper bound by one so that the maximum count can be drawn too; the test avoids
    // overflowing INT32_MAX.
    const int32_t hi = range.monsterCount.max < INT32_MAX ? range.monsterCount.max + 1 : range.monsterCount.max;
    wave.count = random.range(range.monsterCount.min, hi);
    // Level compounds by 5% and distance scales linearly: level 0 with distance 25 gives 0.5,
    // level 0 with distance 50 gives 1.
    const double c = static_cast<double>(a * static_cast<float>(distance) * 0.5f / DESIGN_DISTANCE);
    stat.hp = std::trunc(drawDouble(range.hp, random) * c);
    stat.damage = std::trunc(drawDouble(range.damage, random) * c);
    // Cuts the speed to two decimals: 0.987 becomes 0.98.
    stat.speed = static_cast<float>(static_cast<int32_t>(random.range(range.speed.min, range.speed.max) * 100.0f)) / 100.0f;
    if (r >= BOSS_CHANCE || waveIndex < BOSS_WAVE_FROM) {
        wave.spawningDuration = static_cast<int32_t>(random.range(0.7f, 3.0f) * static_cast<float>(wave.count));
        wave.monsterId = random.range(1, 15);
        wave.isBossWave = false;
    } else {
        // The ordinary count, held to 20..30, sets the strength the bosses share. With n = 30 and
        // 3 bosses, each has 1.2 * 30 / 3 = 12 times the hit points and 8 times the damage, so
        // fewer bosses are each stronger.
        const int32_t n = std::clamp(wave.count, 20, 30);
        wave.count = random.range(1, 7);
        // The added 1 keeps a lone boss from a duration of 0, as 0.7 * 1 truncates to 0.
        wave.spawningDuration = static_cast<int32_t>(random.range(0.7f, 3.0f) * static_cast<float>(wave.count)) + 1;
        wave.monsterId = random.range(102, 118);
        stat.hp *= static_cast<double>(1.2f * static_cast<float>(n) / static_cast<float>(wave.count));
        stat.damage *= static_cast<double>(0.8f * static_cast<float>(n) / static_cast<float>(wave.count));
        stat.speed = random.range(0.6f, 1.2f);
        wave.isBossWave = true;
    }
    wave.monsterStat = std::make_shared<TdMonsterStat>(stat);
    return wave;
}

std::vector<TdWave> TdMapHelper::generateTdWaves(int32_t firstIndex, int32_t count, int32_t level, int32_t distance,
                                                 uint64_t seed) {
    // One generator runs through the whole batch, so a wave depends on the draws before it as well
    // as on its index. A count of 0 or less gives an empty list.
    TdSeededRandom random(seed);
    std::vector<TdWave> out;
    count = std::min(count, TdMapAsset::MAX_WAVES);
    for (int32_t i = 0; i < count; ++i) out.push_back(generateTdWave(firstIndex + i, level, distance, random));
    return out;
}
