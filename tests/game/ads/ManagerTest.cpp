// The ad manager: start-up and its timers, shows and their callbacks one frame later, the ad events
// and the pausing marks, skipped ads, simulated results, provider failover and adapter sharing.
// The SDK's events are given here straight to the listener the SDK holds, at chosen frames.
#include "AdTestSupport.h"

using namespace adtest;
namespace M = PerlixSDKConstants::Method;
using engine::native::Value;

namespace {

const CallbackInfo kInfo{};
const SdkText kUnit = std::string("unit");

class ManagerTest : public AdTest {
protected:
    // The SDK says it has ads, but shows nothing by itself: the test gives every event.
    void sdkAlwaysReady() {
        StandIn::setReply(M::hasReward, Value(true));
        StandIn::setReply(M::hasInterstitial, Value(true));
        StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, 0);
        StandIn::setInventory(AdKind::Interstitial, PerlixSDKConstants::kDefaultText, 0);
    }
    static PerlixSDKRewardedVideoListener& rewardedListener() { return *sdkAds().GetPerlixSDKRewardedVideoListener(); }
    static PerlixSDKInterstitialAdListener& interstitialListener() { return *sdkAds().GetPerlixSDKInterstitialAdListener(); }
};

TEST_F(ManagerTest, StartUpMakesOneSharedAdapterAndAsksForTheFirstLoadsLater) {
    StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, 1);
    StandIn::setReply(M::hasInterstitial, Value(false));
    startGame();
    AdManager* ads = AdManager::instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(AdManager::isRewardedAdReady()) << "no adapter before the delayed start-up";
    EXPECT_FALSE(ads->rewardedAdapter());

    seconds(0.25f);
    ASSERT_TRUE(ads->interstitialAdapter());
    EXPECT_EQ(ads->interstitialAdapter(), ads->rewardedAdapter()) << "one object serves both";
    EXPECT_NE(dynamic_cast<ZorpAdAdapter*>(ads->interstitialAdapter().get()), nullptr);
    EXPECT_EQ(ads->interstitialService(), "Zorp");
    EXPECT_EQ(ads->rewardedService(), "Zorp");
    EXPECT_FALSE(ads->bannerAdapter());
    EXPECT_FALSE(ads->appOpenAdapter());
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
        EXPECT_EQ(ads->slot(f).priority, 5);
        EXPECT_EQ(ads->slot(f).priorityDivisor, 1);
    }

    // The rewarded load about 5.2 s after startupInit, the interstitial check about 10.2 s after.
    const int hasRewardBefore = bridgeCalls(M::hasReward);
    seconds(5.1f - engine::Time::time());
    EXPECT_EQ(bridgeCalls(M::hasReward), hasRewardBefore);
    seconds(0.2f);
    EXPECT_EQ(bridgeCalls(M::hasReward), hasRewardBefore + 1);
    seconds(10.1f - engine::Time::time());
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), 0);
    EXPECT_FALSE(ads->isInterstitialLoading());
    seconds(0.2f);
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), 1);
    EXPECT_TRUE(ads->isInterstitialLoading()) << "none was ready, so a load was asked for";

    // A second startupInit changes nothing.
    const auto adapter = ads->interstitialAdapter();
    ads->startupInit();
    seconds(0.5f);
    EXPECT_EQ(ads->interstitialAdapter(), adapter);

    // Banner and app-open have no adapter: their operations do nothing, the app-open finish runs at once.
    bool shown = false, finished = false;
    AdManager::loadAndShowBannerAd([&] { shown = true; });
    AdManager::displayBanner();
    AdManager::hideBanner();
    AdManager::showAppOpenAd([&] { finished = true; });
    EXPECT_TRUE(finished);
    frames(2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(AdManager::isBannerAdLoaded());
    EXPECT_FALSE(AdManager::isAppOpenAdReady());
    EXPECT_EQ(bridgeCalls(M::showOrReShowBanner) + bridgeCalls(M::hideBanner) + bridgeCalls(M::showAppOpenWithTimeout), 0);
}

TEST_F(ManagerTest, SkippedAdsFinishOneFrameLaterAsWatchedAndNeverMarkThePause) {
    StandIn::setReply(M::hasInterstitial, Value(true));
    startGame(/*skipAllAds=*/true);
    frames(1);
    EXPECT_TRUE(AdManager::isRewardedAdReady()) << "even before any adapter exists";
    CallbackLog rewarded;
    const int64_t asked = frame();
    AdManager::showRewardedVideo(rewarded.rewarded());
    EXPECT_TRUE(rewarded.runs.empty());
    frames(2);
    EXPECT_EQ(rewarded.runs, (std::vector<std::pair<bool, int64_t>>{{true, asked + 1}}));
    EXPECT_EQ(events.seen, (std::vector<SeenEvent>{{Action::Show, AdFormat::Rewarded, asked},
                                                   {Action::Hide, AdFormat::Rewarded, asked + 1}}));

    // The interstitial: after the start-up's own check, so that the check of this close is seen alone.
    seconds(10.5f - engine::Time::time());
    ASSERT_EQ(bridgeCalls(M::hasInterstitial), 1);
    events.seen.clear();
    CallbackLog finished;
    const float shownAt = engine::Time::time();
    const int64_t shownFrame = frame();
    AdManager::showInterstitialAd(finished.finished());
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), shownAt);
    frames(1);
    EXPECT_EQ(finished.runs, (std::vector<std::pair<bool, int64_t>>{{true, shownFrame + 1}}));
    EXPECT_EQ(events.kinds(), (std::vector<std::pair<Action, AdFormat>>{{Action::Show, AdFormat::Interstitial},
                                                                        {Action::Hide, AdFormat::Interstitial}}));
    seconds(9.8f);
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), 1);
    seconds(0.3f);
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), 2) << "the reload check 10 s after the close";
    EXPECT_EQ(pausing(), IngamePausingSource::None);
    EXPECT_EQ(bridgeCalls(M::showReward) + bridgeCalls(M::showInterstitial), 0);
}

TEST_F(ManagerTest, SimulatedResultsRequestNoAd) {
    startGame();
    untilAdaptersMade();
    CallbackLog rewarded;
    const int64_t asked = frame();
    AdManager::showRewardedVideo(rewarded.rewarded(), AdShowingExtension{AdResult::Rewarded});
    frames(2);
    EXPECT_EQ(rewarded.runs, (std::vector<std::pair<bool, int64_t>>{{true, asked + 1}}));
    EXPECT_EQ(events.kinds(), (std::vector<std::pair<Action, AdFormat>>{{Action::Show, AdFormat::Rewarded},
                                                                        {Action::Hide, AdFormat::Rewarded}}));

    // ShowSucceeded finishes nothing: the callback waits until a later show replaces it.
    CallbackLog first, second;
    const float before = engine::Time::time();
    AdManager::showInterstitialAd(first.finished(), AdShowingExtension{AdResult::ShowSucceeded});
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), before);
    seconds(1);
    EXPECT_TRUE(first.runs.empty());
    AdManager::showInterstitialAd(second.finished(), AdShowingExtension{AdResult::Closed});
    seconds(1);
    EXPECT_TRUE(first.runs.empty());
    EXPECT_EQ(second.runs.size(), 1u);
    EXPECT_EQ(bridgeCalls(M::showReward) + bridgeCalls(M::showInterstitial), 0);
    EXPECT_EQ(pausing(), IngamePausingSource::None);
}

TEST_F(ManagerTest, ASecondShowReplacesTheStoredCallbackAndEachRunsAtMostOnce) {
    sdkAlwaysReady();
    startGame();
    untilAdaptersMade();
    CallbackLog first, second;
    AdManager::showRewardedVideo(first.rewarded());
    AdManager::showRewardedVideo(second.rewarded());
    rewardedListener().onReward(kUnit, kInfo);
    rewardedListener().onReward(kUnit, kInfo);  // a repeated event
    seconds(0.5f);
    EXPECT_TRUE(first.runs.empty());
    ASSERT_EQ(second.runs.size(), 1u);
    EXPECT_TRUE(second.runs[0].first);
    EXPECT_EQ(events.count(Action::Hide, AdFormat::Rewarded), 2) << "every reward posts its Hide";

    // A callback may start the next show of its format: the new callback is kept.
    CallbackLog third;
    bool chained = false;
    AdManager::showRewardedVideo([&](bool) {
        chained = true;
        AdManager::showRewardedVideo(third.rewarded());
    });
    rewardedListener().onReward(kUnit, kInfo);
    frames(2);
    ASSERT_TRUE(chained);
    rewardedListener().onReward(kUnit, kInfo);
    frames(2);
    EXPECT_EQ(third.runs.size(), 1u);

    // Not ready: nothing at all happens.
    StandIn::setReply(M::hasReward, Value(false));
    events.seen.clear();
    CallbackLog never;
    AdManager::showRewardedVideo(never.rewarded());
    seconds(1);
    EXPECT_TRUE(never.runs.empty());
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(ManagerTest, AnInterstitialFinishesOneFrameAfterItsCloseAndIsReloadedTenSecondsLater) {
    sdkAlwaysReady();
    startGame();
    seconds(10.5f);  // past the start-up's own load check
    const int checks = bridgeCalls(M::hasInterstitial);
    CallbackLog finished;
    const float shownAt = engine::Time::time();
    AdManager::showInterstitialAd(finished.finished());
    EXPECT_EQ(pausing(), IngamePausingSource::Ad);
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), shownAt);
    EXPECT_EQ(bridgeCalls(M::showInterstitial), 1);
    frames(5);
    EXPECT_TRUE(finished.runs.empty());
    const int64_t closed = frame();
    interstitialListener().onInterstitialAdClose(kUnit, kInfo);
    frames(1);
    EXPECT_EQ(finished.runs, (std::vector<std::pair<bool, int64_t>>{{true, closed + 1}}));
    EXPECT_EQ(events.seen, (std::vector<SeenEvent>{{Action::Show, AdFormat::Interstitial, closed - 5},
                                                   {Action::Hide, AdFormat::Interstitial, closed + 1}}));
    const int checksAfterShow = bridgeCalls(M::hasInterstitial);
    seconds(9.9f);
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), checksAfterShow);
    seconds(0.2f);
    EXPECT_EQ(bridgeCalls(M::hasInterstitial), checksAfterShow + 1);
    EXPECT_GT(checksAfterShow, checks);

    // A failed show finishes too, and clears the mark one frame later.
    CallbackLog failed;
    AdManager::showInterstitialAd(failed.finished());
    interstitialListener().onInterstitialAdPlayFail(kUnit, 2, std::string("broken"));
    frames(2);
    EXPECT_EQ(failed.runs.size(), 1u);
    EXPECT_EQ(pausing(), IngamePausingSource::None);

    // Not ready: the finish runs at once, with no events.
    StandIn::setReply(M::hasInterstitial, Value(false));
    events.seen.clear();
    bool atOnce = false;
    AdManager::showInterstitialAd([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    EXPECT_TRUE(events.seen.empty());
}

// What the adapters are after a load failure of each format, per priority number.
TEST_F(ManagerTest, LoadFailuresMoveToTheNextProviderDigit) {
    struct Row {
        int32_t priority;
        bool initially;            // both formats have an adapter after start-up
        bool rewardedAfter;        // after the rewarded load failed
        bool interstitialAfter;    // after the interstitial load failed as well
        bool sharedAfter;          // both have the first adapter object
        int32_t divisorAfter;
    };
    const std::vector<Row> rows = {
        {5, true, true, true, true, 1},
        {15, true, false, false, false, 10},
        {0, false, false, false, false, 1},
        {55, true, true, true, true, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.priority);
        h.restart();
        sdkAlwaysReady();
        AdManager::setPriorityProfile(AdPriorities{row.priority, row.priority, row.priority, row.priority});
        startGame();
        seconds(0.3f);
        AdManager* ads = AdManager::instance();
        ASSERT_NE(ads, nullptr);
        std::shared_ptr<AdAdapter> first = ads->interstitialAdapter();
        EXPECT_EQ(static_cast<bool>(first), row.initially);
        EXPECT_EQ(static_cast<bool>(ads->rewardedAdapter()), row.initially);
        EXPECT_EQ(ads->rewardedAdapter(), first);
        if (!row.initially) {
            EXPECT_FALSE(sdkAds().GetPerlixSDKRewardedVideoListener()) << "nothing registered with the SDK";
            EXPECT_FALSE(AdManager::isRewardedAdReady());
            continue;
        }
        rewardedListener().onRewardedVideoAdLoadFailed(kUnit, 3, std::string("no fill"));
        frames(2);
        EXPECT_EQ(static_cast<bool>(ads->rewardedAdapter()), row.rewardedAfter);
        EXPECT_EQ(ads->interstitialAdapter(), first) << "the interstitial keeps its adapter";
        interstitialListener().onInterstitialAdLoadFailed(kUnit, 3, std::string("no fill"));
        frames(2);
        EXPECT_EQ(static_cast<bool>(ads->interstitialAdapter()), row.interstitialAfter);
        EXPECT_EQ(ads->rewardedAdapter() == first && ads->interstitialAdapter() == first, row.sharedAfter);
        EXPECT_EQ(ads->slot(AdFormat::Rewarded).priorityDivisor, row.divisorAfter);
        EXPECT_EQ(ads->slot(AdFormat::Interstitial).priorityDivisor, row.divisorAfter);
        EXPECT_FALSE(ads->isInterstitialLoading());
        const bool droppedByManager = !row.sharedAfter;
        if (droppedByManager) {
            EXPECT_FALSE(first->rewardedCallback) << "destroyed once no format held it";
            EXPECT_FALSE(first->interstitialCallback);
        }

        // The dropped adapter is still the SDK's listener: later SDK events reach it safely and go nowhere.
        std::weak_ptr<AdAdapter> watch = first;
        first.reset();
        CallbackLog log;
        AdManager::showRewardedVideo(log.rewarded());
        rewardedListener().onRewardedVideoAdLoaded(kUnit, kInfo);
        rewardedListener().onReward(kUnit, kInfo);
        interstitialListener().onInterstitialAdClose(kUnit, kInfo);
        seconds(0.5f);
        EXPECT_EQ(log.runs.size(), droppedByManager ? 0u : 1u);
        EXPECT_FALSE(watch.expired()) << "the SDK's slots keep it alive";
    }
}

TEST_F(ManagerTest, APriorityOfAnotherNetworkOrOutOfRangeGivesNoAdapterAndNoFault) {
    for (int32_t p : {1, -5, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(p);
        h.restart();
        AdManager::setPriorityProfile(AdPriorities{p, p, p, p});
        startGame();
        seconds(0.3f);
        AdManager* ads = AdManager::instance();
        // INT32_MAX ends in 7: no provider; the others name no adapter either.
        EXPECT_FALSE(ads->interstitialAdapter());
        EXPECT_FALSE(ads->rewardedAdapter());
    }
    // A priority with digits to its top: each failure moves one digit on, with no overflow at the last.
    h.restart();
    sdkAlwaysReady();
    AdManager::setPriorityProfile(AdPriorities{1555555555, 5, 5, 5});
    startGame();
    seconds(0.3f);
    AdManager* ads = AdManager::instance();
    for (int i = 0; i < 12; ++i) {
        interstitialListener().onInterstitialAdLoadFailed(kUnit, 3, std::string("no fill"));
        frames(2);
    }
    EXPECT_EQ(ads->slot(AdFormat::Interstitial).priorityDivisor, 1000000000);
    EXPECT_FALSE(ads->interstitialAdapter()) << "the top digit is provider 1, which has none";
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
