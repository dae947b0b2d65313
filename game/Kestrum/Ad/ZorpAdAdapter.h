#pragma once
// The adapter of the publisher SDK's own ad network. Requests go to the SDK's ads interface
// (PerlixSDKAd::bridgeAdapter()); the adapter is also the SDK's listener for interstitial, rewarded,
// banner and app-open events and turns them into results for the ad manager. The SDK loads
// interstitial and rewarded ads by itself: the adapter only asks whether one is ready and shows it.
//
// The object registers itself with the SDK at its first init call (app-open, rewarded, interstitial,
// banner, in that order); the SDK's listener slots then share its ownership, so it stays valid for
// events that arrive after the manager dropped it. A later adapter that registers replaces it there.
//
// A request the native side refuses (it raises an error) is logged; a show that cannot be made is
// reported as ShowFailed with the error's text, so the caller's callback still runs.
#include <memory>
#include <string>

#include "Kestrum/Ad/AdAdapter.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Routine.h"

class ZorpAdAdapter final : public AdAdapter,
                            public PerlixSDKInterstitialAdListener,
                            public PerlixSDKRewardedVideoListener,
                            public PerlixSDKBannerAdListener,
                            public PerlixSDKAppOpenAdListener {
public:
    // How long after an app-open ad closes (real time) another app-open ad may be shown.
    static constexpr float APP_OPEN_CLEAR_SECONDS = 0.5f;

    ZorpAdAdapter();

    // This object has registered itself with the SDK's ads interface.
    bool isListenerRegistered = false;
    // A show was asked for and has not been cleared; while set, no app-open ad is ready. One flag for
    // all adapters, cleared only on the app-open paths.
    static bool isAdShowing() { return isAdShowing_; }

    void initInterstitial(AdResultHandler handler) override;
    void initRewarded(AdResultHandler handler) override;
    void initBanner(AdResultHandler handler) override;
    void initAppOpen(AdResultHandler handler) override;

    bool isInterstitialReady() override;
    bool isRewardedReady() override;
    bool isAppOpenReady() override { return !isAdShowing_; }
    void loadInterstitial() override {}
    void loadRewarded() override;
    void showInterstitial() override;
    void showRewarded() override;
    void showAppOpen(float timeout) override;
    void showAppOpen() override { isAdShowing_ = true; }
    void loadAndShowBanner() override;
    void displayBanner() override;
    void hideBanner() override;

    // ---- the SDK's events -----------------------------------------------------------------------
    void onInterstitialAdShow(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdClose(const SdkText& unitId, const CallbackInfo& info) override;
    void onInterstitialAdClick(const SdkText&, const CallbackInfo&) override {}
    void onInterstitialAdLoaded(const SdkText& unitId, const CallbackInfo& info) override;
    void onInterstitialAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) override;
    void onInterstitialAdPlayFail(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) override;

    void onRewardedVideoAdPlayStart(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdPlayFail(const SdkText& unitId, const SdkText& code, const SdkText& message) override;
    void onRewardedVideoAdPlayClosed(const SdkText& unitId, const CallbackInfo& info) override;
    void onRewardedVideoAdPlayClicked(const SdkText&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoaded(const SdkText& unitId, const CallbackInfo& info) override;
    void onRewardedVideoAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) override;
    void onReward(const SdkText& unitId, const CallbackInfo& info) override;

    void onAdImpress(const SdkText& unitId, const CallbackInfo& info) override;
    void onAdClick(const SdkText&, const CallbackInfo&) override {}
    void onAdLoaded(const SdkText& unitId, const CallbackInfo& info) override;
    void onAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) override;

    void onAppOpenAdTimeout(const SdkText& unitId) override;
    void onAppOpenAdShow(const SdkText& unitId, const CallbackInfo& info) override;
    void onAppOpenAdClose(const SdkText& unitId, const CallbackInfo& info) override;
    void onAppOpenAdClick(const SdkText&, const CallbackInfo&) override {}
    void onAppOpenAdLoaded(const SdkText& unitId, const CallbackInfo& info) override;
    void onAppOpenAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) override;

private:
    // Registers this object with the SDK at its first init call.
    void registerOnce();
    static BridgeAdapterInterface& ads() { return PerlixSDKAd::bridgeAdapter(); }
    static engine::Routine clearAdShowingAfter(float realSeconds);
    static void reset() { isAdShowing_ = false; }

    static inline bool isAdShowing_ = false;
};
