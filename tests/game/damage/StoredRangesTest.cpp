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

#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/ThemeHelperSurvivor.h"
#include "Helper/TdLevelHelper.h"
#include "Helper/BiscuitHelper.h"
#include "Helper/ClientUser.h"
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
#include "Helper/RewardJournal.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Meta/ItemWorkshop.h"
#include "Popup/PopupDailyReward.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Popup/PopupSurvivalPass.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"
#include "Kestrum/Utility/TUtils.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/base/AttributionHelper.h"
#include "game/popups/PopupsTestSupport.h"

namespace {

using namespace popuptest;

// The five kinds of damage each stored number is tried with; `entry` is the stored JSON entry.
struct Damage {
    const char* name;
    std::string entry;
};
// The order matters: the tests keep their expected readings in arrays indexed like this one. A new
// kind of damage needs a new entry in each of those arrays, as the loops run to the size of this
// one.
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
        // Without this save the restart would lose what the test has set up in memory, such as the
        // 95 spent stamina. An ASSERT in a helper leaves the helper only; the test runs on.
        ASSERT_TRUE(engine::Prefs::save());
        std::stringstream text;
        text << std::ifstream(engine::Prefs::filePath()).rdbuf();
        nlohmann::json j = nlohmann::json::parse(text.str());
        j["values"][key] = nlohmann::json::parse(entry);
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before the restart reads it.
        std::ofstream(engine::Prefs::filePath(), std::ios::trunc) << j.dump();
        restartGame();
        ASSERT_TRUE(engine::Prefs::setAsidePath().empty()) << "one damaged entry never sets the file aside";
    }
    // Building the entry as a JSON object escapes its quotes, so a stored text that is itself JSON
    // goes in as one string.
    void storeText(const std::string& key, const std::string& text) { storeRaw(key, nlohmann::json{{"string", text}}.dump()); }

    // Lines logged from `from` on that contain `part`.
    int loggedSince(size_t from, const std::string& part) const {
        int n = 0;
        // Each line adds 0 or 1, so a line holding the part twice counts once. Callers take `from`
        // before the restart, which leaves out the lines of earlier cases.
        for (size_t i = from; i < h.logLines().size(); ++i) n += h.logLines()[i].find(part) != std::string::npos;
        return n;
    }
    // The entry under `key` as the next write of the file holds it.
    nlohmann::json savedEntry(const std::string& key) {
        // Changing an unrelated key gives the store something new to write, so the file read below
        // is one the game wrote after loading the damaged entry.
        engine::Prefs::setInt("a_later_write", 1);
        EXPECT_TRUE(engine::Prefs::save());
        std::stringstream text;
        text << std::ifstream(engine::Prefs::filePath()).rdbuf();
        return nlohmann::json::parse(text.str())["values"].value(key, nlohmann::json());
    }
};

TEST_F(StoredRangesTest, APassIndexOutOfRangeReadsWithinTheTiersAndClaimAllPaysOnlyCompletedTiers) {
    struct Case {
        int32_t readsAs;
        int32_t gold;  // 100 a free tier; 95 stamina completes tiers 0..2
    };
    // Three tiers are complete. From -1 (nothing claimed) all three pay, 3 x 100 = 300; from 0,
    // tiers 1 and 2 pay 200; from 9, the last tier, nothing is left. The text "7" is not taken as
    // a number and reads as -1.
    const Case cases[] = {{-1, 300}, {0, 200}, {9, 0}, {-1, 300}, {-1, 300}};
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        // Clears the claims of the round before. Both calls come before storeRaw, which saves
        // their result and then damages the one entry.
        SurvivalPassHelper::resetSurvivalPass();
        SurvivalPassHelper::onSpendStamina(95);
        storeRaw("pass_last_claimed_free", kDamages[i].entry);
        EXPECT_EQ(SurvivalPassHelper::lastClaimedPassFreeIndex(), cases[i].readsAs);
        global->showPopupSurvivalPass();
        frames(2);
        PopupSurvivalPass* pass = window<PopupSurvivalPass>();
        ASSERT_NE(pass, nullptr);
        const int32_t gold = GoldHelper::value();
        // The result of the tap is not asserted, because with index 9 there is nothing to claim;
        // the gold tells the outcome in each case.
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
        // Kept from before the claim, because the claim raises the count and the reward is the one
        // for the old day.
        const int32_t day = OnlineTimeHelper::getSignedDay();
        EXPECT_EQ(day, cases[i].readsAs);
        global->showPopupDailyReward();
        frames(1);
        PopupDailyReward* w = window<PopupDailyReward>();
        ASSERT_NE(w, nullptr);
        const int32_t diamonds = DiamondHelper::value();
        ASSERT_TRUE(tap(w, "ButtonGet"));
        // The count runs on past one week, so the table is indexed by the remainder: 0 gives the
        // first reward, and even INT_MAX - 1 gives an index below DAYS.
        EXPECT_EQ(DiamondHelper::value(), diamonds + PopupDailyReward::listReward[static_cast<size_t>(day % PopupDailyReward::DAYS)]);
        // From 0 the claim leads to 1. From INT_MAX - 1, day + 1 is INT_MAX, which still fits in
        // an int, and the minimum brings it back to INT_MAX - 1.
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
    // The largest int stays as it is: a balance has a floor of zero but no ceiling below INT_MAX.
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
        // At level INT_MAX a price worked out from the level could overflow and turn negative, so
        // the price must be at least 200 at each of these levels.
        EXPECT_GE(WorkshopHelper::getWorkshopInfo(PackageRewardType::Gold).upgradePriceDiamond, 200);
    }
}

TEST_F(StoredRangesTest, AClockSetBackDuringAnUpgradeNeverRaisesTheSpeedUpAboveAFreshUpgradesPrice) {
    // Level 1 takes 3 hours: 90 diamonds to speed up at once.
    struct Case {
        int hoursMoved;
        int32_t price;
    };
    // The price is 30 diamonds for each hour left: after 1 hour 2 x 30 = 60, after 2 hours 30.
    // With the clock 1 hour back, 4 hours would seem left and cost 120, and with 25 hours back 28
    // hours and 840; both are held to 90.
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
        // Called after the restart, so it returns what the store reads then and not a value caught
        // when the table was built.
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
    // Below zero reads as 0 and above one as 1; text in place of a number reads as 1, full volume.
    // 0.25 shows that a value in range is left alone, and having an exact float form it can be
    // compared with EXPECT_EQ.
    for (const Volume v : {Volume{R"({"float": -5})", 0.f}, Volume{R"({"float": 3.5})", 1.f}, Volume{R"({"float": "nan"})", 1.f},
                           Volume{R"({"float": 0.25})", 0.25f}}) {
        SCOPED_TRACE(v.entry);
        storeRaw(std::string(HelperText::KEY_MUSIC), v.entry);
        EXPECT_EQ(GameSetting::music(), v.reads);
    }
}

// A stored name is one the name window would have taken; any other reads as the default name, said
// once, and the stored entry stays for the player's data to keep.
TEST_F(StoredRangesTest, AStoredNameThatBreaksTheNameRuleReadsAsTheDefaultNameAndStaysStored) {
    struct Case {
        const char* what;
        std::string stored;
        bool kept;
    };
    // The lengths sit on both sides of the limits: two letters fail and three pass, twenty pass
    // and twenty-one fail. The half megabyte must be refused like the rest, with a single log
    // line.
    const Case cases[] = {
        {"a valid name", "Moth", true},
        {"accented, another script", "Zoë", true},
        {"twenty letters", std::string(20, 'n'), true},
        {"two letters", "ab", false},
        {"twenty-one letters", std::string(21, 'n'), false},
        {"a space", "Mo th", false},
        {"markup", "<b>Moth</b>", false},
        {"an emoji", "Moth\U0001F600", false},
        {"a mark with no letter", "\u0308Moth", false},
        {"empty", "", false},
        {"half a megabyte", std::string(512 * 1024, 'n'), false},
    };
    const std::string key(HelperText::KEY_USER_NAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t from = h.logLines().size();
        storeText(key, c.stored);
        ASSERT_NE(ClientUser::mainUser(), nullptr) << "the start-up loads the profile";
        EXPECT_EQ(ClientUser::mainUser()->userName, c.kept ? c.stored : std::string(HelperText::DEFAULT_USER_NAME));
        // The key in quotes picks out the lines about this entry. Exactly one is expected for a
        // refused name, so repeated reads must not log again.
        EXPECT_EQ(loggedSince(from, "'" + key + "'"), c.kept ? 0 : 1);
        EXPECT_TRUE(ClientUser::hasStoredUserName()) << "a player with a stored name is not asked again";
        // The expected value stands in extra parentheses because the macro would otherwise split
        // it at the comma inside the braces.
        EXPECT_EQ(savedEntry(key), (nlohmann::json{{"string", c.stored}})) << "the stored entry is untouched";
    }
}

// Stored texts the game reads whole have a stated size; past it they count as none, said once.
TEST_F(StoredRangesTest, AStoredAttributionOrPendingRewardPastItsSizeCountsAsNone) {
    const std::string attribution = R"({"attrid":"a1","network":"Ads Net","campaign":"spring","adgroup":"g","creative":"c"})";
    const std::string attributionKey(PerlixSDKConstants::kAttributionPrefKey);
    // Three lengths: the bare text, one of exactly MAX_STORED_TEXT, which still fits, and one too
    // long by the size of the text. The padding is leading spaces, which JSON ignores, so length
    // alone decides the result.
    for (const size_t padding : {size_t{0}, AttributionHelper::MAX_STORED_TEXT - attribution.size(), AttributionHelper::MAX_STORED_TEXT}) {
        SCOPED_TRACE(padding);
        const std::string stored = std::string(padding, ' ') + attribution;
        const bool fits = stored.size() <= AttributionHelper::MAX_STORED_TEXT;
        const size_t from = h.logLines().size();
        storeText(attributionKey, stored);
        const std::optional<AttributionInfo> info = AttributionHelper::GetInstance().GetAttributionInfo();
        ASSERT_EQ(info.has_value(), fits);
        if (fits) {
            EXPECT_EQ(info->campaign, "spring");
        }
        // A second request on purpose: the count below must stay at one line for a text that is
        // too long.
        AttributionHelper::GetInstance().GetAttributionInfo();
        EXPECT_EQ(loggedSince(from, "the stored attribution holds"), fits ? 0 : 1);
        EXPECT_EQ(savedEntry(attributionKey), (nlohmann::json{{"string", stored}}));
    }

    // A pending result of 250 gold, credited at start-up when its text fits.
    const std::string reward = R"([{"rewardType":"Gold","amount":250}])";
    for (const size_t padding : {size_t{0}, RewardJournal::MAX_STORED_TEXT - reward.size(), RewardJournal::MAX_STORED_TEXT}) {
        SCOPED_TRACE(padding);
        const std::string stored = std::string(padding, ' ') + reward;
        const bool fits = stored.size() <= RewardJournal::MAX_STORED_TEXT;
        // Taken before storeText, because the 250 are credited in the restart inside it; read
        // later, the difference would be zero.
        const int32_t gold = GoldHelper::value();
        const size_t from = h.logLines().size();
        storeText(std::string(RewardJournal::KEY_LIST), stored);
        EXPECT_EQ(GoldHelper::value(), gold + (fits ? 250 : 0));
        EXPECT_EQ(loggedSince(from, "the pending result reward is dropped"), fits ? 0 : 1);
        // Holds for both outcomes: a reward that fitted has been paid and must not be paid again
        // at the next start.
        EXPECT_FALSE(RewardJournal::hasPending()) << "a journal that is dropped is not tried again at every start";
    }
}

// The stores of the tower-defence and survivor-style modes read their levels, steps and ids into
// range too, and their windows show what was read.
TEST_F(StoredRangesTest, TheModeStoresReadTheirLevelsStepsAndIdsIntoRange) {
    const int32_t tdReads[] = {1, 1, TdLevelHelper::MAX_LEVEL + 1, 1, 1};  // one past the last: the last was won
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(std::string("tower-defence level, ") + kDamages[i].name);
        storeRaw(TdLevelHelper::KEY_REACHED, kDamages[i].entry);
        EXPECT_EQ(TdLevelHelper::reached(), tdReads[i]);
        global->showPopupSelectLevelTd();
        frames(2);
        PopupSelectLevelTd* levels = window<PopupSelectLevelTd>();
        ASSERT_NE(levels, nullptr);
        const auto rows = levels->gameObject()->getComponentsInChildren<ILvSelectLevelTd>();
        ASSERT_GE(rows.size(), 2u);
        EXPECT_FALSE(rows[0]->iconLock->activeSelf()) << "level 1 is always open";
        // Row 1 is level 2, so its lock shows exactly when the reached level is below 2: locked at
        // 1, open at MAX_LEVEL + 1.
        EXPECT_EQ(rows[1]->iconLock->activeSelf(), tdReads[i] < 2);
        levels->Close();
        seconds(0.5f);
    }

    ASSERT_FALSE(TalentHelperSvv::listTalentSvv().empty());
    // A copy: each stored damage restarts the game, which reads the talent records again.
    const UpgradeSingleTypeAsset track = TalentHelperSvv::listTalentSvv().front();
    const auto steps = static_cast<int32_t>(track.listStep.size());
    const int32_t stepReads[] = {0, 0, steps, 0, 0};  // past the last step: maxed
    for (size_t i = 0; i < std::size(kDamages); ++i) {
        SCOPED_TRACE(std::string("survivor talent, ") + kDamages[i].name);
        storeRaw(std::string(SvvText::KEY_TALENT_PREFIX) + std::string(enumName(track.type)), kDamages[i].entry);
        // The index names the next step to buy: 0 is a talent without upgrades, and an index equal
        // to the number of steps leaves nothing to buy.
        EXPECT_EQ(TalentHelperSvv::getNextTalentIndex(track.type), stepReads[i]);
        global->showPopupTalentSurvivor();
        frames(2);
        PopupTalentSurvivor* talents = window<PopupTalentSurvivor>();
        ASSERT_NE(talents, nullptr);
        for (ILvTalentSurvivor* item : talents->gameObject()->getComponentsInChildren<ILvTalentSurvivor>()) {
            if (item->skillType() != track.type) continue;
            // A maxed track shows one more than its number of steps, so a track of 5 steps shows
            // level 6. The else belongs to this if, although the gtest macro between them expands
            // to an if of its own.
            if (stepReads[i] > 0) EXPECT_EQ(item->textLevel->text(), TUtils::FormatString(ILvTalentSurvivor::FORMAT_LEVEL, steps + 1));
            else EXPECT_EQ(item->textLevel->text().find("Lv."), std::string::npos) << "a new talent";
        }
        talents->Close();
        seconds(0.5f);
    }

    for (const Damage& d : kDamages) {
        SCOPED_TRACE(std::string("survivor hero and theme, ") + d.name);
        storeRaw(std::string(CharacterHelperSvv::KEY_HERO_CURRENT), d.entry);
        // No order or range of ids is assumed: whatever was stored, the current id must lead to an
        // existing hero.
        EXPECT_NE(CharacterHelperSvv::getPlayerInfo(CharacterHelperSvv::currentPlayerId()), nullptr) << "a hero of the roster";
        storeRaw(std::string(SvvText::KEY_THEME_ID), d.entry);
        // Here an id of 0 or more is enough, even one that no theme has, as long as the lookup
        // still gives an asset to show.
        EXPECT_GE(ThemeHelperSurvivor::currentThemeId(), 0);
        EXPECT_NE(ThemeHelperSurvivor::getThemeAssetOrFirst(ThemeHelperSurvivor::currentThemeId()), nullptr);
    }
}

}  // namespace
