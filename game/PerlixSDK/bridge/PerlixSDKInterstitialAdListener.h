/*
 * Interface through which a listener hears of an interstitial ad's life: each event names its ad
 * unit, and carries a CallbackInfo, or an error code and message when loading or playing failed.
 */
#pragma once
// Delivered by the callback receiver, on the main thread.
#include <cstdint>

#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/SdkJson.h"

// The interstitial ad events.
class PerlixSDKInterstitialAdListener {
public:
    // Virtual, so deleting a listener through this interface runs the destructor of its own class.
    virtual ~PerlixSDKInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClose(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onInterstitialAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
    virtual void onInterstitialAdPlayFail(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};
