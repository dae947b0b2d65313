/*
 * Lets adapter code drive rewarded, interstitial and banner ads without knowing the bridge behind
 * them. Listeners are handed over as shared pointers, and BridgeAdapterInterface implements the
 * requests by forwarding them to its bridge.
 */
#pragma once
#include <memory>

#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bridge/BANNER_POSITION.h"
#include "PerlixSDK/bridge/PerlixSDKBannerAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKInterstitialAdListener.h"
#include "PerlixSDK/bridge/PerlixSDKRewardedVideoListener.h"

// What the ad adapters use of the SDK's ads.
class AdapterInterface {
public:
    virtual ~AdapterInterface() = default;
    virtual void SetPerlixSDKRewardedVideoListener(std::shared_ptr<PerlixSDKRewardedVideoListener> listener) = 0;
    virtual void SetPerlixSDKInterstitialAdListener(std::shared_ptr<PerlixSDKInterstitialAdListener> listener) = 0;
    virtual void SetPerlixSDKBannerAdListener(std::shared_ptr<PerlixSDKBannerAdListener> listener) = 0;
    // Takes no entry, while ShowReward does: BridgeAdapterInterface answers for the default entry,
    // so true says nothing about another one.
    virtual bool HasReward() = 0;
    virtual void ShowReward(const SdkText& adEntry) = 0;
    virtual bool HasInterstitial() = 0;
    virtual void ShowInterstitial(const SdkText& adEntry) = 0;
    virtual void ShowOrReShowBanner(BANNER_POSITION position) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual SdkTextMap GetLoadingStatusSummary() = 0;
};
