/*
 * Declares what an object must implement to hear about each ad format. Most events carry the ad's
 * unit id with either a CallbackInfo for progress or a code and message for failure; web ad events
 * carry neither id nor record. The methods are pure, so an implementer defines even the events it
 * ignores. SdkText arguments can be absent and need a test before they are read.
 */
#pragma once
// The listeners that the SDK's ad events are delivered to (by the callback receiver, on the main
// thread), one interface per ad format.
#include <string>

#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/SdkJson.h"

class PerlixSDKAppOpenAdListener {
public:
    virtual ~PerlixSDKAppOpenAdListener() = default;
    // The timeout brings only the unit id: it has no CallbackInfo and no error code, unlike a load
    // failure.
    virtual void onAppOpenAdTimeout(const SdkText& unitId) = 0;
    virtual void onAppOpenAdShow(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClose(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdClick(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoaded(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
    virtual void onAppOpenAdLoadFailed(const SdkText& unitId, int32_t errorCode, const SdkText& errorMsg) = 0;
};

// A banner has no close event and no play failure, so a load failure is the only failure reported
// here.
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
    // Kept apart from onInterstitialAdLoadFailed, so an implementer can tell an ad that never
    // loaded from one that loaded but did not play.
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
    // The reward has its own event, so onRewardedVideoAdPlayClosed alone does not mean that one
    // was earned. The interface fixes no order between the two.
    virtual void onReward(const SdkText& unitId, const CallbackInfo& callbackInfo) = 0;
};

class PerlixSDKWebAdListener {
public:
    virtual ~PerlixSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    // Messages in this interface are plain strings, so they can be empty but never absent.
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdReward(const std::string& msg) = 0;
};
