#pragma once
// Delivered by the callback receiver, on the main thread.
#include <cstdint>

#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/SdkJson.h"

// The rewarded video ad events.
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
