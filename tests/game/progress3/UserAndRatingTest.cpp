// The experience curve, the name tables, the nickname prompt, the rating store and the rating step
// of the home popup queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "Helper/ClientUser.h"
#include "Helper/PlayerNameHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RatingHelper.h"
#include "Helper/UserHelper.h"
#include "Helper/UserLevelHelper.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Meta/PickNameMeta.h"
#include "Meta/ValueMonthlyPassRewardMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ReportMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReport.h"
#include "Progress3TestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"

namespace {
using namespace p3test;

// ---- experience curve -------------------------------------------------------------------------

TEST(UserLevel, CurveAndLevels) {
    // Each pair is a level and the total experience at which it starts, so level 2 spans 29 to
    // 154, which is 126 points.
    const std::pair<int32_t, int32_t> starts[] = {{1, 0}, {2, 29}, {3, 155}, {4, 245}, {9, 815}, {15, 1745}};
    for (const auto& [level, xp] : starts) EXPECT_EQ(UserLevelHelper::getXpOfLevel(level), xp) << level;

    // The fraction is the share of the current level already covered: 92 is 63 points past 29, and
    // 63 / 126 gives 2.5. Negative experience counts as 0 and gives level 1.
    const std::pair<int64_t, float> levels[] = {
        {-500, 1.f}, {-1, 1.f}, {0, 1.f}, {28, 1.f + 28.f / 29.f}, {29, 2.f}, {92, 2.5f}, {154, 2.f + 125.f / 126.f}, {155, 3.f},
    };
    for (const auto& [xp, level] : levels) EXPECT_FLOAT_EQ(UserLevelHelper::xpToLevel(xp), level) << xp;

    // The whole level is rounded down, not to the nearest: 154 is one point short of level 3 and
    // is still 2.
    const std::pair<int64_t, int32_t> whole[] = {{-7, 1}, {0, 1}, {28, 1}, {29, 2}, {154, 2}, {155, 3}, {1744, 14}, {1745, 15}};
    for (const auto& [xp, level] : whole) EXPECT_EQ(UserLevelHelper::xpToLevelRounded(xp), level) << xp;
}

TEST(UserLevel, TheClosedFormAgreesWithCountingThresholds) {
    // The whole level is the number of level starts from level 2 on that are at most xp, plus 1.
    int32_t counted = 1;
    // Experience only rises here, so counted never has to go back and the whole sweep stays quick.
    // The fatal check stops at the first mismatch instead of printing one for each later value.
    for (int64_t xp = 0; xp <= 400000; ++xp) {
        while (UserLevelHelper::getXpOfLevel(counted + 1) <= xp) ++counted;
        ASSERT_EQ(UserLevelHelper::xpToLevelRounded(xp), counted) << xp;
    }
    // Around the last level of the 32-bit curve.
    const int32_t cap = UserLevelHelper::maxLevel();
    // Kept in 64 bits like the experience passed in. The two checks stand on either side of the
    // last level's start, where a rounding slip in the formula would show.
    const int64_t capStart = UserLevelHelper::getXpOfLevel(cap);
    EXPECT_EQ(UserLevelHelper::xpToLevelRounded(capStart - 1), cap - 1);
    EXPECT_EQ(UserLevelHelper::xpToLevelRounded(capStart), cap);
}

// Experience far beyond the curve must land on the highest level, without a walk up to it and
// without overflow. The other direction is held too: a level above the highest costs the same as
// the highest.
TEST(UserLevel, AHugeSharedExperienceGivesALevelAtOnce) {
    const int32_t cap = UserLevelHelper::maxLevel();
    for (const int64_t xp : {int64_t{1} << 62, (int64_t{1} << 62) + 12345, std::numeric_limits<int64_t>::max()}) {
        EXPECT_FLOAT_EQ(UserLevelHelper::xpToLevel(xp), static_cast<float>(cap)) << xp;
        EXPECT_EQ(UserLevelHelper::xpToLevelRounded(xp), cap) << xp;
    }
    EXPECT_EQ(UserLevelHelper::getXpOfLevel(std::numeric_limits<int32_t>::max()), UserLevelHelper::getXpOfLevel(cap));
}

// ---- names ------------------------------------------------------------------------------------

TEST(UserNames, TablesOfTheirSize) {
    const auto& users = UserHelper::userNames();
    EXPECT_EQ(users.size(), 38u);
    // A set drops repeats, so an equal size proves that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(users.begin(), users.end()).size(), 38u);
    const auto& players = PlayerNameHelper::playerNames();
    EXPECT_EQ(players.size(), 150u);
    EXPECT_EQ(std::set<std::string>(players.begin(), players.end()).size(), 150u);
    for (const auto& n : players) EXPECT_FALSE(n.empty());
}

TEST(UserNames, LowerCaseBelowOneHalf) {
    // A fixed seed makes the 1000 unscripted draws further down the same on each run.
    engine::Random::seed(7);
    {
        GameRandom::Script script;
        // The float decides the case of the letters and the int picks the name. 0.49 is below one
        // half, so name 1 comes out in lower case.
        script.floats = {0.49f};
        script.ints = {1};
        EXPECT_EQ(UserHelper::getRandomUserName(), "ravenhart");
    }
    {
        GameRandom::Script script;
        // Exactly one half already keeps the capital: the comparison is strict.
        script.floats = {0.5f};
        script.ints = {1};
        EXPECT_EQ(UserHelper::getRandomUserName(), "Ravenhart");
    }
    int lower = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = UserHelper::getRandomUserName();
        // A name counts as lower case when it holds no capital at all. The character is taken as
        // unsigned because isupper is undefined for negative values.
        lower += std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }) ? 1 : 0;
    }
    // About 500 are expected with a standard deviation near 16, so a margin of 70 on each side is
    // over four deviations wide.
    EXPECT_GT(lower, 430);
    EXPECT_LT(lower, 570);
    {
        GameRandom::Script script;
        script.ints = {149};
        EXPECT_EQ(PlayerNameHelper::getRandomName(), PlayerNameHelper::playerNames().back());
        // The upper bound is exclusive: drawing from 0 to 150 gives 149 at most, the index of the
        // last of the 150 names.
        EXPECT_EQ(script.intCalls.front(), (std::pair<int, int>{0, 150}));
    }
}

class UserTest : public Progress3Test {};

TEST_F(UserTest, DefaultAvatarIsASpriteOfTheTable) {
    const engine::Sprite avatar = UserHelper::getDefaultAvatarSprite();
    EXPECT_TRUE(avatar.valid());
    EXPECT_FALSE(avatar.isMissing());
}

TEST_F(UserTest, ATypedNameShowsAsTypedInRichText) {
    auto* text = engine::createUiObject("Name")->addComponent<engine::Text>();
    // Wide enough to keep the name on one line, so that wrapping does not split the text.
    engine::RectTransform::of(text->gameObject())->setSizeDelta({2000, 100});
    text->setText(UserHelper::escapeMarkup("<b>Bo</b><color=red>b"));
    std::string shown;
    for (const auto& piece : text->layout().pieces) {
        // A tag that took effect would show up as a bold or coloured piece; the typed tags must
        // remain plain characters.
        EXPECT_FALSE(piece.bold);
        EXPECT_FALSE(piece.hasColor);
        shown += piece.text;
    }
    // Spaces and the zw sequence are taken out before comparing, because only what the player sees
    // matters here. The expected text has no spaces of its own, so nothing real is lost.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](char c) { return c == ' '; }), shown.end());
    std::string visible = shown;
    for (const std::string zw = "\xE2\x80\x8B"; visible.find(zw) != std::string::npos;) visible.erase(visible.find(zw), zw.size());
    EXPECT_EQ(visible, "<b>Bo</b><color=red>b");
    EXPECT_EQ(UserHelper::escapeMarkup("Plain Name"), "Plain Name");
}

TEST_F(UserTest, TheNicknamePromptAppearsOnlyWhileNoNameIsStored) {
    WindowLog windows;
    auto scene = [] {
        // Placed again at each boot, because the restarts below leave no canvas for the prompt to
        // open on.
        placeGlobalCanvas();
        engine::GameObject::create("PickName")->addComponent<PickNameMeta>();
    };
    h.onBoot = scene;
    scene();
    seconds(0.9f);
    EXPECT_EQ(windows.count("PopupNickName"), 0);
    // 1.1 s in all: the prompt is asked for between 0.9 s and 1.1 s after the start.
    seconds(0.2f);
    EXPECT_EQ(windows.count("PopupNickName"), 1);

    h.restart();  // no name chosen: asked again at the next start
    seconds(1.1f);
    // The recorder keeps counting across restarts, so 2 means one prompt in each of the two runs.
    EXPECT_EQ(windows.count("PopupNickName"), 2);

    ClientUser::saveUsername("Wren");  // what the nickname window does
    h.restart();
    seconds(1.1f);
    EXPECT_EQ(windows.count("PopupNickName"), 2);
    // With a name stored the component removes itself, while its game object stays and can still
    // be found.
    EXPECT_FALSE(engine::GameObject::find("PickName")->getComponent<PickNameMeta>());
}

// ---- rating -----------------------------------------------------------------------------------

class RatingTest : public Progress3Test {
protected:
    // The clock is set first, then the rating state is loaded. The tests repeat the init call
    // after each restart for the same reason.
    void SetUp() override {
        Progress3Test::SetUp();
        RatingHelper::init();
    }
    // The home scene's queue and its queuing components, in the order the scene creates them: the
    // value pass's daily reward step first, the rating step last.
    void homeScene() {
        engine::GameObject::create("PopupQueue")->addComponent<PopupQueueMeta>();
        engine::GameObject::create("ValueMonthlyPassReward")->addComponent<ValueMonthlyPassRewardMeta>();
        engine::GameObject::create("StartupPopupQueuing")->addComponent<StartupPopupQueuingMeta>();
        engine::GameObject::create("ShowingRating")->addComponent<ShowingRatingMeta>();
    }
    // Leaves the result of the last run where the rating step looks for it, so call this before
    // homeScene().
    void lastRun(GameResult result) {
        auto* session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
        session->setLastGameResult(result);
    }

    // A window on its way out does not count, so this turns false as soon as a closed window is
    // being destroyed.
    static bool ratingShown() { return !WindowLog::live<PopupRating>().empty(); }

    // Its constructor places the global canvas, so a test in this class has one from the start.
    WindowLog windows;
};

TEST_F(RatingTest, AskedAtMostOnceADayOfTheMonthUntilRated) {
    EXPECT_TRUE(RatingHelper::canRequestRating());
    RatingHelper::setDayRequestRating();
    EXPECT_FALSE(RatingHelper::canRequestRating());
    EXPECT_TRUE(engine::Prefs::dirty());  // kept for the next save, not flushed

    h.restart();  // lost with the crash
    RatingHelper::init();
    EXPECT_TRUE(RatingHelper::canRequestRating());

    RatingHelper::setDayRequestRating();
    // Saved by hand this time, so the day mark outlives the restart that lost it above.
    engine::Prefs::save();
    h.restart();
    RatingHelper::init();
    EXPECT_EQ(RatingHelper::lastDayRequestRating(), 10);
    EXPECT_FALSE(RatingHelper::canRequestRating());
    at(12, 0, 0, 11);
    EXPECT_TRUE(RatingHelper::canRequestRating());
    // The stored 10 matches again a month later, so the request is refused although 31 days have
    // passed.
    at(12, 0, 0, 10, 4);  // the 10th of the next month: only the day of the month is kept
    EXPECT_FALSE(RatingHelper::canRequestRating());

    // The 12th differs from the stored 10, so without the rating a request would be allowed.
    // setRated() needs no save call to outlast the restart.
    at(12, 0, 0, 12);
    RatingHelper::setRated();
    h.restart();
    RatingHelper::init();
    EXPECT_TRUE(RatingHelper::alreadyRated());
    at(12, 0, 0, 20);
    EXPECT_FALSE(RatingHelper::canRequestRating());
}

TEST_F(RatingTest, AfterAWonRunTheRatingStepComesAfterTheValuePassReward) {
    ASSERT_TRUE(placeGlobalCanvas());
    // Gives the value pass step a reward to show; without a pass it has none, as the next test
    // relies on.
    ProductPackageHelper::setMonthlyPassPurchased(PackageType::ValueMonthlyPass, true);
    lastRun(GameResult::Win);
    homeScene();
    seconds(0.6f);
    const auto rewardWindows = openRewardWindows();
    ASSERT_EQ(rewardWindows.size(), 1u);  // the value pass reward first
    EXPECT_FALSE(ratingShown());

    // Closing the window finishes its step, and only then does the queue start the next one.
    rewardWindows[0]->Close();
    seconds(0.5f);
    ASSERT_TRUE(ratingShown());  // then the rating, once the first has closed
    EXPECT_FALSE(RatingHelper::canRequestRating());  // the window marks today as asked
    WindowLog::newest<PopupRating>()->Close();
    seconds(0.5f);
    ASSERT_FALSE(ratingShown());

    // Home again after a second win the same day: no rating.
    homeScene();
    seconds(0.6f);
    EXPECT_FALSE(ratingShown());
}

// No pass has been bought, so no reward window stands in front and the rating opens within the
// same 0.6 s.
TEST_F(RatingTest, TheRatingStepAloneOpensAtOnce) {
    lastRun(GameResult::Win);
    homeScene();
    seconds(0.6f);
    EXPECT_TRUE(ratingShown());
}

TEST_F(RatingTest, NoRatingAfterALostRunOrOnceRated) {
    lastRun(GameResult::Lose);
    homeScene();
    seconds(0.6f);
    EXPECT_FALSE(ratingShown());

    // Starts the second half afresh: now the run is a win, so only the rated flag can hold the
    // window back.
    h.restart();
    RatingHelper::init();
    RatingHelper::setRated();
    lastRun(GameResult::Win);
    homeScene();
    seconds(0.6f);
    EXPECT_FALSE(ratingShown());
}

TEST_F(RatingTest, WithoutTheRatingWindowTheQueueGoesOn) {
    // No global canvas, so the rating window cannot open.
    engine::destroy(CanvasGlobal::instance()->gameObject());
    // Destruction takes effect with the frame, so the canvas is checked to be gone only
    // afterwards.
    frames(1);
    ASSERT_FALSE(CanvasGlobal::instance());
    lastRun(GameResult::Win);
    homeScene();
    seconds(0.6f);
    bool laterStepRan = false;
    // No frame runs between adding this step and the check, so it must start inside the call,
    // which happens only if the queue is idle. A rating step that never reported its end would
    // keep it waiting. Calling done() ends this step in turn.
    PopupQueueMeta::instance()->addToQueue(std::make_shared<AsyncRunner>([&laterStepRan](std::function<void()> done) {
        laterStepRan = true;
        done();
    }));
    EXPECT_TRUE(laterStepRan);
}

TEST_F(RatingTest, ReportButtonOpensTheReportWindow) {
    // The click is called directly, and the canvas placed by the recorder member is where the
    // window opens.
    engine::GameObject::create("Report")->addComponent<ReportMeta>()->onClick();
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupReport>());
}

}  // namespace
