// Ads as the game plays them: the start-up root starts the ad manager, the SDK front starts the
// desktop stand-in of the publisher SDK, and its ad events come back as messages through the
// callback receiver to the adapter. The stand-in's show scripts give each order of events.
#include <fstream>

#include <nlohmann/json.hpp>

#include "AdTestSupport.h"
#include "App/GameContent.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Helper/AdHelper.h"
#include "Helper/AnalyticsLog.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameToast.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace adtest;
namespace Msg = PerlixSDKMessage;
using vessim::native::ShowScript;

namespace {

// When the application was paused and resumed.
class PauseSpy : public engine::Behaviour {
public:
    // Pairs of the paused flag and the frame, in call order. A show that covers the game leaves
    // exactly two: index 0 the pause, index 1 the resume.
    std::vector<std::pair<bool, int64_t>> seen;
    void onApplicationPause(bool paused) override { seen.emplace_back(paused, frame()); }
};

// Beside the game's receiver on the callback object: the frame each ad message was delivered in.
class AdMessageSpy : public engine::native::MessageReceiver {
public:
    // One handler per message name. The init-capture copies the name into a std::string, so each
    // handler keeps its own; the message's payload is ignored, as the tests need just the name and
    // the frame.
    AdMessageSpy() {
        for (const char* name : {Msg::onReward, Msg::onRewardedVideoAdPlayClosed, Msg::onRewardedVideoAdPlayFail,
                                 Msg::onInterstitialAdClose})
            handle(name, [this, n = std::string(name)](const std::string&) { seen.emplace_back(n, frame()); });
    }
    // Gives the earliest delivery since seen was last cleared, or -1 when the message never came.
    // Callers that do arithmetic on the result first assert that it is a real frame, or the -1
    // would pass for one.
    int64_t first(const std::string& name) const {
        for (const auto& [n, f] : seen)
            if (n == name) return f;
        return -1;
    }
    std::vector<std::pair<std::string, int64_t>> seen;
};

// The defaulted comparison lets a test compare a whole list of toasts at once, so an extra toast,
// a wrong text or a wrong duration all fail the same check.
struct Toast {
    std::string message;
    float seconds;
    bool operator==(const Toast&) const = default;
};

// Shared ground for the tests below: it collects toasts through a handler, pauses and ad messages
// through two spy components, and reads the analytics back from the file. The spies exist only
// after play(), so a test that starts the game another way must leave pauses and messages alone.
class EndToEndTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        GameToast::setHandler([this](const std::string& m, float s) { toasts.push_back({m, s}); });
    }
    // The handler captures this fixture, and GoogleTest builds a new fixture for each test. Left
    // in place, it would write into a destroyed object at the next toast.
    void TearDown() override { GameToast::setHandler(nullptr); }

    // The game with its SDK, the spies in place, the stand-in's first ads loaded.
    void play(bool skipAllAds = false) {
        startGame(skipAllAds, /*withSdk=*/true);
        pauses = engine::GameObject::create("PauseSpy")->addComponent<PauseSpy>();
        // The callback object is looked up by name, and the SDK front puts the receiver on it only
        // when it starts, so one frame has to run before the search.
        frames(1);
        engine::GameObject* callbackObject = engine::GameObject::find(PerlixSDKConstants::kCallbackObjectName);
        // A fatal assertion returns from the function it stands in, which therefore has to return
        // void. It ends play() here, not the test that called it.
        ASSERT_NE(callbackObject, nullptr) << "the SDK front attaches the receiver at its start";
        messages = callbackObject->addComponent<AdMessageSpy>();
    }
    // Takes a point in game time, not a duration, so the frames play() has already used are not
    // added on top. A time already passed runs no frames.
    void waitUntil(float time) {
        if (time > engine::Time::time()) seconds(time - engine::Time::time());
    }
    // The ad lines of the analytics file, as "name item".
    std::vector<std::string> adAnalytics() const {
        // Reads the file from its start on each call, so the result grows over a test; to see what
        // one step added, compare with the length before it. A file that cannot be opened gives an
        // empty list.
        std::vector<std::string> out;
        std::ifstream in(AnalyticsLog::filePath());
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions turned off, a line that is not valid JSON comes back as a discarded
            // value and is skipped on the next line instead of ending the test.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || j.value("kind", "") != "event") continue;
            const std::string name = j.value("name", "");
            if (name == "rewarded_ad_request" || name == "rewarded_ad_success" || name == "ad_show")
                out.push_back(name + " " + j["params"].value("item_id", ""));
        }
        return out;
    }

    std::vector<Toast> toasts;
    engine::Ref<PauseSpy> pauses;
    engine::Ref<AdMessageSpy> messages;
};

TEST_F(EndToEndTest, ARewardedButtonPlaysTheStandInsAdAndRewardsOnce) {
    play();
    waitUntil(5.2f);
    ASSERT_TRUE(AdManager::isRewardedAdReady());
    // With a ticket in hand the gate would spend it and reward in the same call, and no ad would
    // be shown.
    FreeAdTicketHelper::setValue(0, true);
    int successes = 0, failures = 0;
    int64_t successFrame = -1;
    const int64_t asked = frame();
    // Both callbacks hold references to locals of this test, so the frames that run them have to
    // pass before it returns.
    AdHelper::showRewardedVideoValidated("free_diamond", [&] { ++successes, successFrame = frame(); },
                                         [&] { ++failures; });
    // Checked before any frame has run: the mark is set inside the call itself, not when the SDK
    // reports that the ad opened.
    EXPECT_EQ(pausing(), IngamePausingSource::Ad);
    seconds(1);

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    const int64_t reward = messages->first(Msg::onReward);
    ASSERT_GT(reward, asked);
    EXPECT_EQ(successFrame, reward + 1) << "one frame after the adapter's report";
    EXPECT_EQ(events.kinds(), (std::vector<std::pair<Action, AdFormat>>{{Action::Show, AdFormat::Rewarded},
                                                                        {Action::Hide, AdFormat::Rewarded}}));
    EXPECT_EQ(events.seen[0].frame, asked);
    // The Hide event falls in the same frame as the success callback, one after the reward
    // message, while the Show event belongs to the frame of the call.
    EXPECT_EQ(events.seen[1].frame, reward + 1);
    // The stand-in covered the game: paused, then resumed; the mark cleared one frame after the resume.
    ASSERT_EQ(pauses->seen.size(), 2u);
    EXPECT_EQ(pauses->seen[1].first, false);
    EXPECT_EQ(StandIn::inventory(AdKind::Rewarded), 0) << "not refilled yet";
    EXPECT_EQ(adAnalytics(), (std::vector<std::string>{"ad_show Rewarded", "rewarded_ad_request free_diamond",
                                                        "rewarded_ad_success free_diamond"}));
}

// Goes through the loading scene instead of play(), which proves that the scene alone brings up
// the pausing tracker, the ad manager and the SDK front. There are no spies here, so the checks
// read the tracker and the native call record directly.
TEST_F(EndToEndTest, TheGamesFirstSceneStartsTheAdsAndARewardedAdPlays) {
    vessim::registerGameContent();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME));
    seconds(5.2f);
    ASSERT_TRUE(IngamePausingTracker::instance());
    ASSERT_TRUE(AdManager::isRewardedAdReady()) << "the SDK front started the stand-in, the manager its adapter";
    FreeAdTicketHelper::setValue(0, true);
    int successes = 0;
    AdHelper::showRewardedVideoValidated("free_stamina", [&] { ++successes; }, nullptr);
    EXPECT_EQ(IngamePausingTracker::instance()->pausingSource, IngamePausingSource::Ad);
    seconds(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(events.kinds(), (std::vector<std::pair<Action, AdFormat>>{{Action::Show, AdFormat::Rewarded},
                                                                        {Action::Hide, AdFormat::Rewarded}}));
    EXPECT_EQ(IngamePausingTracker::instance()->pausingSource, IngamePausingSource::None);
    // Exactly one native show call: the reward came from a real trip through the bridge, not from
    // a skipped or simulated ad, and the request was not repeated.
    EXPECT_EQ(engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass,
                                                      PerlixSDKConstants::Method::showReward).size(), 1u);
}

TEST_F(EndToEndTest, ThePauseMarkClearsOneFrameAfterTheResume) {
    play();
    waitUntil(5.2f);
    // Calls the manager directly, past the ticket and ads-free gate, so no such state has to be
    // prepared.
    AdManager::showRewardedVideo([](bool) {});
    int64_t cleared = -1;
    // Steps one frame at a time so that the frame of the change is exact. The limit of 120 only
    // stops a mark that never clears; cleared then stays -1 and the comparison below fails.
    for (int i = 0; i < 120 && cleared < 0; ++i) {
        frames(1);
        if (pausing() == IngamePausingSource::None) cleared = frame();
    }
    ASSERT_EQ(pauses->seen.size(), 2u);
    EXPECT_EQ(cleared, pauses->seen[1].second + 1);

    // A show that neither pauses nor resumes the game: one frame plus 0.5 s after the close.
    StandIn::setPauseAroundShows(false);
    seconds(1.5f);
    pauses->seen.clear();
    // Without this, first() would return the close of the first show and the distance measured
    // below would be far too long.
    messages->seen.clear();
    AdManager::showRewardedVideo([](bool) {});
    cleared = -1;
    for (int i = 0; i < 120 && cleared < 0; ++i) {
        frames(1);
        if (pausing() == IngamePausingSource::None) cleared = frame();
    }
    EXPECT_TRUE(pauses->seen.empty());
    const int64_t close = messages->first(Msg::onRewardedVideoAdPlayClosed);
    ASSERT_GT(close, 0);
    // The test runs at 60 frames a second, so 0.5 s is 30 frames and the extra frame makes 31. The
    // upper bound allows one frame more.
    EXPECT_GE(cleared - close, 31);
    EXPECT_LE(cleared - close, 32);
}

// The callback's value and frame (after the first ad event) and the number of Hide events, for
// each order in which the SDK may send its rewarded events.
TEST_F(EndToEndTest, EachRewardedEventOrderGivesOneCallback) {
    struct Row {
        ShowScript script;
        const char* name;
        bool value;
        // Frames from the first ad message to the callback. For example, a reward within 0.1 s of
        // the close comes at most 6 frames later, and the callback one frame after that: 7. A
        // close with no reward is given up after about 0.2 s, hence 12 to 13.
        int atLeast, atMost;
        // The Hide follows a reward or a failed show, not the close. A close alone posts none,
        // while a reward that comes too late to change the callback's false still posts one.
        int hides;
    };
    const std::vector<Row> rows = {
        {ShowScript::RewardThenClose, "reward then close", true, 1, 1, 1},
        {ShowScript::CloseThenReward, "close then reward within 0.1 s", true, 2, 7, 1},
        {ShowScript::CloseOnly, "close only", false, 12, 13, 0},
        {ShowScript::RewardLate, "reward 0.3 s after the close", false, 12, 13, 1},
        {ShowScript::PlayFail, "show failed", false, 1, 1, 1},
    };
    play();
    waitUntil(5.2f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandIn::setShowScript(AdKind::Rewarded, row.script);
        StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, 1);
        events.seen.clear();
        messages->seen.clear();
        CallbackLog log;
        ASSERT_TRUE(AdManager::isRewardedAdReady());
        AdManager::showRewardedVideo(log.rewarded());
        // Well past the latest reward, 0.3 s after the close, so a second run of the callback
        // would be caught by the size check below.
        seconds(1.5f);
        ASSERT_FALSE(messages->seen.empty());
        // The first message may be a reward, a close or a failure, depending on the script, so the
        // front of the list is taken and not a message by name.
        const int64_t firstEvent = messages->seen.front().second;
        ASSERT_EQ(log.runs.size(), 1u);
        EXPECT_EQ(log.runs[0].first, row.value);
        EXPECT_GE(log.runs[0].second - firstEvent, row.atLeast);
        EXPECT_LE(log.runs[0].second - firstEvent, row.atMost);
        EXPECT_EQ(events.count(Action::Show, AdFormat::Rewarded), 1);
        EXPECT_EQ(events.count(Action::Hide, AdFormat::Rewarded), row.hides);
        // Holds for the close-only row too, which posts no Hide: clearing the mark does not depend
        // on that event.
        EXPECT_EQ(pausing(), IngamePausingSource::None);
    }
}

// Tickets x ads-free x skipped x ready: what the gate spends, shows, logs and when the reward comes.
TEST_F(EndToEndTest, TheRewardedGateMatrix) {
    // SameCall means before the gate returns, NextFrame one frame after the call, and AfterTheAd
    // one frame after the reward message.
    enum class When { SameCall, NextFrame, AfterTheAd, Never };
    enum class Note { None, Ticket, NoAd };
    struct Row {
        int tickets;
        bool adsFree, skipped, ready;
        int ticketsAfter;
        Note toast;
        When when;
        std::vector<std::string> analytics;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> skippedLines = {"rewarded_ad_request spin", "rewarded_ad_success spin"};
    const std::vector<std::string> adLines = {"ad_show Rewarded", "rewarded_ad_request spin", "rewarded_ad_success spin"};
    const std::vector<std::string> noAdLines = {"rewarded_ad_request spin"};
    // All 16 combinations, in the order the gate decides. A ticket wins over everything, then
    // ads-free, then skipped ads, and readiness matters only when none of those apply: {0, false,
    // false, true} is the one row that plays an ad.
    const std::vector<Row> rows = {
        {3, false, false, false, 2, Note::Ticket, When::SameCall, none},
        {3, false, false, true, 2, Note::Ticket, When::SameCall, none},
        {3, false, true, false, 2, Note::Ticket, When::SameCall, none},
        {3, false, true, true, 2, Note::Ticket, When::SameCall, none},
        {3, true, false, false, 2, Note::Ticket, When::SameCall, none},
        {3, true, false, true, 2, Note::Ticket, When::SameCall, none},
        {3, true, true, false, 2, Note::Ticket, When::SameCall, none},
        {3, true, true, true, 2, Note::Ticket, When::SameCall, none},
        {0, true, false, false, 0, Note::None, When::SameCall, none},
        {0, true, false, true, 0, Note::None, When::SameCall, none},
        {0, true, true, false, 0, Note::None, When::SameCall, none},
        {0, true, true, true, 0, Note::None, When::SameCall, none},
        {0, false, true, false, 0, Note::None, When::NextFrame, skippedLines},
        {0, false, true, true, 0, Note::None, When::NextFrame, skippedLines},
        {0, false, false, true, 0, Note::None, When::AfterTheAd, adLines},
        {0, false, false, false, 0, Note::NoAd, When::Never, noAdLines},
    };
    play();
    waitUntil(5.2f);
    // The counter on screen.
    auto* counterObject = engine::createUiObject("FreeAdTicketCounter");
    auto* text = engine::createUiObject("Text", counterObject)->addComponent<engine::Text>();
    auto* counter = counterObject->addComponent<UiResourceFreeAdTicket>();
    counter->textValue = text;

    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tickets " << row.tickets << " ads-free " << row.adsFree << " skipped "
                                        << row.skipped << " ready " << row.ready);
        FreeAdTicketHelper::setValue(row.tickets, true);
        // Brings the counter to the row's starting number. It is not called again after the show,
        // so the text check below proves that the counter follows a spent ticket by itself.
        counter->refresh();
        // The rows share one running game, so each sets all four inputs, including those that are
        // false. Otherwise a flag from an earlier row would decide this one.
        PlayerPrefsX::SetBool(std::string(ProgressText::KEY_ADS_REMOVED), row.adsFree);
        InitScript::instance()->skipAllAds = row.skipped;
        StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, row.ready ? 1 : 0);
        toasts.clear();
        const auto linesBefore = adAnalytics();

        std::vector<int64_t> successes;
        int failures = 0;
        const int64_t asked = frame();
        AdHelper::showRewardedVideoValidated("spin", [&] { successes.push_back(frame()); }, [&] { ++failures; });
        // Taken before any frame runs, which is what tells a reward inside the call from one that
        // comes a frame later.
        const bool sameCall = !successes.empty();
        seconds(1.5f);

        EXPECT_EQ(FreeAdTicketHelper::value(), row.ticketsAfter);
        // Reads the stored number past the helper. The default of -1 matches no row, so a key that
        // was never written fails as well.
        EXPECT_EQ(engine::Prefs::getInt(FreeAdTicketHelper::key(), -1), row.ticketsAfter) << "stored at once";
        EXPECT_EQ(text->text(), std::to_string(row.ticketsAfter)) << "the counter follows";
        switch (row.toast) {
            case Note::None: EXPECT_TRUE(toasts.empty()); break;
            case Note::Ticket: EXPECT_EQ(toasts, (std::vector<Toast>{{AdConstants::TOAST_TICKET_USED, 1.5f}})); break;
            case Note::NoAd: EXPECT_EQ(toasts, (std::vector<Toast>{{AdConstants::TOAST_NO_AD_AVAILABLE, 1.5f}})); break;
        }
        // Zero even in the row with no ad: there the player gets a toast and neither callback
        // runs. The failure callback belongs to an ad that was shown and brought no reward.
        EXPECT_EQ(failures, 0);
        switch (row.when) {
            case When::SameCall: EXPECT_TRUE(sameCall); EXPECT_EQ(successes.size(), 1u); break;
            // Comparing the whole list checks the frame and that the callback ran just once.
            case When::NextFrame: EXPECT_EQ(successes, std::vector<int64_t>{asked + 1}); break;
            case When::AfterTheAd:
                ASSERT_EQ(successes.size(), 1u);
                EXPECT_EQ(successes[0], messages->first(Msg::onReward) + 1);
                break;
            case When::Never: EXPECT_TRUE(successes.empty()); break;
        }
        const auto lines = adAnalytics();
        // Only the lines this row added. If the file held 2 ad lines before the call, the
        // comparison starts at index 2.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(linesBefore.size()), lines.end()), row.analytics);
        // Keeps first() in the next row from finding this row's reward.
        messages->seen.clear();
    }
}

TEST_F(EndToEndTest, ARewardedAdClosedEarlyEndsInOnFailed) {
    play();
    waitUntil(5.2f);
    // The script has to be set before the show that is to follow it.
    StandIn::setShowScript(AdKind::Rewarded, ShowScript::CloseOnly);
    int successes = 0, failures = 0;
    AdHelper::showRewardedVideoValidated("revive", [&] { ++successes; }, [&] { ++failures; });
    seconds(1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(events.count(Action::Hide, AdFormat::Rewarded), 0);
    EXPECT_EQ(adAnalytics(), (std::vector<std::string>{"ad_show Rewarded", "rewarded_ad_request revive"}));
}

TEST_F(EndToEndTest, TheInterstitialGate) {
    play();
    waitUntil(5.2f);
    ASSERT_TRUE(AdManager::isInterstitialAdReady());

    // Ready and not ads-free: the stand-in shows it; the popup goes on one frame after the close.
    int finished = 0;
    int64_t finishedAt = -1;
    // Taken before the call, because the manager stamps the time at which the show starts, not the
    // time of its close.
    const float shownAt = engine::Time::time();
    AdHelper::showInterstitialAdValidated([&] { ++finished, finishedAt = frame(); });
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(pausing(), IngamePausingSource::Ad);
    seconds(1);
    EXPECT_EQ(finished, 1);
    const int64_t close = messages->first(Msg::onInterstitialAdClose);
    ASSERT_GT(close, 0);
    EXPECT_EQ(finishedAt, close + 1);
    EXPECT_EQ(events.seen, (std::vector<SeenEvent>{{Action::Show, AdFormat::Interstitial, events.seen[0].frame},
                                                   {Action::Hide, AdFormat::Interstitial, close + 1}}));
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), shownAt);
    EXPECT_EQ(pausing(), IngamePausingSource::None);

    // Ready and ads-free: at once, no show.
    seconds(1.5f);
    // An ad must be ready here, or the missing show below could come from an empty inventory
    // instead of the ads-free flag.
    ASSERT_TRUE(AdManager::isInterstitialAdReady()) << "the stand-in refilled";
    PlayerPrefsX::SetBool(std::string(ProgressText::KEY_ADS_REMOVED), true);
    events.seen.clear();
    finished = 0;
    AdHelper::showInterstitialAdValidated([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(events.seen.empty());
    // The ads-free path does not ask for a load either, unlike the path with nothing ready.
    EXPECT_FALSE(AdManager::instance()->isInterstitialLoading());

    // Not ready: at once, and a load is asked for (once: the next one waits for it).
    PlayerPrefsX::SetBool(std::string(ProgressText::KEY_ADS_REMOVED), false);
    StandIn::setInventory(AdKind::Interstitial, PerlixSDKConstants::kDefaultText, 0);
    finished = 0;
    AdHelper::showInterstitialAdValidated([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_TRUE(AdManager::instance()->isInterstitialLoading());
    // The finish callback may be null. Asking again during a load leaves the loading state as it
    // is.
    AdHelper::showInterstitialAdValidated(nullptr);
    EXPECT_TRUE(AdManager::instance()->isInterstitialLoading());
    // The SDK loads by itself; its "loaded" message ends the load.
    StandIn::sendMessage(Msg::onInterstitialAdLoaded, R"({"unitId":"desktop-interstitial"})");
    // The message is handled in a frame, not inside sendMessage, so the loading state is read
    // after one has run.
    frames(1);
    EXPECT_FALSE(AdManager::instance()->isInterstitialLoading());
}

TEST_F(EndToEndTest, SkippedInterstitialsStillStampTheirTime) {
    play(/*skipAllAds=*/true);
    waitUntil(5.2f);
    int finished = 0;
    // The finish comes one frame later, so comparing with the time of the call shows that the
    // stamp is made at once and not at the finish.
    const float at = engine::Time::time();
    AdHelper::showInterstitialAdValidated([&] { ++finished; });
    frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), at);
    // The finish alone would look the same if an ad had been shown; no native show call proves
    // that the SDK was left out.
    EXPECT_EQ(engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass,
                                                      PerlixSDKConstants::Method::showInterstitial)
                  .size(),
              0u);
}

}  // namespace
