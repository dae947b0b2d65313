// The survival ladder as a table (printed, for whoever tunes it), and the rules it keeps: each night
// is harder than the one before it in some way and easier in none, the first is gentle, every
// monster comes before dawn, and the rewards never fall.
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Records/StageAssetNight.h"
#include "Records/BossSpawningTimer.h"
#include "Kestrum/Utility/EnumNames.h"
#include "Helper/StageHelper.h"
#include "Helper/NightRecordLoader.h"
#include "support/Headless.h"

namespace {

// Loads the stage records in id order through ladder() and holds them against fixed bounds or
// against their neighbour. Index i in the vector is stage i + 1, which is why the messages and the
// printed table add one. goldOf() reduces a reward list to one number so that two stages can be
// compared. Each test loads its own copy, so the tests can run in any order.
class StageTableTest : public vessim::test::HeadlessTest {};

// Ids run from 1 to the size of the survivors table, so a longer table extends the ladder. One
// stage that does not load empties the whole result. The recorded failure still fails a test whose
// loop then has nothing to visit.
std::vector<StageAssetNight> ladder() {
    std::vector<StageAssetNight> stages;
    const auto count = static_cast<int32_t>(StageHelper::survivedPlayersByStage().size());
    for (int32_t id = 1; id <= count; ++id) {
        auto stage = NightRecordLoader::getStageAssetNight(id);
        if (!stage) {
            ADD_FAILURE() << "stage " << id << " does not load";
            return {};
        }
        stages.push_back(std::move(*stage));
    }
    return stages;
}

// Several gold entries add up, and a list without gold gives 0: gold 100, another kind 5, gold 50
// makes 150.
int32_t goldOf(const StageAssetNight& stage) {
    int32_t gold = 0;
    for (const PackageItem& item : stage.listReward)
        if (item.rewardType == PackageRewardType::Gold) gold += item.amount;
    return gold;
}

TEST_F(StageTableTest, PrintsTheLadder) {
    const std::vector<StageAssetNight> stages = ladder();
    ASSERT_FALSE(stages.empty());
    std::ostringstream out;
    out << "stage  duration  players  maxBoss  maxAi  monsters (id@seconds)                     rewards\n";
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageAssetNight& s = stages[i];
        // Joined into one string first, because setw pads just the next value written and would
        // otherwise widen the first id alone.
        std::ostringstream monsters;
        for (const BossSpawningTimer& t : s.listBossTimer) monsters << t.bossId << "@" << t.time << " ";
        std::ostringstream rewards;
        for (const PackageItem& r : s.listReward) rewards << enumName(r.rewardType) << " " << r.amount << " ";
        out << std::setw(5) << i + 1 << std::setw(10) << s.duration << std::setw(9) << s.playerCount << std::setw(9)
            << s.maxBossLevel << std::setw(7) << s.maxAiLevel << "  " << std::left << std::setw(42) << monsters.str()
            << std::right << rewards.str() << "\n";
    }
    std::cout << out.str();
}

TEST_F(StageTableTest, EachNightIsHarderInSomeWayAndEasierInNone) {
    const std::vector<StageAssetNight> stages = ladder();
    ASSERT_GE(stages.size(), 2u);
    for (size_t i = 1; i < stages.size(); ++i) {
        const StageAssetNight& a = stages[i - 1];
        const StageAssetNight& b = stages[i];
        const size_t monstersA = a.listBossTimer.size(), monstersB = b.listBossTimer.size();
        const std::string at = "stage " + std::to_string(i + 1);
        EXPECT_GE(b.duration, a.duration) << at;
        EXPECT_GE(monstersB, monstersA) << at;
        EXPECT_GE(b.maxBossLevel, a.maxBossLevel) << at;
        EXPECT_GE(b.maxAiLevel, a.maxAiLevel) << at;
        // The checks above let equal values pass, so two identical stages would satisfy them. This
        // one asks for a strict rise in at least one of the four.
        EXPECT_TRUE(b.duration > a.duration || monstersB > monstersA || b.maxBossLevel > a.maxBossLevel ||
                    b.maxAiLevel > a.maxAiLevel)
            << at << " is no harder than the one before";
        EXPECT_GE(goldOf(b), goldOf(a)) << at;
    }
}

TEST_F(StageTableTest, TheFirstNightIsGentle) {
    const std::vector<StageAssetNight> stages = ladder();
    ASSERT_FALSE(stages.empty());
    const StageAssetNight& first = stages.front();
    EXPECT_LE(first.listBossTimer.size(), 2u);
    EXPECT_LE(first.maxAiLevel, 1);
    EXPECT_LE(first.maxBossLevel, 2);
    // Starts at the second timer, so a list of none or one passes. Times of 30 and 90 are just far
    // enough apart.
    for (size_t i = 1; i < first.listBossTimer.size(); ++i)
        EXPECT_GE(first.listBossTimer[i].time - first.listBossTimer[i - 1].time, 60.f);
}

TEST_F(StageTableTest, EveryMonsterIsDueBeforeDawnInSpawnOrder) {
    const std::vector<StageAssetNight> stages = ladder();
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageAssetNight& s = stages[i];
        ASSERT_FALSE(s.listBossTimer.empty()) << "stage " << i + 1;
        for (size_t k = 0; k < s.listBossTimer.size(); ++k) {
            EXPECT_LT(s.listBossTimer[k].time, static_cast<float>(s.duration)) << "stage " << i + 1 << " timer " << k;
            if (k > 0) {
                // Strict, so two monsters due at the same second fail as well as a pair out of
                // order.
                EXPECT_GT(s.listBossTimer[k].time, s.listBossTimer[k - 1].time) << "stage " << i + 1 << " timer " << k;
            }
        }
        EXPECT_GT(goldOf(s), 0) << "stage " << i + 1;
        for (const PackageItem& r : s.listReward) EXPECT_GT(r.amount, 0) << "stage " << i + 1;
    }
}

}  // namespace
