#pragma once
// The soul reapers: which one the player plays in the reaper variant, the reaper records of the
// game database, and the monster's level table (hit points and damage per level, and the experience
// from one level to the next).
#include <cstdint>

#include "Records/SoulReaperAsset.h"
#include "Helper/BossLevelStat.h"

class BossHelper {
public:
    static constexpr int32_t DEFAULT_BOSS_ID = 1;

    static void init();
    static int32_t currentBossId() { return currentBossId_; }
    static void setCurrentBossId(int32_t id);
    // The first reaper of the database with that id, or none. Valid while the database is.
    static const SoulReaperAsset* getBossAsset(int32_t id);

    // The stats of level index + 1. Past the table each level multiplies the last row by 1.8 more;
    // an index below 0 reads the first row, and a value past the int64 range holds at its limit.
    static BossLevelStat getStatAtLevel(int32_t index);
    // The experience from `level` to `level` + 1; levels below 1 read level 1.
    static int32_t getXpOfLevel(int32_t level);

private:
    static void reset() { currentBossId_ = DEFAULT_BOSS_ID; }
    static inline int32_t currentBossId_ = DEFAULT_BOSS_ID;
};
