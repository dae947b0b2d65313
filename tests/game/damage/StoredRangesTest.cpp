// Saved progress that holds numbers out of their range (a damaged disk, an editor, a cheat): every
// store brings what it reads into range, through the real start-up, and the window that uses the
// value pays from its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Helper/BiscuitHelper.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/HelperConstants.h"
#include "Helper/HighScoreHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/HomeFeatureConstants.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/ProgressConstants.h"
#include "Helper/RampartHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Meta/ItemWorkshop.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupSurvivalPass.h"
#include "game/popups/PopupsTestSupport.h"

namespace {

using namespace popuptest;

// The five kinds of damage each stored number is tried with; `entry` is the stored JSON entry.
struct Damage {
    const char* name;
    std::string entry;
};
const Damage kDamages[] = {
    {"minus five", R"({"int": -5})"},
    {"zero", R"({"int": 0})"},
    {"largest int", R"({"int": 2147483647})"},
    {"smallest int", R"({"int": -2147483648})"},
    {"wrong type", R"({"string": "7"})"},
};

class StoredRangesTest : public PopupsTest {
protected:
    // Saves, writes `entry` under `key` into the file as a damaged save would hold it, and starts
    // the game again from that file.
    void storeRaw(const std::string& key, const std::string& entry) {
        ASSERT_TRUE(engine::Prefs::save());
        std::stringstream text;
        text << std::ifstream(engine::Prefs::filePath()).rdbuf();
        nlohmann::json j = nlohmann::json::parse(text.str());
        j["values"][key] = nlohmann::json::parse(entry);
        std::ofstream(engine::Prefs::filePath(), std::ios::trunc) << j.dump();
        restartGame();
        ASSERT_TRUE(engine::Prefs::setAsidePath().empty()) << "one damaged entry never sets the file aside";
    }
};

TEST_F(StoredRangesTest, APassIndexOutOfRangeReadsWithinTheTiersAndClaimAllPaysOnlyCompletedTiers) {
    struct Case {
        int32_t readsAs;
        int32_t gold;  // 100 a free tier; 95 stamina completes tiers 0..2
    };
    const Case cases[] = {{-1, 300}, {0, 200}, {9, 0}, {-1, 300}, {-1, 300}};
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        SurvivalPassHelper::resetSurvivalPass();
        SurvivalPassHelper::onSpendStamina(95);
        storeRaw("pass_last_claimed_free", kDamages[i].entry);
        EXPECT_EQ(SurvivalPassHelper::lastClaimedPassFreeIndex(), cases[i].readsAs);
        global->showPopupSurvivalPass();
        frames(2);
        PopupSurvivalPass* pass = window<PopupSurvivalPass>();
        ASSERT_NE(pass, nullptr);
        const int32_t gold = GoldHelper::value();
        tap(pass, "ButtonClaimAll");
        EXPECT_EQ(GoldHelper::value(), gold + cases[i].gold);
        EXPECT_GE(SurvivalPassHelper::lastClaimedPassFreeIndex(), -1);
        EXPECT_LE(SurvivalPassHelper::lastClaimedPassFreeIndex(), 9);
        closeRewards();
        pass->Close();
        seconds(0.5f);
    }
}

TEST_F(StoredRangesTest, ANegativeSpentStaminaReadsAsNoneAndOpensNoTier) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        storeRaw("pass_spent_stamina", d.entry);
        EXPECT_GE(SurvivalPassHelper::spentStamina(), 0);
        EXPECT_GE(SurvivalPassHelper::claimableLevelCount(), 0);
        EXPECT_LE(SurvivalPassHelper::claimableLevelCount(), 10);
    }
}

TEST_F(StoredRangesTest, ASignedDayOutOfRangeReadsWithinTheWeekAndTheClaimPaysFromItsTable) {
    struct Case {
        int32_t readsAs;
    };
    // The largest day stays one short of the largest int, so the claim's count never wraps.
    const Case cases[] = {{0}, {0}, {INT_MAX - 1}, {0}, {0}};
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        at(12, 0, 0, 10 + static_cast<int>(i));  // a new day: one claim left
        storeRaw("online_signed_day", kDamages[i].entry);
        const int32_t day = OnlineTimeHelper::getSignedDay();
        EXPECT_EQ(day, cases[i].readsAs);
        global->showPopupDailyReward();
        frames(1);
        PopupDailyReward* w = window<PopupDailyReward>();
        ASSERT_NE(w, nullptr);
        const int32_t diamonds = DiamondHelper::value();
        ASSERT_TRUE(tap(w, "ButtonGet"));
        EXPECT_EQ(DiamondHelper::value(), diamonds + PopupDailyReward::listReward[static_cast<size_t>(day % PopupDailyReward::DAYS)]);
        EXPECT_EQ(OnlineTimeHelper::getSignedDay(), std::min(day + 1, INT_MAX - 1)) << "the count moves on and never wraps";
        closeRewards();
        w->Close();
        seconds(0.5f);
    }
}

TEST_F(StoredRangesTest, ASurvivorDifficultyOutOfRangeNeverLocksEasy) {
    const int32_t reads[] = {1, 1, SvvDifficultyHelper::MAX_LEVEL + 1, 1, 1};  // one past the last: the last was won
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        storeRaw("svv_reached_difficulty", kDamages[i].entry);
        EXPECT_EQ(SvvDifficultyHelper::reached(), reads[i]);
        EXPECT_FALSE(SvvDifficultyHelper::isLocked(1));
    }
}

TEST_F(StoredRangesTest, ABalanceOrCountBelowZeroReadsAsZero) {
    const int32_t reads[] = {0, 0, INT_MAX, 0, 0};
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        storeRaw(DiamondHelper::key(), kDamages[i].entry);
        EXPECT_EQ(DiamondHelper::value(), reads[i]);
        EXPECT_TRUE(DiamondHelper::tryToConsume(0));
    }
}

TEST_F(StoredRangesTest, AWorkshopLevelBelowOneReadsAsLevelOne) {
    const std::string key = std::string(HomeFeatureText::KEY_WORKSHOP_LEVEL_PREFIX) + "Gold";
    const int32_t reads[] = {1, 1, INT_MAX, 1, 1};
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        storeRaw(key, kDamages[i].entry);
        EXPECT_EQ(WorkshopHelper::getWorkshopLevel(PackageRewardType::Gold), reads[i]);
        EXPECT_GE(WorkshopHelper::getWorkshopInfo(PackageRewardType::Gold).upgradePriceDiamond, 200);
    }
}

TEST_F(StoredRangesTest, AClockSetBackDuringAnUpgradeNeverRaisesTheSpeedUpAboveAFreshUpgradesPrice) {
    // Level 1 takes 3 hours: 90 diamonds to speed up at once.
    struct Case {
        int hoursMoved;
        int32_t price;
    };
    for (const Case c : {Case{-25, 90}, Case{-1, 90}, Case{0, 90}, Case{1, 60}, Case{2, 30}}) {
        SCOPED_TRACE(c.hoursMoved);
        at(12);
        WorkshopHelper::setStartUpgradingTime(PackageRewardType::Gold);
        engine::Clock::advance(std::chrono::hours(c.hoursMoved));
        restartGame();
        ASSERT_TRUE(WorkshopHelper::isUpgrading(PackageRewardType::Gold));
        EXPECT_EQ(ItemWorkshop::getAcceleratePrice(PackageRewardType::Gold), c.price);
        WorkshopHelper::clearStartUpgradingTime(PackageRewardType::Gold);
    }
}

TEST_F(StoredRangesTest, TheMinorStoresCountsReadAsZeroOrMoreAndVolumesWithinZeroToOne) {
    struct Store {
        std::string key;
        std::function<int64_t()> read;
    };
    const Store stores[] = {
        {std::string(ProgressText::KEY_PIECES_DEATH), [] { return BossPieceHelper::deathPieces(); }},
        {std::string(HelperText::KEY_BISCUITS), [] { return BiscuitHelper::biscuits(); }},
        {std::string(ProgressText::KEY_RAMPART_LEVEL), [] { return RampartHelper::rampartLevel(); }},
        {std::string(HelperText::KEY_WINNING_STREAK_PVP), [] { return HighScoreHelper::getWinningStreakPvp(); }},
        {std::string(HelperText::FORMAT_KEY_BLUEPRINT) + "Hood", [] { return BlueprintHelper::getBlueprint(GearType::Hood); }},
    };
    const int64_t reads[] = {0, 0, INT_MAX, 0, 0};
    for (const Store& store : stores) {
        for (size_t i = 0; i < std::size(kDamages); ++i) {
            SCOPED_TRACE(store.key + ", " + kDamages[i].name);
            storeRaw(store.key, kDamages[i].entry);
            EXPECT_EQ(store.read(), reads[i]);
        }
    }
    struct Volume {
        const char* entry;
        float reads;
    };
    for (const Volume v : {Volume{R"({"float": -5})", 0.f}, Volume{R"({"float": 3.5})", 1.f}, Volume{R"({"float": "nan"})", 1.f},
                           Volume{R"({"float": 0.25})", 0.25f}}) {
        SCOPED_TRACE(v.entry);
        storeRaw(std::string(HelperText::KEY_MUSIC), v.entry);
        EXPECT_EQ(GameSetting::music(), v.reads);
    }
}

}  // namespace
