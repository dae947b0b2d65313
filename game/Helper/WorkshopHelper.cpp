/*
 * Derives a machine's numbers from its stored level by fixed formulas and keeps the latest result
 * per machine in a static map. A refresh reads the level from the preferences, rebuilds the map
 * entry and pushes interval and stock limit into the machine's production row, so a level must be
 * written before the refresh that should see it. Storing a start time opens an upgrade; raising
 * the level removes that time and refreshes. The lasting state is in the preferences, and the map
 * is a cache that can be rebuilt from them.
 */
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"

#include <algorithm>
#include <chrono>

#include "Helper/HomeFeatureConstants.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

using P = PackageRewardType;
constexpr P MACHINES[] = {P::Gold, P::Blueprint, P::Gem};

int32_t toInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

std::map<PackageRewardType, WorkshopInfo>& WorkshopHelper::workshopInfos() {
    static std::map<PackageRewardType, WorkshopInfo> infos;
    return infos;
}

const WeightedRandomizer<GemGrade>& WorkshopHelper::gemGradeWeights() {
    // The weights add up to 100, so each one reads as a percentage.
    static const WeightedRandomizer<GemGrade> weights = [] {
        WeightedRandomizer<GemGrade> w;
        w.Add(GemGrade::Common, 92.5f);
        w.Add(GemGrade::Refined, 5);
        w.Add(GemGrade::Rare, 2);
        w.Add(GemGrade::Epic, 0.5f);
        return w;
    }();
    return weights;
}

std::string WorkshopHelper::levelKey(PackageRewardType rewardType) {
    return std::string(HomeFeatureText::KEY_WORKSHOP_LEVEL_PREFIX) + enumName(rewardType);
}

std::string WorkshopHelper::startKey(PackageRewardType rewardType) {
    return std::string(HomeFeatureText::KEY_WORKSHOP_UPGRADE_START_PREFIX) + enumName(rewardType);
}

void WorkshopHelper::init() {
    // Comes before the loop, because reset empties the map that the loop fills.
    whenRestarted<WorkshopHelper>(&reset);
    for (P machine : MACHINES) refreshWorkshopInfo(machine);
}

WorkshopInfo WorkshopHelper::buildWorkshopInfo(PackageRewardType rewardType, int32_t level) {
    // Wide arithmetic: a level read from a damaged save must not wrap a price around.
    const int64_t L = level;
    WorkshopInfo info;
    info.level = level;
    // Level 1 gives 470 minutes and level 12 gives 140; from level 13 on (500 - 390 = 110) the
    // floor of 120 holds.
    info.cooldownMinutes = toInt32(std::max<int64_t>(500 - 30 * L, 120));
    // Integer division adds a batch at each even level: 1 at level 1, 2 at levels 2 and 3, 3 at
    // level 4.
    info.stepLimit = toInt32(L / 2 + 1);
    info.upgradePriceDiamond = getUpgradePriceDiamond(level);
    // 3 hours for the upgrade from level 1, 11 hours from level 2.
    info.upgradeHours = static_cast<float>(8 * L - 5);
    switch (rewardType) {
        case P::Gold: info.rewardAmount = level < 10 ? 200 : 300; break;
        case P::Blueprint:
        case P::Gem: info.rewardAmount = level < 10 ? 1 : 2; break;
        default: info.rewardAmount = 0; break;
    }
    // 0 at level 1, 5 at level 2.
    info.requiredDay = toInt32(5 * L - 5);
    return info;
}

// 200 at level 1, 300 at level 2; the product is taken in 64 bits and clamped afterwards.
int32_t WorkshopHelper::getUpgradePriceDiamond(int32_t level) { return toInt32(100 * static_cast<int64_t>(level) + 100); }

void WorkshopHelper::refreshWorkshopInfo(PackageRewardType rewardType) {
    whenRestarted<WorkshopHelper>(&reset);
    const WorkshopInfo info = buildWorkshopInfo(rewardType, getWorkshopLevel(rewardType));
    workshopInfos().insert_or_assign(rewardType, info);
    // Types without a machine still get a map entry, with a reward of 0, but have no production
    // row to update. The row takes its interval in hours: 470 minutes become about 7.83.
    const TimedRewardId productionId = getTimedIdInterval(rewardType);
    if (productionId != TimedRewardId::None)
        TimedRewardHelper::updateRewardInfo(productionId, static_cast<float>(info.cooldownMinutes) / 60.f, info.stepLimit);
}

int32_t WorkshopHelper::getWorkshopLevel(PackageRewardType rewardType) {
    const int32_t level = engine::Prefs::getInt(levelKey(rewardType), 1);
    if (level >= 1) return level;
    engine::Log::error("WorkshopHelper: the stored level " + std::to_string(level) + " of " + enumName(rewardType) +
                       " is not a level; level 1 is used");
    return 1;
}

WorkshopInfo WorkshopHelper::getWorkshopInfo(PackageRewardType rewardType) {
    const auto& infos = workshopInfos();
    if (const auto it = infos.find(rewardType); it != infos.end()) return it->second;
    refreshWorkshopInfo(rewardType);
    // The refresh has just inserted this key, so at() finds it.
    return workshopInfos().at(rewardType);
}

WorkshopInfo WorkshopHelper::increaseWorkshopLevel(PackageRewardType rewardType) {
    // At the largest 32-bit level the sum stays there instead of wrapping to a negative level.
    engine::Prefs::setInt(levelKey(rewardType), saturatingAdd(getWorkshopLevel(rewardType), 1));
    // One flush for both: a crash can never keep the new level with the old start (an upgrade
    // that would run again unpaid).
    engine::Prefs::deleteKey(startKey(rewardType));
    engine::Prefs::save();
    // Must follow setInt, because the refresh reads the level back from the preferences.
    refreshWorkshopInfo(rewardType);
    return getWorkshopInfo(rewardType);
}

bool WorkshopHelper::isUpgrading(PackageRewardType rewardType) { return engine::Prefs::hasKey(startKey(rewardType)); }

void WorkshopHelper::setStartUpgradingTime(PackageRewardType rewardType) {
    engine::Prefs::setString(startKey(rewardType), GameConfig::formatDateTime(engine::Clock::now()));
    engine::Prefs::save();
}

engine::Clock::TimePoint WorkshopHelper::getStartUpgradingTime(PackageRewardType rewardType) {
    // When the stored text is missing or unreadable, this getter writes the current time and
    // flushes it. Calling it for a machine that is not upgrading therefore makes isUpgrading()
    // answer true.
    if (engine::Prefs::hasKey(startKey(rewardType)))
        if (const auto start = GameConfig::parseDateTime(engine::Prefs::getString(startKey(rewardType)))) return *start;
    // Formatting drops the fraction of a second: answer the instant that was stored.
    setStartUpgradingTime(rewardType);
    if (const auto start = GameConfig::parseDateTime(engine::Prefs::getString(startKey(rewardType)))) return *start;
    return engine::Clock::now();
}

void WorkshopHelper::clearStartUpgradingTime(PackageRewardType rewardType) { engine::Prefs::deleteKey(startKey(rewardType)); }

float WorkshopHelper::getElapsedTimeHourFromStartUpgrading(PackageRewardType rewardType) {
    // Uses the getter that stores a start when there is none; the result is then close to 0.
    const auto elapsed = engine::Clock::now() - getStartUpgradingTime(rewardType);
    // A clock set back during an upgrade counts as no time gone, so the speed-up never costs more
    // than a fresh upgrade's.
    return static_cast<float>(std::max(0.0, std::chrono::duration<double, std::ratio<3600>>(elapsed).count()));
}

TimedRewardId WorkshopHelper::getTimedIdInterval(PackageRewardType rewardType) {
    switch (rewardType) {
        case P::Gold: return TimedRewardId::WorkshopGold;
        case P::Blueprint: return TimedRewardId::WorkshopBlueprint;
        case P::Gem: return TimedRewardId::WorkshopGem;
        default: return TimedRewardId::None;
    }
}

TimedRewardId WorkshopHelper::getTimedIdFree(PackageRewardType rewardType) {
    switch (rewardType) {
        case P::Gold: return TimedRewardId::WorkshopGoldFree;
        case P::Blueprint: return TimedRewardId::WorkshopBlueprintFree;
        case P::Gem: return TimedRewardId::WorkshopGemFree;
        default: return TimedRewardId::None;
    }
}

std::string WorkshopHelper::getWorkshopName(PackageRewardType rewardType) {
    switch (rewardType) {
        case P::Gold: return std::string(HomeFeatureText::WORKSHOP_NAME_GOLD);
        case P::Blueprint: return std::string(HomeFeatureText::WORKSHOP_NAME_BLUEPRINT);
        case P::Gem: return std::string(HomeFeatureText::WORKSHOP_NAME_GEM);
        default: return {};
    }
}
