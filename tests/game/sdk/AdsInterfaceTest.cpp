// The ads face of the SDK: its requests over the bridge and its listener slots.
#include <functional>

#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"
#include "SdkTestSupport.h"

using engine::native::Args;
namespace M = PerlixSDKConstants::Method;

namespace {

// Each callback is empty because the tests compare only the stored pointer and its lifetime and
// never deliver an event. The play failure carries three texts, while the load failure has an
// int32_t between two texts, so the two can't share one signature.
struct Rewarded : PerlixSDKRewardedVideoListener {
    void onRewardedVideoAdPlayStart(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdPlayFail(const SdkText&, const SdkText&, const SdkText&) override {}
    void onRewardedVideoAdPlayClosed(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdPlayClicked(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoaded(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoadFailed(const SdkText&, int32_t, const SdkText&) override {}
    void onReward(const SdkText&, const CallbackInfo&) override {}
};

// Unlike the rewarded listener, the play failure here has the same shape as the load failure, with
// an int32_t in the middle. A body copied from one listener to the other would not compile under
// `override`.
struct Interstitial : PerlixSDKInterstitialAdListener {
    void onInterstitialAdShow(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdClose(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdClick(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdLoaded(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdLoadFailed(const SdkText&, int32_t, const SdkText&) override {}
    void onInterstitialAdPlayFail(const SdkText&, int32_t, const SdkText&) override {}
};

struct Banner : PerlixSDKBannerAdListener {
    void onAdImpress(const SdkText&, const CallbackInfo&) override {}
    void onAdClick(const SdkText&, const CallbackInfo&) override {}
    void onAdLoaded(const SdkText&, const CallbackInfo&) override {}
    void onAdLoadFailed(const SdkText&, int32_t, const SdkText&) override {}
};

// The timeout callback gets a text alone, without a CallbackInfo.
struct AppOpen : PerlixSDKAppOpenAdListener {
    void onAppOpenAdTimeout(const SdkText&) override {}
    void onAppOpenAdShow(const SdkText&, const CallbackInfo&) override {}
    void onAppOpenAdClose(const SdkText&, const CallbackInfo&) override {}
    void onAppOpenAdClick(const SdkText&, const CallbackInfo&) override {}
    void onAppOpenAdLoaded(const SdkText&, const CallbackInfo&) override {}
    void onAppOpenAdLoadFailed(const SdkText&, int32_t, const SdkText&) override {}
};

// The texts here are plain std::string and not SdkText, so a web ad callback cannot be handed a
// null text, which SdkText can express.
struct WebAd : PerlixSDKWebAdListener {
    void onWebAdLoaded() override {}
    void onWebAdLoadFailed(const std::string&) override {}
    void onWebAdClose() override {}
    void onWebAdPlayStart() override {}
    void onWebAdPlayFailed(const std::string&) override {}
    void onWebAdReward(const std::string&) override {}
};

class AdsInterfaceTest : public sdktest::SdkTest {
protected:
    // Bound while the fixture is constructed, which gtest does anew for each test. A test that
    // restarts the run asks for the adapter again instead of going on with this reference.
    BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
};

TEST_F(AdsInterfaceTest, RequestsGoToTheirBridgeCalls) {
    // One table row: a call on the adapter and the single native call it must lead to. The
    // expected arguments carry explicit types, such as int32_t{2} for a banner position and 4.f
    // for a timeout, to match what the bridge sends.
    struct Row {
        const char* name;
        std::function<void(BridgeAdapterInterface&)> call;
        const char* method;
        Args args;
    };
    // The overloads without an entry must send this text, exactly as if the caller had passed it.
    // One lambda below captures it by reference, which works because the rows are used up within
    // this test body.
    const std::string def = PerlixSDKConstants::kDefaultText;
    // Banner positions travel as numbers, so SAFE_TOP is expected as 2 and BOTTOM as 1. The colour
    // and the timeout are given partly as whole numbers but must arrive as floats: (1, 0.5f,
    // 0.25f, 0) becomes 1.f, 0.5f, 0.25f, 0.f.
    const std::vector<Row> rows = {
        {"HasReward()", [](auto& a) { a.HasReward(); }, M::hasReward, {def}},
        {"HasReward(default)", [&](auto& a) { a.HasReward(def); }, M::hasReward, {def}},
        {"HasReward(entry)", [](auto& a) { a.HasReward("shop"); }, M::hasReward, {"shop"}},
        {"ShowReward", [](auto& a) { a.ShowReward("shop"); }, M::showReward, {"shop"}},
        {"HasInterstitial()", [](auto& a) { a.HasInterstitial(); }, M::hasInterstitial, {def}},
        {"HasInterstitial(entry)", [](auto& a) { a.HasInterstitial("result"); }, M::hasInterstitial, {"result"}},
        {"ShowInterstitial", [](auto& a) { a.ShowInterstitial("result"); }, M::showInterstitial, {"result"}},
        {"banner at SAFE_TOP", [](auto& a) { a.ShowOrReShowBanner(BANNER_POSITION::SAFE_TOP); }, M::showOrReShowBanner,
         {int32_t{2}}},
        {"banner at BOTTOM", [](auto& a) { a.ShowOrReShowBanner(BANNER_POSITION::BOTTOM); }, M::showOrReShowBanner,
         {int32_t{1}}},
        {"HideBanner", [](auto& a) { a.HideBanner(); }, M::hideBanner, {}},
        {"RemoveBanner", [](auto& a) { a.RemoveBanner(); }, M::removeBanner, {}},
        {"SetBannerBackgroundColor", [](auto& a) { a.SetBannerBackgroundColor(1, 0.5f, 0.25f, 0); },
         M::setBannerBackgroundColor, {1.f, 0.5f, 0.25f, 0.f}},
        {"ShowAppOpenWithTimeout", [](auto& a) { a.ShowAppOpenWithTimeout(4); }, M::showAppOpenWithTimeout, {4.f}},
        {"IsWebAdReady", [](auto& a) { a.IsWebAdReady(); }, M::isWebAdReady, {}},
        {"ShowUrl", [](auto& a) { a.ShowUrl(); }, M::showUrl, {}},
        {"GetLoadingStatusSummary", [](auto& a) { a.GetLoadingStatusSummary(); }, M::getLoadingStatusSummary, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The registry gathers calls until it is cleared. Without this the second row would find
        // two calls and fail the count below.
        engine::native::NativeRegistry::clearCalls();
        row.call(ads);
        const auto calls = bridgeCalls();
        // An ASSERT leaves the test at once, which keeps calls[0] from being read out of an empty
        // list. The price is that the rows after a failing one are not tried.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, row.method);
        EXPECT_TRUE(calls[0].args == row.args) << StandIn::describeCall(calls[0]);
    }
}

TEST_F(AdsInterfaceTest, OnlyTheWebAdSetterTellsTheSdkAndItDoesSoEveryTime) {
    // These five setters only fill a slot in the adapter. The listeners are passed as temporaries,
    // so nothing in the test holds them afterwards.
    ads.SetPerlixSDKRewardedVideoListener(std::make_shared<Rewarded>());
    ads.SetPerlixSDKInterstitialAdListener(std::make_shared<Interstitial>());
    ads.SetPerlixSDKBannerAdListener(std::make_shared<Banner>());
    ads.SetPerlixSDKAppOpenAdListener(std::make_shared<AppOpen>());
    ads.SetAdvertisingActiveListenter([](const std::string&) {});
    // This has to be checked before the web ad listener is set, since that setter does send a
    // call.
    EXPECT_TRUE(bridgeCalls().empty());
    const auto web = std::make_shared<WebAd>();
    ads.SetperlixSDKWebAdListener(web);
    // The same pointer is set again on purpose: a setter that skipped an unchanged listener would
    // give one call below instead of two.
    ads.SetperlixSDKWebAdListener(web);
    EXPECT_EQ(bridgeCalls(M::setWebAdListener).size(), 2u);
    EXPECT_EQ(ads.getPerlixSDKWebAdListener(), web);
}

TEST_F(AdsInterfaceTest, ASecondListenerReplacesTheFirstAndTheSlotKeepsItAlive) {
    auto first = std::make_shared<Rewarded>();
    auto second = std::make_shared<Rewarded>();
    ads.SetPerlixSDKRewardedVideoListener(first);
    ads.SetPerlixSDKRewardedVideoListener(second);
    // Both objects have the same type and do nothing, so only pointer identity can tell which one
    // the slot holds.
    EXPECT_EQ(ads.GetPerlixSDKRewardedVideoListener(), second);

    // A weak pointer watches the object without owning it. Once both local pointers are reset, the
    // slot is the only owner left that can keep it from expiring.
    std::weak_ptr<Rewarded> watch = second;
    first.reset();
    second.reset();
    EXPECT_FALSE(watch.expired()) << "the SDK may still call a listener that the game let go of";

    // The slot must read as empty before a function is set, so that a caller can test it before
    // calling it.
    EXPECT_FALSE(ads.getAdvertisingActiveListener());
    std::string heard;
    ads.SetAdvertisingActiveListenter([&](const std::string& t) { heard = t; });
    // The stored function is called right through the getter, while the string it captured by
    // reference is still in scope.
    ads.getAdvertisingActiveListener()("active");
    EXPECT_EQ(heard, "active");
}

TEST_F(AdsInterfaceTest, ANewRunStartsWithEmptySlots) {
    auto listener = std::make_shared<Interstitial>();
    std::weak_ptr<Interstitial> watch = listener;
    // Moving gives up the test's own share, leaving the slot as the owner. With a plain copy,
    // `listener` would keep the object alive and the expiry check below would fail.
    ads.SetPerlixSDKInterstitialAdListener(std::move(listener));
    ads.SetAdvertisingActiveListenter([](const std::string&) {});
    h.restart();
    // The adapter is fetched after the restart, so the checks look at the slots of the new run.
    BridgeAdapterInterface& again = PerlixSDKAd::bridgeAdapter();
    EXPECT_FALSE(again.GetPerlixSDKInterstitialAdListener());
    EXPECT_FALSE(again.getAdvertisingActiveListener());
    // An empty slot alone would not show that the old listener was released. The expired pointer
    // shows that nothing from the earlier run still owns it.
    EXPECT_TRUE(watch.expired());
    // Addresses are compared: the new adapter must point at the very bridge the factory hands out
    // now, not at one from before the restart.
    EXPECT_EQ(again.bridge, &PerlixSDKBridgeFactory::bridge());
}

TEST_F(AdsInterfaceTest, WithoutABridgeOnlyTheAppOpenShowIsQuietlySkipped) {
    // An adapter can be built with a null bridge. Showing the app open ad then does nothing, while
    // the other calls tried here throw std::logic_error, so a caller can't take the quiet case as
    // the general rule.
    BridgeAdapterInterface none(nullptr);
    EXPECT_NO_THROW(none.ShowAppOpenWithTimeout(3));
    EXPECT_THROW(none.HasReward(), std::logic_error);
    EXPECT_THROW(none.ShowInterstitial("x"), std::logic_error);
    // Setting this listener has to tell the bridge as well as fill the slot, so it fails without
    // one.
    EXPECT_THROW(none.SetperlixSDKWebAdListener(std::make_shared<WebAd>()), std::logic_error);
    // The whole registry is checked, to show that no call reached the native side by some other
    // way.
    EXPECT_TRUE(engine::native::NativeRegistry::calls().empty());
}

}  // namespace
