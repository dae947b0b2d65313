#pragma once
// The front of the bridge to the publisher's native SDK: one component on a persistent object of
// the first scene. At its start it attaches the callback receiver (on a child object named as the
// native side addresses its messages) and starts the SDK with the configuration text: the authored
// `configText` when set, else the first acceptable candidate file that PerlixSDKConfig finds. It
// keeps the SDK's start-up answer and the latest remote configuration, and offers the SDK's
// start-up, analytics, consent, sharing and app-jump operations. Every call goes through the one
// bridge (PerlixSDKBridgeFactory); its failures reach the caller.
//
// The receiver calls the answer handlers below on the main thread. An answer that comes as no
// record (an empty payload) is passed on as an empty optional.
//
// The first front made becomes `instance` and survives scene loads; a later one destroys its own
// object in the frame it is made, before it ever starts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PerlixSDK/base/AttributionHelper.h"
#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/CustomEvent.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/StaticInfo.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bean/SdkJson.h"
#include "engine/core/Core.h"
#include "engine/native/Value.h"

class PerlixSDKBridge;

class PerlixSDK : public engine::Behaviour {
public:
    using InitSuccessDelegate = std::function<void(const std::optional<InitSuccessResult>&)>;
    using RemoteConfigDelegate = std::function<void(const OnlineConfigResult&)>;
    // A null JSON value: the app-jump data was not a map.
    using AppJumpDelegate = std::function<void(const SdkAnyMap&)>;
    using StateDelegate = std::function<void(const std::optional<State>&)>;
    using ShareSuccessDelegate = std::function<void(const std::string&)>;

    static engine::Ref<PerlixSDK> instance() { return instance_; }
    // Builds the front's persistent object (the front and the main-thread dispatcher) in the
    // current scene; the first scene's builder calls it.
    static engine::GameObject* build(std::optional<std::string> configText = std::nullopt);

    // The version of the bridge package; read by nothing here.
    static const std::string SDK_VERSION;
    // The app-jump key; read by nothing here. No configuration supplies it yet, so it stays empty
    // until the app-jump feature that uses it says where its value comes from. Never logged or shown.
    static std::string APP_JUMP_SECRET_KEY;

    // Authored: when set, the SDK starts with this text and no candidate file is read.
    std::optional<std::string> configText;

    bool isInited() const { return isInited_; }
    const std::optional<InitSuccessResult>& initSuccessResult() const { return initSuccessResult_; }
    const std::optional<OnlineConfigResult>& remoteConfigResult() const { return remoteConfigResult_; }

    // ---- start-up -------------------------------------------------------------------------
    void Init();
    // Replaces any earlier delegate; when the SDK has answered already, calls it at once.
    void setInitSuccessDelegate(InitSuccessDelegate delegate);
    void initSuccess(const std::optional<InitSuccessResult>& result);

    // ---- attribution ----------------------------------------------------------------------
    void SetAttributionInfoListener(AttributionHelper::Listener listener);
    std::optional<AttributionInfo> GetAttributionInfo();

    // ---- remote configuration ---------------------------------------------------------------
    // Stores the answer and calls every waiter, in the order they asked.
    void fetchComplete(const OnlineConfigResult& result);
    // At once when an answer is stored (even a failed one); otherwise on every later answer.
    void getRemoteConfigAsync(RemoteConfigDelegate delegate);
    // The entries of the stored answer; none when there is none or it failed.
    std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;

    // ---- analytics ------------------------------------------------------------------------
    void Log(const SdkText& eventName, const std::optional<SdkTextMap>& parameters);
    void Log(const SdkText& eventName);
    void logThirdEvent(const SdkText& eventName, const std::optional<SdkTextMap>& parameters);
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent);
    void logThirdLevel(int32_t level);
    // The enter-game event; a blank value is sent as the default text.
    void UploadIntoGame(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                        const SdkText& roleName);
    void UploadRoleLogin(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                         const SdkText& roleName);

    // ---- consent --------------------------------------------------------------------------
    void SetDebugGeography(int32_t index);
    bool IsPrivacyOptionsRequired();
    SdkText GetUMPParameters();
    void ShowPrivacyOptionsForm(StateDelegate delegate);
    void onPrivacyOptionsFormResult(const std::optional<State>& state);

    // ---- device, app jump and sharing -----------------------------------------------------
    std::optional<StaticInfo> GetStaticInfo();
    int32_t tryLaunchOrOpenAppStore(const SdkText& packageName, const SdkText& className, const SdkAnyMap& data);
    void setAppJumpDelegate(AppJumpDelegate delegate);
    void onAppJump(const SdkAnyMap& data);
    void shareFacebook(const SdkText& url, const std::optional<engine::native::Bytes>& image,
                       ShareSuccessDelegate success, StateDelegate fail);
    void shareFacebookAsyncSuccess();
    void shareFacebookAsyncFail(const std::optional<State>& state);

    void onApplicationPause(bool paused) override;
    const char* typeName() const override { return "PerlixSDK"; }

protected:
    void awake() override;
    void start() override;

private:
    static PerlixSDKBridge& bridge();
    void attachCallbackReceiver();
    engine::GameObject* findOrCreateCallbackObject();
    void initWithConfigText(const std::optional<std::string>& text);

    static engine::Ref<PerlixSDK> instance_;

    bool isInited_ = false;
    InitSuccessDelegate initSuccessDelegate_;
    std::optional<InitSuccessResult> initSuccessResult_;
    AppJumpDelegate appJumpDelegate_;
    StateDelegate showPrivacyOptionsFormDelegate_;
    std::optional<OnlineConfigResult> remoteConfigResult_;
    std::vector<RemoteConfigDelegate> remoteConfigWaiters_;
    ShareSuccessDelegate shareSuccessDelegate_;
    StateDelegate shareFailDelegate_;
};
