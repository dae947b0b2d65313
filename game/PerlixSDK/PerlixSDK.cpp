/*
 * Keeps one front object alive across scenes, passes the game's calls to the platform bridge and
 * hands the bridge's answers to registered delegates. Start-up goes from awake through start to
 * Init, which attaches the callback receiver, obtains the configuration and starts the bridge. The
 * start-up and remote configuration answers are stored, so a delegate registered late is still
 * served. The form, share and jump delegates are single slots, called only when an answer arrives.
 */
#include "PerlixSDK/PerlixSDK.h"

#include "PerlixSDK/PerlixSDKCallback.h"
#include "PerlixSDK/PerlixSDKConfig.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/base/MainThreadDispatcher.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"

namespace C = PerlixSDKConstants;
namespace F = PerlixSDKConstants::Front;

engine::Ref<PerlixSDK> PerlixSDK::instance_;
const std::string PerlixSDK::SDK_VERSION = F::kSdkVersion;
std::string PerlixSDK::APP_JUMP_SECRET_KEY;

namespace {

void logLine(const std::string& text) { engine::Log::info(std::string(C::kLogPrefix) + text); }

// Absent, empty and whitespace-only texts all count as blank; only the six listed ASCII characters
// are whitespace here.
bool isBlank(const SdkText& text) {
    return !text || text->find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

engine::GameObject* PerlixSDK::build(std::optional<std::string> configText) {
    auto* go = engine::GameObject::create(F::kFrontObjectName);
    go->addComponent<MainThreadDispatcher>();
    // The text is set after the component is added, so awake may run without it; start is the
    // first place to rely on it.
    go->addComponent<PerlixSDK>()->configText = std::move(configText);
    return go;
}

PerlixSDKBridge& PerlixSDK::bridge() { return PerlixSDKBridgeFactory::bridge(); }

void PerlixSDK::awake() {
    if (PerlixSDK* current = instance_.get(); current && current != this) {
        // The first front keeps serving. The engine frees an object at the end of the frame (freeing
        // it inside its own creation would pull it from under the engine), but a front marked for
        // destruction is never enabled, so it never starts, attaches nothing and forwards nothing.
        engine::destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::dontDestroyOnLoad(gameObject());
}

void PerlixSDK::start() { Init(); }

void PerlixSDK::Init() {
    // The receiver is attached before either path can start the bridge, so the start-up answer has
    // somewhere to arrive.
    attachCallbackReceiver();
    if (configText) {
        initWithConfigText(configText);
        return;
    }
    // The configuration may arrive after this component is gone; the reference then yields null
    // and the text is dropped, where a captured plain pointer would dangle.
    const engine::Ref<PerlixSDK> self(this);
    PerlixSDKConfig::GetConfig(this, [self](const std::string& text) {
        if (PerlixSDK* front = self.get()) front->initWithConfigText(text);
    });
}

engine::GameObject* PerlixSDK::findOrCreateCallbackObject() {
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        // A child marked for destruction can still be listed until the frame ends; a receiver
        // attached to it would vanish with it.
        if (go->name() == C::kCallbackObjectName && !go->isDestroying()) {
            logLine("using the callback object that is there");
            return go;
        }
    }
    logLine("creating the callback object");
    return engine::GameObject::create(C::kCallbackObjectName, gameObject());
}

void PerlixSDK::attachCallbackReceiver() {
    engine::GameObject* callbackObject = findOrCreateCallbackObject();
    // One receiver only: a second one would handle every answer twice.
    if (!callbackObject->getComponent<PerlixSDKCallback>()) callbackObject->addComponent<PerlixSDKCallback>();
}

// Only an absent text stops the start-up; an empty one is present and still goes to the bridge.
void PerlixSDK::initWithConfigText(const std::optional<std::string>& text) {
    if (!text) {
        logLine("no configuration text; the SDK is not started");
        return;
    }
    // The text may hold keys: only its length is told.
    logLine("starting the SDK with a configuration of " + std::to_string(text->size()) + " characters");
    bridge().initWithConfig(*text);
}

// Holds one delegate, the latest. Registered after the start-up answer, it is called at once with
// the stored result, so callers need not register before the SDK starts.
void PerlixSDK::setInitSuccessDelegate(InitSuccessDelegate delegate) {
    initSuccessDelegate_ = std::move(delegate);
    if (isInited_ && initSuccessDelegate_) {
        const InitSuccessDelegate call = initSuccessDelegate_;
        call(initSuccessResult_);
    }
}

void PerlixSDK::initSuccess(const std::optional<InitSuccessResult>& result) {
    logLine(result ? (result->isSuccess ? "the SDK started" : "the SDK answered its start-up with a failure")
                   : "the SDK answered its start-up without a record");
    // Result and flag are stored before the call: if the running delegate registers a second one,
    // that one finds the flag set and gets this result immediately. The flag means "answered", not
    // "succeeded", so a failure or a missing record sets it too and also opens pause and resume
    // forwarding.
    initSuccessResult_ = result;
    isInited_ = true;
    if (initSuccessDelegate_) {
        const InitSuccessDelegate call = initSuccessDelegate_;  // the delegate may register another
        call(initSuccessResult_);
    }
}

void PerlixSDK::SetAttributionInfoListener(AttributionHelper::Listener listener) {
    AttributionHelper::GetInstance().SetAttributionInfoListener(std::move(listener));
}

std::optional<AttributionInfo> PerlixSDK::GetAttributionInfo() { return AttributionHelper::GetInstance().GetAttributionInfo(); }

// Stores the answer before calling the waiters, so that both getters already see it from inside a
// waiter. Waiters stay in the list: with two registered, a second answer calls both again, whereas
// a delegate served directly from the stored answer is not in the list.
void PerlixSDK::fetchComplete(const OnlineConfigResult& result) {
    remoteConfigResult_ = result;
    // By index: a waiter may ask again, which (an answer being stored) calls it at once and adds nothing.
    for (size_t i = 0; i < remoteConfigWaiters_.size(); ++i) {
        const RemoteConfigDelegate waiter = remoteConfigWaiters_[i];
        if (waiter) waiter(*remoteConfigResult_);
    }
}

// Calls the delegate before returning when an answer is stored, a failed one included; otherwise
// it waits for fetchComplete. Callers must be ready for both.
void PerlixSDK::getRemoteConfigAsync(RemoteConfigDelegate delegate) {
    if (!delegate) return;
    if (remoteConfigResult_) {
        delegate(*remoteConfigResult_);
        return;
    }
    remoteConfigWaiters_.push_back(std::move(delegate));
}

// An answer that has not come and one that failed look the same here; getRemoteConfigAsync passes
// on the full result, which tells them apart.
std::optional<std::vector<OnlineParamPair>> PerlixSDK::getRemoteConfigSync() const {
    if (!remoteConfigResult_ || !remoteConfigResult_->isSuccess) return std::nullopt;
    return remoteConfigResult_->data;
}

void PerlixSDK::Log(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) {
    bridge().Log(eventName, parameters);
}

void PerlixSDK::Log(const SdkText& eventName) { Log(eventName, std::nullopt); }

void PerlixSDK::logThirdEvent(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) {
    bridge().logThirdEvent(eventName, parameters);
}

void PerlixSDK::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    bridge().logThirdEventWithCustomEvent(customEvent);
}

void PerlixSDK::logThirdLevel(int32_t level) { bridge().logThirdLevel(level); }

void PerlixSDK::UploadIntoGame(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                               const SdkText& roleName) {
    // Replaces blank values and leaves others untouched: a text of two spaces becomes the default,
    // while " s1 " keeps its spaces.
    const auto orDefault = [](const SdkText& value) -> SdkText {
        return isBlank(value) ? SdkText(C::kDefaultText) : value;
    };
    SdkTextMap parameters;
    parameters[F::kServerIdKey] = orDefault(serverId);
    parameters[F::kServerNameKey] = orDefault(serverName);
    parameters[F::kRoleIdKey] = orDefault(roleId);
    parameters[F::kRoleNameKey] = orDefault(roleName);
    Log(SdkText(F::kEnterGameEvent), parameters);
}

// Unlike UploadIntoGame, this passes the values on as given, with no default for blanks.
void PerlixSDK::UploadRoleLogin(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                                const SdkText& roleName) {
    bridge().UploadRoleLogin(serverId, serverName, roleId, roleName);
}

void PerlixSDK::SetDebugGeography(int32_t index) { bridge().SetDebugGeography(index); }

bool PerlixSDK::IsPrivacyOptionsRequired() { return bridge().IsPrivacyOptionsRequired(); }

SdkText PerlixSDK::GetUMPParameters() { return bridge().GetUMPParameters(); }

void PerlixSDK::ShowPrivacyOptionsForm(StateDelegate delegate) {
    // Stored before the bridge is called, so an answer given during that call finds it. A second
    // request replaces the delegate of the first.
    showPrivacyOptionsFormDelegate_ = std::move(delegate);
    bridge().ShowPrivacyOptionsForm();
}

void PerlixSDK::onPrivacyOptionsFormResult(const std::optional<State>& state) {
    // The copy lets the delegate open the form again, which overwrites the slot, while it is still
    // running. The slot is not cleared afterwards.
    if (const StateDelegate call = showPrivacyOptionsFormDelegate_) call(state);
}

std::optional<StaticInfo> PerlixSDK::GetStaticInfo() { return bridge().GetStaticInfo(); }

int32_t PerlixSDK::tryLaunchOrOpenAppStore(const SdkText& packageName, const SdkText& className, const SdkAnyMap& data) {
    return bridge().tryLaunchOrOpenAppStore(packageName, className, data);
}

void PerlixSDK::setAppJumpDelegate(AppJumpDelegate delegate) { appJumpDelegate_ = std::move(delegate); }

// A jump that arrives with no delegate set is dropped, not kept for a later one.
void PerlixSDK::onAppJump(const SdkAnyMap& data) {
    if (const AppJumpDelegate call = appJumpDelegate_) call(data);
}

void PerlixSDK::shareFacebook(const SdkText& url, const std::optional<engine::native::Bytes>& image,
                              ShareSuccessDelegate success, StateDelegate fail) {
    // Both slots are filled before the bridge call and belong to the latest share; an answer to an
    // earlier one would reach these delegates.
    shareSuccessDelegate_ = std::move(success);
    shareFailDelegate_ = std::move(fail);
    bridge().shareFacebookAsync(url, image);
}

void PerlixSDK::shareFacebookAsyncSuccess() {
    // Success carries no data from the bridge; the delegate gets a fixed confirmation text.
    if (const ShareSuccessDelegate call = shareSuccessDelegate_) call(F::kShareConfirmation);
}

void PerlixSDK::shareFacebookAsyncFail(const std::optional<State>& state) {
    if (const StateDelegate call = shareFailDelegate_) call(state);
}

void PerlixSDK::onApplicationPause(bool paused) {
    // Before its start-up answer the SDK is told nothing.
    if (!isInited_) return;
    if (paused) bridge().onPause();
    else bridge().onResume();
}
