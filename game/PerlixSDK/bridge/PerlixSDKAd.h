#pragma once
// The ads face of the native SDK: the ad requests over the bridge, and the listeners that the SDK's
// ad events are delivered to (by the callback receiver, on the main thread).
//
// Each listener slot holds at most one listener; setting one replaces the earlier one, and nothing
// else clears it. A slot shares the ownership of its listener, so an object that registered itself
// stays alive while the SDK can still call it. A new run (an engine restart) starts with empty slots.
#include <functional>
#include <memory>
#include <string>

#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bridge/BANNER_POSITION.h"
#include "PerlixSDK/bridge/PerlixSDKBridge.h"

class PerlixSDKAppOpenAdListener {
public:
    virtual ~PerlixSDKAppOpenAdListener() = default;
    virtual void onAppOpenAdTimeout(const SdkText& unitId) = 0;
    virtual void onAppOpenAdShow(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClose(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};

class PerlixSDKBannerAdListener {
public:
    virtual ~PerlixSDKBannerAdListener() = default;
    virtual void onAdImpress(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};

class PerlixSDKInterstitialAdListener {
public:
    virtual ~PerlixSDKInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClose(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
    virtual void onInterstitialAdPlayFail(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};

class PerlixSDKRewardedVideoListener {
public:
    virtual ~PerlixSDKRewardedVideoListener() = default;
    virtual void onRewardedVideoAdPlayStart(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    // The code is a text here, unlike every other failure.
    virtual void onRewardedVideoAdPlayFail(const SdkText& unitId, const SdkText& code, const SdkText& message) = 0;
    virtual void onRewardedVideoAdPlayClosed(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdPlayClicked(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onRewardedVideoAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
    virtual void onReward(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
};

class PerlixSDKWebAdListener {
public:
    virtual ~PerlixSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdReward(const std::string& msg) = 0;
};

// What the ad adapters use of the SDK's ads.
class AdapterInterface {
public:
    virtual ~AdapterInterface() = default;
    virtual void SetPerlixSDKRewardedVideoListener(std::shared_ptr<PerlixSDKRewardedVideoListener> listener) = 0;
    virtual void SetPerlixSDKInterstitialAdListener(std::shared_ptr<PerlixSDKInterstitialAdListener> listener) = 0;
    virtual void SetPerlixSDKBannerAdListener(std::shared_ptr<PerlixSDKBannerAdListener> listener) = 0;
    virtual bool HasReward() = 0;
    virtual void ShowReward(const SdkText& adEntry) = 0;
    virtual bool HasInterstitial() = 0;
    virtual void ShowInterstitial(const SdkText& adEntry) = 0;
    virtual void ShowOrReShowBanner(BANNER_POSITION position) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual SdkTextMap GetLoadingStatusSummary() = 0;
};

class BridgeAdapterInterface : public AdapterInterface {
public:
    using AdvertisingActiveListener = std::function<void(const std::string&)>;

    // Without a bridge every request but ShowAppOpenWithTimeout raises std::logic_error.
    explicit BridgeAdapterInterface(PerlixSDKBridge* bridge) : bridge(bridge) {}

    PerlixSDKBridge* bridge = nullptr;

    void SetPerlixSDKAppOpenAdListener(std::shared_ptr<PerlixSDKAppOpenAdListener> listener) { appOpen_ = std::move(listener); }
    std::shared_ptr<PerlixSDKAppOpenAdListener> GetPerlixSDKAppOpenAdListener() const { return appOpen_; }
    void SetPerlixSDKBannerAdListener(std::shared_ptr<PerlixSDKBannerAdListener> listener) override { banner_ = std::move(listener); }
    std::shared_ptr<PerlixSDKBannerAdListener> GetPerlixSDKBannerAdListener() const { return banner_; }
    void SetPerlixSDKInterstitialAdListener(std::shared_ptr<PerlixSDKInterstitialAdListener> listener) override {
        interstitial_ = std::move(listener);
    }
    std::shared_ptr<PerlixSDKInterstitialAdListener> GetPerlixSDKInterstitialAdListener() const { return interstitial_; }
    void SetPerlixSDKRewardedVideoListener(std::shared_ptr<PerlixSDKRewardedVideoListener> listener) override {
        rewarded_ = std::move(listener);
    }
    std::shared_ptr<PerlixSDKRewardedVideoListener> GetPerlixSDKRewardedVideoListener() const { return rewarded_; }
    // Stores the listener and tells the SDK, on every call.
    void SetperlixSDKWebAdListener(std::shared_ptr<PerlixSDKWebAdListener> listener);
    std::shared_ptr<PerlixSDKWebAdListener> getPerlixSDKWebAdListener() const { return webAd_; }
    void SetAdvertisingActiveListenter(AdvertisingActiveListener listener) { advertisingActive_ = std::move(listener); }
    const AdvertisingActiveListener& getAdvertisingActiveListener() const { return advertisingActive_; }

    // Without an entry: the default entry.
    bool HasReward() override;
    bool HasReward(const SdkText& adEntry);
    void ShowReward(const SdkText& adEntry) override;
    bool HasInterstitial() override;
    bool HasInterstitial(const SdkText& adEntry);
    void ShowInterstitial(const SdkText& adEntry) override;
    void ShowOrReShowBanner(BANNER_POSITION position) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha);
    // Only when a bridge is set.
    void ShowAppOpenWithTimeout(float timeoutSeconds);
    bool IsWebAdReady();
    // The SDK opens its own web page (the home screen's more-games page).
    void ShowUrl();
    SdkTextMap GetLoadingStatusSummary() override;

private:
    PerlixSDKBridge& requireBridge() const;

    AdvertisingActiveListener advertisingActive_;
    std::shared_ptr<PerlixSDKWebAdListener> webAd_;
    std::shared_ptr<PerlixSDKAppOpenAdListener> appOpen_;
    std::shared_ptr<PerlixSDKBannerAdListener> banner_;
    std::shared_ptr<PerlixSDKInterstitialAdListener> interstitial_;
    std::shared_ptr<PerlixSDKRewardedVideoListener> rewarded_;
};

class PerlixSDKAd {
public:
    // Made on first use over PerlixSDKBridgeFactory's bridge.
    static BridgeAdapterInterface& bridgeAdapter();
};
