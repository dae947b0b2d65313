/*
 * Shared helpers for the tests of the ad callbacks and of the SDK's start-up. A test starts a
 * front through the fixture, hands one recording listener to the five ad slots, sends messages and
 * pumps frames, then compares the recorded strings with the expected ones. The formatting
 * functions fix the exact spelling of those strings, so a change to them changes what the tests
 * must expect. The remaining helpers turn the recorded bridge calls into plain method names and
 * count exact matches.
 */
#pragma once
// The receiver, the front, the account facade and the consent component run on the desktop stand-in
// of the native SDK, with the fixture of the SDK's other tests. Recording ad listeners note every
// call they get, with its arguments as text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Core.h"
#include "engine/native/Native.h"
#include "game/sdk/SdkTestSupport.h"

namespace sdk2 {

// An absent text gives a bare null and an empty one gives a pair of quotes, so expectations can
// tell them apart. Quotes inside the text are not escaped: {"x":1} becomes "{"x":1}".
inline std::string text(const SdkText& t) { return t ? "\"" + *t + "\"" : "null"; }
// std::to_string writes six decimals, so a revenue of 0.5 with the texts n, p and s reads
// {0.500000,"n","p","s"}.
inline std::string info(const CallbackInfo& c) {
    return "{" + std::to_string(c.revenue) + "," + text(c.networkFirmId) + "," + text(c.networkPlacement) + "," +
           text(c.adSourceId) + "}";
}

// Every ad listener of the SDK in one object; each call is noted as "name(args)".
class RecordingAdListener : public PerlixSDKAppOpenAdListener,
                            public PerlixSDKBannerAdListener,
                            public PerlixSDKInterstitialAdListener,
                            public PerlixSDKRewardedVideoListener,
                            public PerlixSDKWebAdListener {
public:
    // One list for all ad kinds, so the order between calls of different kinds is kept. It grows
    // until a test clears it, which has to happen before a comparison that expects just the latest
    // calls.
    std::vector<std::string> calls;

    // The operation name is passed by hand at each override and must match the method's own name,
    // because tests compare the whole string.
    void note(const char* op, const std::string& args) { calls.push_back(std::string(op) + "(" + args + ")"); }
    void noteInfo(const char* op, const SdkText& u, const CallbackInfo& c) { note(op, text(u) + "," + info(c)); }
    // The numeric code stays unquoted: unit u2, code -7 and message m give "u2",-7,"m" between the
    // parentheses.
    void noteFail(const char* op, const SdkText& u, int32_t code, const SdkText& m) {
        note(op, text(u) + "," + std::to_string(code) + "," + text(m));
    }

    void onAppOpenAdTimeout(const SdkText& u) override { note("onAppOpenAdTimeout", text(u)); }
    void onAppOpenAdShow(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAppOpenAdShow", u, c); }
    void onAppOpenAdClose(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAppOpenAdClose", u, c); }
    void onAppOpenAdClick(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAppOpenAdClick", u, c); }
    void onAppOpenAdLoaded(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAppOpenAdLoaded", u, c); }
    void onAppOpenAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override { noteFail("onAppOpenAdLoadFailed", u, e, m); }

    void onAdImpress(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAdImpress", u, c); }
    void onAdClick(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAdClick", u, c); }
    void onAdLoaded(const SdkText& u, const CallbackInfo& c) override { noteInfo("onAdLoaded", u, c); }
    void onAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override { noteFail("onAdLoadFailed", u, e, m); }

    void onInterstitialAdShow(const SdkText& u, const CallbackInfo& c) override { noteInfo("onInterstitialAdShow", u, c); }
    void onInterstitialAdClose(const SdkText& u, const CallbackInfo& c) override { noteInfo("onInterstitialAdClose", u, c); }
    void onInterstitialAdClick(const SdkText& u, const CallbackInfo& c) override { noteInfo("onInterstitialAdClick", u, c); }
    void onInterstitialAdLoaded(const SdkText& u, const CallbackInfo& c) override { noteInfo("onInterstitialAdLoaded", u, c); }
    void onInterstitialAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override {
        noteFail("onInterstitialAdLoadFailed", u, e, m);
    }
    void onInterstitialAdPlayFail(const SdkText& u, int32_t e, const SdkText& m) override {
        noteFail("onInterstitialAdPlayFail", u, e, m);
    }

    void onRewardedVideoAdPlayStart(const SdkText& u, const CallbackInfo& c) override { noteInfo("onRewardedVideoAdPlayStart", u, c); }
    // The code is a text here, so noteFail does not fit. It is quoted like the others:
    // "u3","42","busy".
    void onRewardedVideoAdPlayFail(const SdkText& u, const SdkText& code, const SdkText& m) override {
        note("onRewardedVideoAdPlayFail", text(u) + "," + text(code) + "," + text(m));
    }
    void onRewardedVideoAdPlayClosed(const SdkText& u, const CallbackInfo& c) override { noteInfo("onRewardedVideoAdPlayClosed", u, c); }
    void onRewardedVideoAdPlayClicked(const SdkText& u, const CallbackInfo& c) override { noteInfo("onRewardedVideoAdPlayClicked", u, c); }
    void onRewardedVideoAdLoaded(const SdkText& u, const CallbackInfo& c) override { noteInfo("onRewardedVideoAdLoaded", u, c); }
    void onRewardedVideoAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override {
        noteFail("onRewardedVideoAdLoadFailed", u, e, m);
    }
    void onReward(const SdkText& u, const CallbackInfo& c) override { noteInfo("onReward", u, c); }

    // Empty arguments leave bare parentheses, unlike an empty message, which the web operations
    // below that take one record as ("").
    void onWebAdLoaded() override { note("onWebAdLoaded", ""); }
    void onWebAdLoadFailed(const std::string& m) override { note("onWebAdLoadFailed", text(m)); }
    void onWebAdClose() override { note("onWebAdClose", ""); }
    void onWebAdPlayStart() override { note("onWebAdPlayStart", ""); }
    void onWebAdPlayFailed(const std::string& m) override { note("onWebAdPlayFailed", text(m)); }
    void onWebAdReward(const std::string& m) override { note("onWebAdReward", text(m)); }
};

// The SDK tests' fixture (a fresh stand-in per test and after every restart), with the front.
class Sdk2Test : public sdktest::SdkTest {
protected:
    // The desktop profile, as packaged.
    static std::string desktopProfile() {
        // A missing profile fails the test without ending it, since a fatal assertion cannot be
        // used in a function that returns a value. The empty JSON object lets the caller carry on.
        const auto profile = engine::Resources::readText("StreamingAssets/perlix_sdk_desktop.json");
        EXPECT_TRUE(profile.has_value());
        return profile.value_or("{}");
    }

    // A front started with the desktop profile; `frames` later its start-up answer has been handled.
    PerlixSDK* startFront(int frames = 2) {
        // Building alone does not finish the start-up; the frames pumped next let the answer
        // arrive. Passing 0 returns the front before any frame has run.
        PerlixSDK::build(desktopProfile());
        h.frames(frames);
        PerlixSDK* front = PerlixSDK::instance().get();
        // This check is not fatal, so a null pointer can still be returned. The pointer owns
        // nothing and must not be used once the front's object is destroyed or the run restarted.
        EXPECT_NE(front, nullptr);
        return front;
    }

    // Every ad listener slot of the SDK's ads interface holds `listener`.
    static void listenToAds(const std::shared_ptr<RecordingAdListener>& listener) {
        // The slots share one object, so its single list receives the calls of every ad kind. A
        // restart empties the slots, so call this again afterwards.
        BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
        ads.SetPerlixSDKAppOpenAdListener(listener);
        ads.SetPerlixSDKBannerAdListener(listener);
        ads.SetPerlixSDKInterstitialAdListener(listener);
        ads.SetPerlixSDKRewardedVideoListener(listener);
        ads.SetperlixSDKWebAdListener(listener);
    }

    static std::vector<std::string> bridgeMethods() {
        std::vector<std::string> out;
        for (const auto& c : bridgeCalls()) out.push_back(c.method);
        return out;
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        // The comparison runs before the addition, so each line equal to the whole text adds 1; a
        // line that merely contains it adds 0.
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

}  // namespace sdk2
