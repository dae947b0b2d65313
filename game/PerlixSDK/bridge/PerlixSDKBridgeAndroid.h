#pragma once
// The bridge over the engine's native bridge: each operation is one static method call on the SDK's
// bridge class. A new class handle is made for every call; none is cached.
#include <string>

#include "PerlixSDK/bridge/PerlixSDKBridge.h"
#include "engine/native/Value.h"

class PerlixSDKBridgeAndroid : public PerlixSDKBridge {
public:
    explicit PerlixSDKBridgeAndroid(std::string javaClassName) : javaClassName(std::move(javaClassName)) {}

    const std::string javaClassName;

    void initWithConfig(const SdkText& configText) override;
    int32_t tryLaunchOrOpenAppStore(const SdkText& packageName, const SdkText& className,
                                    const SdkAnyMap& data) override;
    void onResume() override;
    void onPause() override;
    void Log(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) override;
    void logThirdLevel(int32_t level) override;
    void logThirdEvent(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) override;
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent) override;
    std::optional<StaticInfo> GetStaticInfo() override;
    SdkText GetUMPParameters() override;
    bool IsPrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm() override;
    void SetDebugGeography(int32_t index) override;
    void SetWebAdListener() override;
    bool IsWebAdReady() override;
    void ShowUrl() override;
    void ShowAppOpenWithTimeout(float timeoutSeconds) override;
    bool HasInterstitial(const SdkText& adEntry) override;
    void ShowInterstitial(const SdkText& adEntry) override;
    bool HasReward(const SdkText& adEntry) override;
    void ShowReward(const SdkText& adEntry) override;
    void ShowOrReShowBanner(BANNER_POSITION position) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
    SdkTextMap GetLoadingStatusSummary() override;
    bool isLogin() override;
    int64_t getGameAccountId() override;
    SdkText getSessionToken() override;
    void Logout() override;
    void SignOut() override;
    void UploadRoleLogin(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                         const SdkText& roleName) override;
    void autoLoginAsync(bool platformLogin) override;
    void checkLoginAsync() override;
    void loginWithTypeAsync(LOGIN_TYPE loginType) override;
    void bindWithTypeAsync(LOGIN_TYPE loginType) override;
    void unbindWithTypeAsync(LOGIN_TYPE loginType) override;
    void getUserInfoAsync() override;
    void getBindTransferCode() override;
    void generateTransferCode() override;
    void bindTransferCode(const SdkText& transferCode) override;
    void bindTransferCodeAndReLogin(const SdkText& transferCode) override;
    void shareFacebookAsync(const SdkText& url, const std::optional<engine::native::Bytes>& image) override;

    // The reply of tryLaunchOrOpenAppStore as a 32-bit integer: white space around it, a sign and
    // group separators (",", between digits) are allowed, whatever the device's locale; -1 when it
    // does not read or does not fit.
    static int32_t parseLenientInt32(const SdkText& reply);
    // The reply of getGameAccountId: white space around it and a sign allowed, nothing else;
    // raises PerlixSDKBridgeError when it is absent, not an integer or outside 64 bits.
    static int64_t parseStrictInt64(const SdkText& reply);

private:
    void callStaticVoid(const char* method, const engine::native::Args& args = {}) const;
    bool callStaticBool(const char* method, const engine::native::Args& args = {}) const;
    SdkText callStaticString(const char* method, const engine::native::Args& args = {}) const;
    std::string eventMessage(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) const;
};
