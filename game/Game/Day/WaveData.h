#pragma once
// The spawn schedule of the day wave being spawned: when it started and which enemy comes when.
#include <cstdint>
#include <vector>

struct EnemySpawningTime {
    int32_t enemyId = 0;
    float time = 0;  // seconds after the wave's start
};

struct WaveData {
    float startTime = 0;  // clock time at which the wave started
    int32_t nextIndex = 0;
    std::vector<EnemySpawningTime> listSpawningTime;  // sorted by time

    void startNewWave(float start) {
        startTime = start;
        listSpawningTime.clear();
        nextIndex = 0;
    }
    const EnemySpawningTime& getNextStep() const { return listSpawningTime[static_cast<size_t>(nextIndex)]; }
    bool hasSpawnedAllEnemies() const { return nextIndex >= static_cast<int32_t>(listSpawningTime.size()); }
};
