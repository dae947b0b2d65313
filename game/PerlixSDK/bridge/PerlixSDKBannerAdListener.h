#pragma once
// Delivered by the callback receiver, on the main thread.
#include <cstdint>

#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/SdkJson.h"

// The banner ad events.
class PerlixSDKBannerAdListener {
public:
    virtual ~PerlixSDKBannerAdListener() = default;
    virtual void onAdImpress(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};
