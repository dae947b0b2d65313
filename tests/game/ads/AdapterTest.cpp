// The adapter contract and the publisher network's adapter: how the SDK's events become results,
// the registration with the SDK, readiness and the show flag.
#include "AdTestSupport.h"

using namespace adtest;
namespace M = PerlixSDKConstants::Method;

namespace {

// Checks how an ad adapter turns the SDK's callbacks into a small set of results for each ad
// format. The tests attach recording handlers through the adapter's init calls, then call its SDK
// callbacks directly or let it reach the desktop bridge, and compare the recorded reports. The
// first init also places the adapter in the SDK's listener slots, which then share ownership of
// it. Besides the reports, the tests follow the show flag, which is static and so shared by the
// adapters: a show sets it, and an app-open timeout or close clears it.
struct Report {
    AdFormat format;
    AdResult result;
    std::string message;
    bool operator==(const Report&) const = default;
};

// Every result an adapter reports, tagged with the format whose handler got it.
struct Reports {
    std::vector<Report> list;
    // The handler keeps a pointer to this object, so Reports must stay where it is and outlive the
    // calls an adapter may still make. The format is copied in, because AdResultHandler itself
    // carries only a result and a message.
    AdResultHandler handler(AdFormat format) {
        return [this, format](AdResult r, const std::string& m) { list.push_back({format, r, m}); };
    }
    void attach(AdAdapter& a) {
        a.initInterstitial(handler(AdFormat::Interstitial));
        a.initRewarded(handler(AdFormat::Rewarded));
        a.initBanner(handler(AdFormat::Banner));
        a.initAppOpen(handler(AdFormat::AppOpen));
    }
};

// Overrides nothing, so each call lands in the defaults of AdAdapter.
class PlainAdapter final : public AdAdapter {};

// Fixed input for the callbacks below. No expected report contains any of it: only format, result
// and message come out.
const CallbackInfo kInfo{0.01, "net", "placement", "source"};
const SdkText kUnit = std::string("unit-1");

class AdapterTest : public AdTest {};

TEST_F(AdapterTest, TheBaseAdapterIsNeverReadyAndReportsNothing) {
    auto plain = std::make_shared<PlainAdapter>();
    Reports reports;
    reports.attach(*plain);
    EXPECT_FALSE(plain->isInterstitialReady());
    EXPECT_FALSE(plain->isRewardedReady());
    EXPECT_FALSE(plain->isAppOpenReady());
    plain->loadInterstitial();
    plain->loadRewarded();
    plain->loadAppOpen();
    plain->showInterstitial();
    plain->showRewarded();
    plain->showAppOpen();
    plain->showAppOpen(2.f);
    plain->loadAndShowBanner();
    plain->displayBanner();
    plain->hideBanner();
    frames(2);
    EXPECT_TRUE(reports.list.empty());
    // The handlers were stored, so the empty list means silence and not a lost handler.
    EXPECT_TRUE(plain->interstitialCallback && plain->rewardedCallback && plain->bannerCallback && plain->appOpenCallback);
    plain->destroy();
    // destroy() must drop all four; one handler left makes the whole condition true.
    EXPECT_FALSE(plain->interstitialCallback || plain->rewardedCallback || plain->bannerCallback || plain->appOpenCallback);
}

TEST_F(AdapterTest, SdkEventsBecomeResultsOfTheirFormat) {
    auto zorp = std::make_shared<ZorpAdAdapter>();
    Reports reports;
    reports.attach(*zorp);
    using Ev = std::function<void(ZorpAdAdapter&)>;
    // One callback and the reports it must cause. An empty expected list is a check too: the event
    // must stay silent.
    struct Row {
        const char* name;
        Ev event;
        std::vector<Report> expected;
    };
    // Clicks and the start of an interstitial or rewarded ad give no result, while a banner
    // impression and an app-open show count as ShowSucceeded. Error codes are dropped and only the
    // text goes on: code 3 with "no fill" becomes LoadFailed with "no fill". A null text becomes
    // an empty string, and an app-open timeout is a ShowFailed with no text.
    const std::vector<Row> rows = {
        {"interstitial show", [](auto& a) { a.onInterstitialAdShow(kUnit, kInfo); }, {}},
        {"interstitial close", [](auto& a) { a.onInterstitialAdClose(kUnit, kInfo); }, {{AdFormat::Interstitial, AdResult::Closed, ""}}},
        {"interstitial click", [](auto& a) { a.onInterstitialAdClick(kUnit, kInfo); }, {}},
        {"interstitial loaded", [](auto& a) { a.onInterstitialAdLoaded(kUnit, kInfo); }, {{AdFormat::Interstitial, AdResult::LoadSucceeded, ""}}},
        {"interstitial load failed", [](auto& a) { a.onInterstitialAdLoadFailed(kUnit, 3, std::string("no fill")); },
         {{AdFormat::Interstitial, AdResult::LoadFailed, "no fill"}}},
        {"interstitial play failed", [](auto& a) { a.onInterstitialAdPlayFail(kUnit, 2, std::string("broken")); },
         {{AdFormat::Interstitial, AdResult::ShowFailed, "broken"}}},
        {"rewarded start", [](auto& a) { a.onRewardedVideoAdPlayStart(kUnit, kInfo); }, {}},
        {"rewarded play failed", [](auto& a) { a.onRewardedVideoAdPlayFail(kUnit, std::string("2"), std::string("no video")); },
         {{AdFormat::Rewarded, AdResult::ShowFailed, "no video"}}},
        {"rewarded play failed, null message", [](auto& a) { a.onRewardedVideoAdPlayFail(kUnit, std::nullopt, std::nullopt); },
         {{AdFormat::Rewarded, AdResult::ShowFailed, ""}}},
        {"rewarded closed", [](auto& a) { a.onRewardedVideoAdPlayClosed(kUnit, kInfo); }, {{AdFormat::Rewarded, AdResult::Closed, ""}}},
        {"rewarded clicked", [](auto& a) { a.onRewardedVideoAdPlayClicked(kUnit, kInfo); }, {}},
        {"rewarded loaded", [](auto& a) { a.onRewardedVideoAdLoaded(kUnit, kInfo); }, {{AdFormat::Rewarded, AdResult::LoadSucceeded, ""}}},
        {"rewarded load failed", [](auto& a) { a.onRewardedVideoAdLoadFailed(kUnit, 3, std::string("timeout")); },
         {{AdFormat::Rewarded, AdResult::LoadFailed, "timeout"}}},
        {"reward", [](auto& a) { a.onReward(kUnit, kInfo); }, {{AdFormat::Rewarded, AdResult::Rewarded, ""}}},
        {"banner impression", [](auto& a) { a.onAdImpress(kUnit, kInfo); }, {{AdFormat::Banner, AdResult::ShowSucceeded, ""}}},
        {"banner click", [](auto& a) { a.onAdClick(kUnit, kInfo); }, {}},
        {"banner loaded", [](auto& a) { a.onAdLoaded(kUnit, kInfo); }, {{AdFormat::Banner, AdResult::LoadSucceeded, ""}}},
        {"banner load failed", [](auto& a) { a.onAdLoadFailed(kUnit, 1, std::string("no banner")); },
         {{AdFormat::Banner, AdResult::LoadFailed, "no banner"}}},
        {"app-open timeout", [](auto& a) { a.onAppOpenAdTimeout(kUnit); }, {{AdFormat::AppOpen, AdResult::ShowFailed, ""}}},
        {"app-open show", [](auto& a) { a.onAppOpenAdShow(kUnit, kInfo); }, {{AdFormat::AppOpen, AdResult::ShowSucceeded, ""}}},
        {"app-open close", [](auto& a) { a.onAppOpenAdClose(kUnit, kInfo); }, {{AdFormat::AppOpen, AdResult::Closed, ""}}},
        {"app-open click", [](auto& a) { a.onAppOpenAdClick(kUnit, kInfo); }, {}},
        {"app-open loaded", [](auto& a) { a.onAppOpenAdLoaded(kUnit, kInfo); }, {{AdFormat::AppOpen, AdResult::LoadSucceeded, ""}}},
        {"app-open load failed", [](auto& a) { a.onAppOpenAdLoadFailed(kUnit, 4, std::string("no app-open")); },
         {{AdFormat::AppOpen, AdResult::LoadFailed, "no app-open"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows use one adapter, so the list is emptied to keep an earlier row's report out of
        // this one.
        reports.list.clear();
        // No frame runs before the check: the report must come inside the callback itself.
        row.event(*zorp);
        EXPECT_EQ(reports.list, row.expected);
    }

    // A format without a handler drops its events; the others still report.
    auto partial = std::make_shared<ZorpAdAdapter>();
    Reports only;
    partial->initRewarded(only.handler(AdFormat::Rewarded));
    partial->onInterstitialAdClose(kUnit, kInfo);
    partial->onAppOpenAdTimeout(kUnit);
    partial->onReward(kUnit, kInfo);
    EXPECT_EQ(only.list, (std::vector<Report>{{AdFormat::Rewarded, AdResult::Rewarded, ""}}));
    // After destroy() nothing is reported any more.
    partial->destroy();
    partial->onReward(kUnit, kInfo);
    EXPECT_EQ(only.list.size(), 1u);
}

TEST_F(AdapterTest, AnAdapterRegistersWithTheSdkAtItsFirstInitOnly) {
    auto first = std::make_shared<ZorpAdAdapter>();
    Reports a, b;
    EXPECT_FALSE(first->isListenerRegistered);
    first->initInterstitial(a.handler(AdFormat::Interstitial));
    EXPECT_TRUE(first->isListenerRegistered);
    // Compares by identity in all four slots, so one init for a single format must have registered
    // the adapter for every format.
    auto holds = [](const std::shared_ptr<ZorpAdAdapter>& who) {
        return sdkAds().GetPerlixSDKAppOpenAdListener().get() == who.get() &&
               sdkAds().GetPerlixSDKRewardedVideoListener().get() == who.get() &&
               sdkAds().GetPerlixSDKInterstitialAdListener().get() == who.get() &&
               sdkAds().GetPerlixSDKBannerAdListener().get() == who.get();
    };
    EXPECT_TRUE(holds(first));

    // A later adapter takes the SDK's slots; a further init of the first one does not take them back
    // and only replaces its own handler.
    auto second = std::make_shared<ZorpAdAdapter>();
    second->initRewarded(b.handler(AdFormat::Rewarded));
    EXPECT_TRUE(holds(second));
    first->initRewarded(a.handler(AdFormat::Rewarded));
    EXPECT_TRUE(holds(second));
    // Losing the slots does not silence the first adapter: called directly, it still uses its old
    // interstitial handler and the new rewarded one.
    first->onInterstitialAdClose(kUnit, kInfo);
    first->onReward(kUnit, kInfo);
    EXPECT_EQ(a.list, (std::vector<Report>{{AdFormat::Interstitial, AdResult::Closed, ""},
                                           {AdFormat::Rewarded, AdResult::Rewarded, ""}}));

    // The SDK's slots share the adapter: dropped by its makers, it still answers safely.
    std::weak_ptr<ZorpAdAdapter> watch = second;
    // Drops the only reference the test holds; watch does not own, so from here the adapter lives
    // through the SDK's slots alone.
    second.reset();
    ASSERT_FALSE(watch.expired());
    sdkAds().GetPerlixSDKRewardedVideoListener()->onReward(kUnit, kInfo);
    EXPECT_EQ(b.list, (std::vector<Report>{{AdFormat::Rewarded, AdResult::Rewarded, ""}}));
}

TEST_F(AdapterTest, ReadinessAndTheRewardedLoadFollowTheSdk) {
    auto zorp = std::make_shared<ZorpAdAdapter>();
    Reports reports;
    reports.attach(*zorp);
    StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, 0);
    EXPECT_FALSE(zorp->isRewardedReady());
    // With nothing in stock the load stays silent; it does not report LoadFailed.
    zorp->loadRewarded();
    EXPECT_TRUE(reports.list.empty());

    StandIn::setInventory(AdKind::Rewarded, PerlixSDKConstants::kDefaultText, 1);
    StandIn::setInventory(AdKind::Interstitial, PerlixSDKConstants::kDefaultText, 1);
    EXPECT_TRUE(zorp->isRewardedReady());
    EXPECT_TRUE(zorp->isInterstitialReady());
    // With one in stock, success is reported inside the call, with no frame run in between.
    zorp->loadRewarded();
    EXPECT_EQ(reports.list, (std::vector<Report>{{AdFormat::Rewarded, AdResult::LoadSucceeded, ""}})) << "at once";
    // Asked with the default placement.
    const auto asked = engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass, M::hasReward);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().args.at(0), engine::native::Value(std::string(PerlixSDKConstants::kDefaultText)));

    // App-open readiness is the show flag alone; an interstitial or rewarded show keeps it off.
    EXPECT_TRUE(zorp->isAppOpenReady());
    zorp->showRewarded();
    EXPECT_TRUE(ZorpAdAdapter::isAdShowing());
    // Well past the half second that an app-open close needs to clear the flag; after a rewarded
    // show it must still be set.
    seconds(2);
    EXPECT_FALSE(zorp->isAppOpenReady());
    EXPECT_EQ(bridgeCalls(M::showReward), 1);
}

TEST_F(AdapterTest, AnAppOpenTimeoutClearsTheFlagAndACloseClearsItHalfASecondOfRealTimeLater) {
    auto zorp = std::make_shared<ZorpAdAdapter>();
    Reports reports;
    reports.attach(*zorp);
    zorp->showAppOpen(2.f);
    EXPECT_TRUE(ZorpAdAdapter::isAdShowing());
    const auto asked = engine::native::NativeRegistry::callsTo(PerlixSDKConstants::kBridgeClass, M::showAppOpenWithTimeout);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args.at(0), engine::native::Value(2.f));
    // A timeout clears the flag within the callback, unlike the close below, which needs time.
    zorp->onAppOpenAdTimeout(kUnit);
    EXPECT_FALSE(ZorpAdAdapter::isAdShowing());
    EXPECT_TRUE(zorp->isAppOpenReady());

    zorp->showAppOpen();
    zorp->onAppOpenAdClose(kUnit, kInfo);
    // Real time: the clear comes even while the game's clock stands still.
    engine::Time::setTimeScale(0);
    // 0.45 s is just short of the half second and the next 0.1 s brings it to 0.55 s, so the two
    // checks close in on the delay from both sides.
    seconds(0.45f);
    EXPECT_TRUE(ZorpAdAdapter::isAdShowing());
    seconds(0.1f);
    EXPECT_FALSE(ZorpAdAdapter::isAdShowing());
    engine::Time::setTimeScale(1);
    // The clear ran on the ad manager's object, which the first use made.
    EXPECT_NE(engine::GameObject::find(AdConstants::MANAGER_OBJECT_NAME), nullptr);
}

TEST_F(AdapterTest, AShowTheSdkRefusesIsReportedAsAFailedShow) {
    auto zorp = std::make_shared<ZorpAdAdapter>();
    Reports reports;
    reports.attach(*zorp);
    // One throwing method is a show, the other a readiness query: the first must end as a report,
    // the second as a plain false, and neither exception may reach the caller.
    StandIn::setThrow(M::showReward, "the bridge is gone");
    StandIn::setThrow(M::hasInterstitial, "the bridge is gone");
    zorp->showRewarded();
    ASSERT_EQ(reports.list.size(), 1u);
    EXPECT_EQ(reports.list[0].format, AdFormat::Rewarded);
    EXPECT_EQ(reports.list[0].result, AdResult::ShowFailed);
    EXPECT_NE(reports.list[0].message.find("the bridge is gone"), std::string::npos);
    EXPECT_FALSE(zorp->isInterstitialReady());
    EXPECT_TRUE(h.logged("the bridge is gone"));
}

}  // namespace
