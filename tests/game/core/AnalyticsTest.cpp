// Analytics: what each operation sends, and the log file in the data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Helper/AnalyticHelper.h"
#include "Helper/AnalyticsLog.h"
#include "Helper/FirebaseHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "support/Headless.h"

namespace {

using Record = AnalyticsLog::Record;

// Reads the log from disk anew on each call. When there is no file the stream fails to open,
// getline yields nothing and the result is empty, which is how a test checks that nothing was
// written yet. A line that isn't valid JSON throws out of parse and fails the test.
std::vector<nlohmann::json> fileLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(AnalyticsLog::filePath());
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Linear search by parameter name. The pointer leads into the record passed in, so it is good only
// while that record lives; a missing name gives nullptr.
const nlohmann::json* param(const Record& r, const std::string& name) {
    for (const auto& [key, value] : r.params)
        if (key == name) return &value;
    return nullptr;
}

class AnalyticsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        // The recent list is static and outlives a single test, and the tests count records
        // exactly, so it has to start empty.
        AnalyticsLog::clearRecent();
        session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
    }
    // Copies the records into a vector, so tests can index them and keep pointers to their
    // parameters whatever is logged later.
    static std::vector<Record> recent() { return {AnalyticsLog::recent().begin(), AnalyticsLog::recent().end()}; }
    SessionRecorder* session = nullptr;
};

TEST_F(AnalyticsTest, ACompletedLevelReportsItsPlayTimeInTheEventAndTheRow) {
    FirebaseHelper::init();
    ASSERT_TRUE(FirebaseHelper::firebaseAvailable());
    // Moves the clock off zero, so a duration counted from the start of the run would not pass for
    // one counted from the mode change.
    frames(10);
    // Setting the mode starts the play time; the 42 seconds that follow are what the completion
    // reports.
    session->setLastGameMode(GameplayType::VessimCitadel);
    seconds(42.f);
    const std::string level = AnalyticHelper::buildLevelId(3);
    AnalyticHelper::logEventCompleteLevel(enumName(AnalyticFeature::VessimReaper), level, "win");

    const auto r = recent();
    // One call leaves three records in this order: the completion event, the duration event and
    // the row.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].name, "complete_VessimReaper");
    ASSERT_NE(param(r[0], AnalyticHelper::PARAM_GAME_STATUS), nullptr);
    EXPECT_EQ(*param(r[0], AnalyticHelper::PARAM_GAME_STATUS), level + "_win");
    EXPECT_EQ(r[1].name, "duration_VessimReaper_" + level);
    ASSERT_NE(param(r[1], AnalyticHelper::PARAM_DURATION), nullptr);
    EXPECT_EQ(*param(r[1], AnalyticHelper::PARAM_DURATION), 42);
    // The row holds text throughout, so the duration is "42" here but the number 42 in the event
    // parameter above.
    EXPECT_EQ(r[2].values, (std::vector<std::string>{"complete_VessimReaper", level + "_win", "42"}));

    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["params"]["duration"], 42);
    EXPECT_EQ(lines[2]["values"].back(), "42");
}

TEST_F(AnalyticsTest, EventsBeforeTheStartUpStepReachTheFileWhenItOpens) {
    AnalyticHelper::logEventClickButton(enumName(AnalyticFeature::Wheel));
    // Without the start-up step the event and its row are held back and the file has no lines.
    EXPECT_TRUE(fileLines().empty());
    FirebaseHelper::init();
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "click_button");
    EXPECT_EQ(lines[0]["params"]["item_id"], "Wheel");
    EXPECT_EQ(lines[1]["kind"], "row");

    // The data directory outlives the restart, so the first run's lines are still there when the
    // log opens again.
    h.restart();  // a new run appends
    AnalyticsLog::clearRecent();
    FirebaseHelper::init();
    AnalyticHelper::logEventWheelSpinMax();
    // Two lines kept from the first run plus two from the wheel call.
    EXPECT_EQ(fileLines().size(), 4u);
}

TEST_F(AnalyticsTest, EachOperationComposesItsEventsAndRows) {
    AnalyticHelper::logEventActuallyPlayMode("VessimSurvival", "Level_1", "Hero 3", true);
    AnalyticHelper::logEventActuallyPlayMode("VessimSurvival", "Level_1", "Hero 3", false);
    AnalyticHelper::logEventUpgradeTalent("TalentVessimCitadel", "Level_4", "12");
    AnalyticHelper::logEventIngameUpgrade("TowerDefense", "Turret");
    AnalyticHelper::logEventClaimDailyReward("Day 2", "x2");
    AnalyticHelper::logEventShowAd("publisher", "Rewarded");
    AnalyticHelper::logEventRequestWatchRewardedAd("revive");
    AnalyticHelper::logEventWatchRewardedAdSuccess("revive");
    AnalyticHelper::logEventGetFreeDiamondMax();

    const auto r = recent();
    // Two plays give 4 records, the talent upgrade 3, the in-game upgrade 2, the daily reward 2,
    // the three ad calls 1 each and the free diamond 2: 16. The indexes below follow that order,
    // so a record added to one operation shifts all the later ones.
    ASSERT_EQ(r.size(), 16u);
    // The play event carries only the level; the row carries the hero, marked when lent by an ad.
    EXPECT_EQ(r[0].name, "play_VessimSurvival");
    // The hero is left out of the event, so the lent and the owned hero differ only in their rows.
    EXPECT_EQ(r[0].params.size(), 1u);
    EXPECT_EQ(r[1].values, (std::vector<std::string>{"play_VessimSurvival", "Level_1", "Hero 3_ad"}));
    EXPECT_EQ(r[3].values, (std::vector<std::string>{"play_VessimSurvival", "Level_1", "Hero 3"}));
    // A talent upgrade is two events, the second named after the level.
    EXPECT_EQ(r[4].name, "upgrade_talent_TalentVessimCitadel");
    EXPECT_EQ(*param(r[4], AnalyticHelper::PARAM_LEVEL), "Level_4");
    EXPECT_EQ(r[5].name, "upgrade_talent_TalentVessimCitadel_Level_4");
    EXPECT_EQ(*param(r[5], AnalyticHelper::PARAM_ITEM_ID), "12");
    EXPECT_EQ(r[6].values, (std::vector<std::string>{"upgrade_talent_TalentVessimCitadel_Level_4", "12"}));
    EXPECT_EQ(r[7].name, "ingame_upgrade_TowerDefense");
    EXPECT_EQ(r[8].values, (std::vector<std::string>{"ingame_upgrade_TowerDefense", "Turret"}));
    EXPECT_EQ(*param(r[9], AnalyticHelper::PARAM_ITEM_ID), "Day 2");
    EXPECT_EQ(r[10].values, (std::vector<std::string>{"claim_daily_reward", "Day 2", "x2"}));
    // The item is the ad format, the second argument, not the publisher.
    EXPECT_EQ(*param(r[11], AnalyticHelper::PARAM_ITEM_ID), "Rewarded");
    EXPECT_EQ(r[12].name, "rewarded_ad_request");
    EXPECT_EQ(r[13].name, "rewarded_ad_success");
    EXPECT_TRUE(r[14].params.empty());
    // With no parameters to list, the row is just the event name.
    EXPECT_EQ(r[15].values, (std::vector<std::string>{"free_diamond_max"}));
}

TEST_F(AnalyticsTest, TheQuietOperationsSendNothing) {
    AnalyticHelper::logEventLoadAdFailed("publisher", "Banner", "no fill");
    AnalyticHelper::logEventResourceFlowTypeSource("Gold", 100, "reward", "chest");
    AnalyticHelper::logEventResourceFlowTypeSink("Gold", -5, "", "");
    AnalyticHelper::setUserProperty("level", "9");
    // The recent list fills even without the start-up step, as the test above relies on, so an
    // empty list means that nothing was sent, not that it is waiting.
    EXPECT_TRUE(AnalyticsLog::recent().empty());
}

TEST_F(AnalyticsTest, FeatureNamesAndLevelIds) {
    const std::vector<std::pair<AnalyticFeature, const char*>> names = {
        {AnalyticFeature::DailyLogin, "DailyLogin"},     {AnalyticFeature::TalentBrakkan, "TalentBrakkan"},
        {AnalyticFeature::VessimEndless, "VessimEndless"}, {AnalyticFeature::TowerDefense, "TowerDefense"},
    };
    for (const auto& [feature, name] : names) EXPECT_EQ(enumName(feature), name);
    EXPECT_EQ(AnalyticHelper::buildLevelId(12), "Level_12");
    // The number is put in as it stands, with no clamping of negatives.
    EXPECT_EQ(AnalyticHelper::buildLevelId(-1), "Level_-1");
}

}  // namespace
