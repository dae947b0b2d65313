/*
 * Stores the chosen reaper's id and answers lookups of reaper records, level stats and experience.
 * The id is cached and saved on change, while the level figures come from fixed tables that are
 * continued by a formula past their end.
 */
#include "Helper/BossHelper.h"
#include "Helper/BossLevelStat.h"

#include <array>
#include <cmath>
#include <string>

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Helper/StaticReset.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_CURRENT(ProgressText::KEY_BOSS_CURRENT);

// Hit points and damage; row 0 is level 1.
constexpr std::array<BossLevelStat, 11> LEVEL_TABLE = {{
    {3200, 15},
    {11600, 30},
    {23500, 60},
    {29100, 150},
    {59100, 320},
    {97500, 500},
    {134160, 1000},
    {279500, 2000},
    {465900, 4000},
    {1677321, 7500},
    {13977600, 12800},
}};

constexpr std::array<int32_t, 8> XP_TABLE = {10, 22, 34, 50, 70, 90, 120, 120};
constexpr double GROWTH_PAST_TABLE = 1.8;
}  // namespace

void BossHelper::init() {
    whenRestarted<BossHelper>(&reset);
    currentBossId_ = engine::Prefs::getInt(KEY_CURRENT, DEFAULT_BOSS_ID);
}

// The id is stored as given, without checking that the database has such a reaper.
void BossHelper::setCurrentBossId(int32_t id) {
    whenRestarted<BossHelper>(&reset);
    currentBossId_ = id;
    engine::Prefs::setInt(KEY_CURRENT, id);
    engine::Prefs::save();
}

const SoulReaperAsset* BossHelper::getBossAsset(int32_t id) {
    for (const auto& reaper : PersistenceAsset::instance().listSoulReaper)
        if (reaper.id == id) return &reaper;
    return nullptr;
}

BossLevelStat BossHelper::getStatAtLevel(int32_t index) {
    constexpr auto rows = static_cast<int32_t>(LEVEL_TABLE.size());
    if (index < 0) index = 0;
    if (index < rows) return LEVEL_TABLE[static_cast<size_t>(index)];
    const BossLevelStat& last = LEVEL_TABLE.back();
    // Growth counts from the last row, index 10. Index 11 gives a factor of 1.8, so 25159680 hit
    // points and 23040 damage.
    const double factor = std::pow(GROWTH_PAST_TABLE, index - (rows - 1));
    return {truncateToInt64(static_cast<double>(last.hp) * factor), truncateToInt64(static_cast<double>(last.damage) * factor)};
}

// Levels start at 1 here, unlike the index of getStatAtLevel, so level 1 reads entry 0 and gives
// 10.
int32_t BossHelper::getXpOfLevel(int32_t level) {
    constexpr auto entries = static_cast<int32_t>(XP_TABLE.size());
    if (level < 1) level = 1;
    if (level <= entries) return XP_TABLE[static_cast<size_t>(level - 1)];
    // 140 at level 9, then 20 more per level.
    return truncateToInt32(120.0 + 20.0 * level - 160.0);
}
