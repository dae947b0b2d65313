/*
 * Declares the events an app-open ad can report, from loading to closing, for an object held in
 * BridgeAdapterInterface's app-open slot. A timeout is separate from a load failure and carries no
 * reason, so handling one does not cover the other.
 */
#pragma once
// Delivered by the callback receiver, on the main thread.
#include <cstdint>

#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/SdkJson.h"

// The app-open ad events.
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
