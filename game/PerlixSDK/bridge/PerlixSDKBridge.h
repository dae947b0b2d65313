#pragma once
// Every call from the game into the publisher's native SDK. Asynchronous operations return nothing;
// their answers come back later as messages to the SDK's callback receiver. The operations are
// listed in the order of their slots.
//
// Failures of the native call itself (a missing class or method, an error raised by the SDK) are not
// caught here: they reach the caller as engine::native::NativeError. Operations that read a reply
// raise PerlixSDKBridgeError (or SdkRecordError for a record) when the reply cannot be read, as
// each one says.
#include <cstdint>
#include <optional>

#include "PerlixSDK/bean/CustomEvent.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/StaticInfo.h"
#include "PerlixSDK/bean/LOGIN_TYPE.h"
#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bridge/BANNER_POSITION.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeError.h"
#include "engine/native/Value.h"

class PerlixSDKBridge {
public:
    virtual ~PerlixSDKBridge() = default;

    // Hands the SDK the host object, then the configuration text.
    virtual void initWithConfig(const SdkText& configText) = 0;
    // The reply read leniently as a 32-bit integer; -1 when it does not read.
    virtual int32_t tryLaunchOrOpenAppStore(const SdkText& packageName, const SdkText& className,
                                            const SdkAnyMap& data) = 0;
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    // The event message: {event name, parameters or null}.
    virtual void Log(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) = 0;
    virtual void logThirdLevel(int32_t level) = 0;
    virtual void logThirdEvent(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) = 0;
    // Sends nothing at all for a null event.
    virtual void logThirdEventWithCustomEvent(const CustomEvent* customEvent) = 0;
    // None for an absent or empty reply.
    virtual std::optional<StaticInfo> GetStaticInfo() = 0;
    virtual SdkText GetUMPParameters() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void SetDebugGeography(int32_t index) = 0;
    virtual void SetWebAdListener() = 0;
    virtual bool IsWebAdReady() = 0;
    virtual void ShowUrl() = 0;
    virtual void ShowAppOpenWithTimeout(float timeoutSeconds) = 0;
    virtual bool HasInterstitial(const SdkText& adEntry) = 0;
    virtual void ShowInterstitial(const SdkText& adEntry) = 0;
    virtual bool HasReward(const SdkText& adEntry) = 0;
    virtual void ShowReward(const SdkText& adEntry) = 0;
    virtual void ShowOrReShowBanner(BANNER_POSITION position) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
    // The reply's JSON object copied in order; raises when it is absent, not an object, or holds a
    // value that is neither a text nor null.
    virtual SdkTextMap GetLoadingStatusSummary() = 0;
    virtual bool isLogin() = 0;
    // Raises when the reply is absent or not an integer.
    virtual int64_t getGameAccountId() = 0;
    virtual SdkText getSessionToken() = 0;
    virtual void Logout() = 0;
    virtual void SignOut() = 0;
    virtual void UploadRoleLogin(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                                 const SdkText& roleName) = 0;
    virtual void autoLoginAsync(bool platformLogin) = 0;
    virtual void checkLoginAsync() = 0;
    virtual void loginWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void bindWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void unbindWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void getUserInfoAsync() = 0;
    virtual void getBindTransferCode() = 0;
    virtual void generateTransferCode() = 0;
    virtual void bindTransferCode(const SdkText& transferCode) = 0;
    virtual void bindTransferCodeAndReLogin(const SdkText& transferCode) = 0;
    virtual void shareFacebookAsync(const SdkText& url, const std::optional<engine::native::Bytes>& image) = 0;
};
