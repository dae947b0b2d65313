#pragma once
// The ad requests over the bridge, and the slots of the listeners the SDK's ad events go to.
//
// Each listener slot holds at most one listener; setting one replaces the earlier one, and nothing
// else clears it. A slot shares the ownership of its listener, so an object that registered itself
// stays alive while the SDK can still call it. A new run (an engine restart) starts with empty slots.
#include <functional>
#include <memory>
#include <string>

#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bridge/AdapterInterface.h"
#include "PerlixSDK/bridge/BANNER_POSITION.h"
#include "PerlixSDK/bridge/PerlixSDKAppOpenAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKBannerAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKInterstitialAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKRewardedVideoListener.h"
#include "PerlixSDK/bridge/PerlixSDKWebAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKBridge.h"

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
