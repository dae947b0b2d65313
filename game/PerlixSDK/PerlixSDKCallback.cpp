/*
 * Turns each text message from the native side into a typed call on whoever waits for it. The
 * constructor fills the receiver's table, pairing a message name with a handler built by one of
 * the small factories in the unnamed namespace. A factory only captures what to call, as a pointer
 * to a member; the front, delegate slot or listener itself is looked up when the payload is
 * handled, so one set after registration is still found. Queued handlers copy the payload into the
 * MainThreadDispatcher and read it there, while ad events and the remote configuration are read
 * and delivered inside the native call.
 */
#include "PerlixSDK/PerlixSDKCallback.h"

#include <functional>
#include <memory>
#include <optional>

#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/AccountDelegates.h"
#include "PerlixSDK/base/AttributionHelper.h"
#include "PerlixSDK/base/MainThreadDispatcher.h"
#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"

namespace C = PerlixSDKConstants;
namespace M = PerlixSDKMessage;
using Handler = engine::native::MessageReceiver::Handler;

engine::Ref<PerlixSDKCallback> PerlixSDKCallback::instance_;

namespace {

// Prints the whole payload, so handlers whose answers must stay out of the log never reach it:
// they pass writesLog as false.
void logLine(const char* handler, const std::string& payload) {
    engine::Log::info(std::string(C::kLogPrefix) + handler + ": " + payload);
}

// Returns void so that a void handler can log and leave in one statement, `return
// logDropped(...)`. It names the handler and the reason, not the payload.
void logDropped(const char* handler, const char* why) {
    engine::Log::info(std::string(C::kLogPrefix) + handler + ": dropped, " + why);
}

// Reads the payload into `out` (none for an empty payload); a payload that does not read is logged
// and gives false, so that nobody is called with a record read only in part. A reading error may
// quote a piece of the payload: `quote` false keeps it out of the log.
template <class Record>
bool readRecord(const char* handler, const std::string& payload, std::optional<Record>& out, bool quote = true) {
    // Only SdkRecordError counts as an unreadable payload; any other exception goes on to the
    // caller.
    try {
        // True has two meanings: a record was read, or the payload was empty and `out` is none. A
        // caller that needs a record must test `out` as well. When reading throws, the assignment
        // never happens and `out` keeps its earlier value.
        out = readSdkRecord<Record>(payload);
        return true;
    } catch (const SdkRecordError& e) {
        engine::Log::error(std::string(C::kLogPrefix) + handler + ": the payload does not read" +
                           (quote ? std::string(": ") + e.what() : std::string()));
        return false;
    }
}

// ---- queued answers -------------------------------------------------------------------------------

// The handler hands the payload over; the work reads it when it runs on the main thread.
Handler queued(const char* handler, bool writesLog, std::function<void(const std::string&)> work) {
    // `handler` is kept as a bare pointer for as long as the receiver's table holds this lambda,
    // so it must point to text that outlives it, as the PerlixSDKMessage constants do.
    return [handler, writesLog, work = std::move(work)](const std::string& payload) {
        // The payload is captured by value because the reference is only good during the delivery,
        // while this work runs later. `work` is copied too, since the same handler can be
        // delivered again before the first item has run.
        MainThreadDispatcher::enqueue([handler, writesLog, work, payload] {
            // The line is written when the work runs, not when the message arrives, so it stands
            // directly before the effects of that answer in the log.
            if (writesLog) logLine(handler, payload);
            work(payload);
        });
    };
}

// Work that answers the SDK front: reads a Record and passes it on.
template <class Record>
Handler toFront(const char* handler, bool writesLog, void (PerlixSDK::*answer)(const std::optional<Record>&)) {
    // `answer` chooses the front's method; its Record type must match the template argument, so a
    // wrong pairing does not compile. An empty payload reaches that method as an empty optional.
    return queued(handler, writesLog, [handler, answer](const std::string& payload) {
        std::optional<Record> record;
        if (!readRecord<Record>(handler, payload, record)) return;
        // Looked up now rather than at registration, because the front may have gone between the
        // delivery and this run.
        PerlixSDK* front = PerlixSDK::instance().get();
        if (!front) return logDropped(handler, "no SDK front");
        (front->*answer)(record);
    });
}

// Not built with toFront, as the front takes a free-form map here instead of a record. For
// example, {"a":1} reaches the front as that map, an empty payload and [1] both reach it as null,
// and the broken text {"a" is logged and calls nobody.
void appJump(const std::string& payload) {
    SdkAnyMap data;  // null: no map
    if (!payload.empty()) {
        try {
            const nlohmann::ordered_json value = sdkjson::parse(payload, M::onAppJumpCallback);
            // Valid JSON of another kind, such as a number or an array, leaves `data` null and is
            // still passed on.
            if (value.is_object()) data = value;
        } catch (const SdkRecordError& e) {
            engine::Log::error(std::string(C::kLogPrefix) + M::onAppJumpCallback + ": the payload does not read: " + e.what());
            return;
        }
    }
    PerlixSDK* front = PerlixSDK::instance().get();
    if (!front) return logDropped(M::onAppJumpCallback, "no SDK front");
    front->onAppJump(data);
}

// Only a payload that reads as a record is stored: stored text that does not read would stand for
// the attribution in every later run. An empty payload is not stored but still reaches the holder
// as no record; one of white space only does not read, so it neither is stored nor reaches it.
// One past the stored size is refused whole, before it is read, as a later run would read it as none.
void attribution(const std::string& payload) {
    if (!AttributionHelper::FitsStoredSize(payload, "the received attribution")) return;
    std::optional<AttributionInfo> info;
    if (!readRecord<AttributionInfo>(M::setAttributionInfo, payload, info)) return;
    // The received text itself is stored, not a record written out again. `info` is none only for
    // an empty payload, so that case leaves the previously stored text alone.
    if (info) AttributionHelper::StoreText(payload);
    AttributionHelper::GetInstance().SetAttributionInfo(info);
}

// Account answers carry session tokens and transfer codes: they write no log line.
template <class Record>
Handler accountSuccess(const char* handler, AccountDelegates<Record> PerlixSDKUserPayment::*slots) {
    // `slots` names one member of the account facade, and its success delegate is fetched when the
    // work runs. An answer therefore goes to the delegate set at that moment, even if another
    // request has replaced it since the message arrived.
    return queued(handler, false, [handler, slots](const std::string& payload) {
        std::optional<Record> record;
        if (!readRecord<Record>(handler, payload, record, false)) return;
        // A copy: the delegate may make a new request, which replaces the slot.
        const auto delegate = (PerlixSDKUserPayment::instance().*slots).success;
        // The slot is not cleared here, so a second answer under the same name calls the same
        // delegate again unless a new request has replaced it. An empty payload gives the delegate
        // an empty optional.
        if (delegate) delegate(record);
    });
}

// The failure half reads a State whatever the request was; Record only serves to name the type of
// the slot that both halves share. As in accountSuccess, reading errors are logged without their
// text and the delegate is copied before the call.
template <class Record>
Handler accountFailure(const char* handler, AccountDelegates<Record> PerlixSDKUserPayment::*slots) {
    return queued(handler, false, [handler, slots](const std::string& payload) {
        std::optional<State> state;
        if (!readRecord<State>(handler, payload, state, false)) return;
        const auto delegate = (PerlixSDKUserPayment::instance().*slots).fail;
        if (delegate) delegate(state);
    });
}

// ---- ad events, handled at once -------------------------------------------------------------------

template <class Listener>
using ListenerGetter = std::shared_ptr<Listener> (BridgeAdapterInterface::*)() const;

// Reads the Record first; a listener is looked up only for a record.
template <class Record, class Listener, class Call>
Handler adEvent(const char* handler, ListenerGetter<Listener> getter, Call call) {
    // Unlike `queued`, nothing is copied or postponed: the listener runs before this handler
    // returns, and the references it receives are good only for the length of that call.
    return [handler, getter, call](const std::string& payload) {
        logLine(handler, payload);
        std::optional<Record> record;
        // The second test is for an empty payload, which reads successfully but yields no record;
        // without it `*record` below would dereference an empty optional.
        if (!readRecord<Record>(handler, payload, record) || !record) return;
        // The local shared_ptr keeps the listener alive through the call, even if the listener
        // installs a replacement for itself while it handles the event.
        const std::shared_ptr<Listener> listener = (PerlixSDKAd::bridgeAdapter().*getter)();
        if (listener) call(*listener, *record);
    };
}

// Splits the record into the two arguments that most ad operations take. Listener is deduced from
// both `getter` and `op`, so pairing the getter of one ad kind with an operation of another does
// not compile.
template <class Listener>
Handler withCallbackInfo(const char* handler, ListenerGetter<Listener> getter,
                         void (Listener::*op)(const SdkText&, const CallbackInfo&)) {
    return adEvent<SimpleAdCallbackInfo>(handler, getter, [op](Listener& l, const SimpleAdCallbackInfo& r) {
        (l.*op)(r.unitId, r.callbackInfo);
    });
}

// Same scheme for failures, for operations that take the code as an int32_t. An operation whose
// code is a text does not fit this signature and needs its own adEvent call.
template <class Listener>
Handler withFailure(const char* handler, ListenerGetter<Listener> getter,
                    void (Listener::*op)(const SdkText&, int32_t, const SdkText&)) {
    return adEvent<PerlixAdFailedInfo>(handler, getter, [op](Listener& l, const PerlixAdFailedInfo& r) {
        (l.*op)(r.unitId, r.errorCode, r.errorMsg);
    });
}

// The payload is neither read nor logged, so the listener is called whatever the message carries.
Handler webAdWithoutPayload(const char* handler, void (PerlixSDKWebAdListener::*op)()) {
    return [handler, op](const std::string&) {
        engine::Log::info(std::string(C::kLogPrefix) + handler);
        const auto listener = PerlixSDKAd::bridgeAdapter().getPerlixSDKWebAdListener();
        if (listener) ((*listener).*op)();
    };
}

// The text goes to the listener exactly as received, with no JSON reading, so nothing in its
// content can cause the event to be dropped.
Handler webAdWithText(const char* handler, void (PerlixSDKWebAdListener::*op)(const std::string&)) {
    return [handler, op](const std::string& payload) {
        logLine(handler, payload);
        const auto listener = PerlixSDKAd::bridgeAdapter().getPerlixSDKWebAdListener();
        if (listener) ((*listener).*op)(payload);
    };
}

}  // namespace

// The handlers are declared here rather than in a later life-cycle step, so the receiver knows all
// its messages as soon as it exists. The order of the four calls does not matter, because each
// name is declared once. A new message needs both an entry in kAll and a handle() call in one of
// these groups; the static_assert beside kAll counts the names only, not the calls.
PerlixSDKCallback::PerlixSDKCallback() {
    instance_ = this;
    declareQueuedHandlers();
    declareAccountHandlers();
    declareAdHandlers();
    declareOtherHandlers();
}

// Messages whose payload is a plain record for the front use toFront; the app jump, the
// attribution and the share confirmation need their own work and go through `queued` directly.
void PerlixSDKCallback::declareQueuedHandlers() {
    handle(M::sdkInitSuccess, toFront<InitSuccessResult>(M::sdkInitSuccess, true, &PerlixSDK::initSuccess));
    handle(M::onAppJumpCallback, queued(M::onAppJumpCallback, true, appJump));
    handle(M::onShowPrivacyOptionsForm,
           toFront<State>(M::onShowPrivacyOptionsForm, true, &PerlixSDK::onPrivacyOptionsFormResult));
    handle(M::setAttributionInfo, queued(M::setAttributionInfo, true, attribution));
    // The share confirmation carries nothing the game reads: its payload is ignored.
    handle(M::shareFacebookAsyncSuccess, queued(M::shareFacebookAsyncSuccess, false, [](const std::string&) {
               PerlixSDK* front = PerlixSDK::instance().get();
               if (!front) return logDropped(M::shareFacebookAsyncSuccess, "no SDK front");
               front->shareFacebookAsyncSuccess();
           }));
    handle(M::shareFacebookAsyncFail, toFront<State>(M::shareFacebookAsyncFail, false, &PerlixSDK::shareFacebookAsyncFail));
}

void PerlixSDKCallback::declareAccountHandlers() {
    using F = PerlixSDKUserPayment;
    // Registers both outcomes of one request against the same slot pair. `slots` is auto because
    // the member pointer's type changes with the record type of each request. The two names are
    // both plain character pointers, so swapping them would compile and send successes to the
    // failure reader: keep success first.
    const auto account = [this](const char* success, const char* fail, auto slots) {
        handle(success, accountSuccess(success, slots));
        handle(fail, accountFailure(fail, slots));
    };
    account(M::autoLoginSuccess, M::autoLoginFail, &F::autoLogin);
    account(M::checkLoginSuccess, M::checkLoginFail, &F::checkLogin);
    account(M::loginWithTypeAsyncSuccess, M::loginWithTypeAsyncFail, &F::loginWithType);
    account(M::bindWithTypeAsyncSuccess, M::bindWithTypeAsyncFail, &F::bindWithType);
    account(M::unbindWithTypeAsyncSuccess, M::unbindWithTypeAsyncFail, &F::unbindWithType);
    account(M::getUserInfoAsyncSuccess, M::getUserInfoAsyncFail, &F::getUserInfo);
    account(M::getBindTransferCodeSuccess, M::getBindTransferCodeFail, &F::getBindTransferCode);
    account(M::generateTransferCodeSuccess, M::generateTransferCodeFail, &F::generateTransferCode);
    account(M::bindTransferCodeSuccess, M::bindTransferCodeFail, &F::bindTransferCode);
    account(M::bindTransferCodeAndReLoginSuccess, M::bindTransferCodeAndReLoginFail, &F::bindTransferCodeAndReLogin);
    account(M::onSignOutSuccess, M::onSignOutFailed, &F::signOut);
}

void PerlixSDKCallback::declareAdHandlers() {
    using B = BridgeAdapterInterface;
    // The name serves both as the key in the table and as the label in the log, so passing it once
    // keeps the two equal. The getter and operation are auto because their types differ for each
    // listener class.
    const auto info = [this](const char* name, auto getter, auto op) { handle(name, withCallbackInfo(name, getter, op)); };
    const auto failure = [this](const char* name, auto getter, auto op) { handle(name, withFailure(name, getter, op)); };

    using AppOpen = PerlixSDKAppOpenAdListener;
    // The compiler checks that getter and operation belong to the same listener, but not that the
    // message name fits the operation: show and close, for instance, have the same signature.
    // Check each name against its operation when editing these lists.
    info(M::onAppOpenAdLoaded, &B::GetPerlixSDKAppOpenAdListener, &AppOpen::onAppOpenAdLoaded);
    info(M::onAppOpenAdShow, &B::GetPerlixSDKAppOpenAdListener, &AppOpen::onAppOpenAdShow);
    info(M::onAppOpenAdClose, &B::GetPerlixSDKAppOpenAdListener, &AppOpen::onAppOpenAdClose);
    info(M::onAppOpenAdClick, &B::GetPerlixSDKAppOpenAdListener, &AppOpen::onAppOpenAdClick);
    // The time-out carries callback info, but the listener is told the unit only.
    handle(M::onAppOpenAdTimeout,
           adEvent<SimpleAdCallbackInfo>(M::onAppOpenAdTimeout, &B::GetPerlixSDKAppOpenAdListener,
                                         [](AppOpen& l, const SimpleAdCallbackInfo& r) { l.onAppOpenAdTimeout(r.unitId); }));
    failure(M::onAppOpenAdLoadFailed, &B::GetPerlixSDKAppOpenAdListener, &AppOpen::onAppOpenAdLoadFailed);
    // The app-open listener has no play-failure operation.
    handle(M::onAppOpenAdPlayFail, [](const std::string& payload) { logLine(M::onAppOpenAdPlayFail, payload); });

    using Banner = PerlixSDKBannerAdListener;
    info(M::onAdLoaded, &B::GetPerlixSDKBannerAdListener, &Banner::onAdLoaded);
    info(M::onAdImpress, &B::GetPerlixSDKBannerAdListener, &Banner::onAdImpress);
    info(M::onAdClick, &B::GetPerlixSDKBannerAdListener, &Banner::onAdClick);
    failure(M::onAdLoadFailed, &B::GetPerlixSDKBannerAdListener, &Banner::onAdLoadFailed);

    using Interstitial = PerlixSDKInterstitialAdListener;
    info(M::onInterstitialAdLoaded, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdLoaded);
    info(M::onInterstitialAdShow, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdShow);
    info(M::onInterstitialAdClose, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdClose);
    info(M::onInterstitialAdClick, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdClick);
    failure(M::onInterstitialAdLoadFailed, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdLoadFailed);
    failure(M::onInterstitialAdPlayFail, &B::GetPerlixSDKInterstitialAdListener, &Interstitial::onInterstitialAdPlayFail);

    using Rewarded = PerlixSDKRewardedVideoListener;
    info(M::onRewardedVideoAdLoaded, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onRewardedVideoAdLoaded);
    info(M::onRewardedVideoAdPlayStart, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onRewardedVideoAdPlayStart);
    info(M::onRewardedVideoAdPlayClosed, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onRewardedVideoAdPlayClosed);
    info(M::onRewardedVideoAdPlayClicked, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onRewardedVideoAdPlayClicked);
    info(M::onReward, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onReward);
    failure(M::onRewardedVideoAdLoadFailed, &B::GetPerlixSDKRewardedVideoListener, &Rewarded::onRewardedVideoAdLoadFailed);
    // The one failure whose code is a text.
    handle(M::onRewardedVideoAdPlayFail,
           adEvent<SimpleAdCallbackFailInfo>(M::onRewardedVideoAdPlayFail, &B::GetPerlixSDKRewardedVideoListener,
                                             [](Rewarded& l, const SimpleAdCallbackFailInfo& r) {
                                                 // Passes the code on as the text it arrived as;
                                                 // SimpleAdCallbackFailInfo is read here in place of
                                                 // PerlixAdFailedInfo for that reason.
                                                 l.onRewardedVideoAdPlayFail(r.unitId, r.code, r.message);
                                             }));

    using Web = PerlixSDKWebAdListener;
    // The first three web events tell the listener only that they happened; the three after them
    // hand over their raw text.
    handle(M::onWebAdLoaded, webAdWithoutPayload(M::onWebAdLoaded, &Web::onWebAdLoaded));
    handle(M::onWebAdClose, webAdWithoutPayload(M::onWebAdClose, &Web::onWebAdClose));
    handle(M::onWebAdPlayStart, webAdWithoutPayload(M::onWebAdPlayStart, &Web::onWebAdPlayStart));
    handle(M::onWebAdLoadFailed, webAdWithText(M::onWebAdLoadFailed, &Web::onWebAdLoadFailed));
    handle(M::onWebAdPlayFailed, webAdWithText(M::onWebAdPlayFailed, &Web::onWebAdPlayFailed));
    handle(M::onWebAdReward, webAdWithText(M::onWebAdReward, &Web::onWebAdReward));

    // The listener here is a plain callable, not a listener object, and receives the raw text,
    // even an empty one. It is held in a local, so replacing the registered one during the call
    // does not disturb the call in progress.
    handle(M::onAdActive, [](const std::string& payload) {
        engine::Log::info(std::string(C::kLogPrefix) + M::onAdActive + ": the advertising is active (" + payload + ")");
        const BridgeAdapterInterface::AdvertisingActiveListener listener =
            PerlixSDKAd::bridgeAdapter().getAdvertisingActiveListener();
        if (listener) listener(payload);
    });
}

void PerlixSDKCallback::declareOtherHandlers() {
    // Handled at once: the front's remote-configuration waiters run inside the delivery.
    handle(M::onlineConfigComplete, [](const std::string& payload) {
        logLine(M::onlineConfigComplete, payload);
        // Tested before reading, because an empty payload would otherwise read successfully as no
        // record. Leaving here means that fetchComplete is not called and the waiters go on
        // waiting.
        if (payload.empty()) return logDropped(M::onlineConfigComplete, "no record; the stored answer is kept");
        std::optional<OnlineConfigResult> result;
        if (!readRecord<OnlineConfigResult>(M::onlineConfigComplete, payload, result) || !result) return;
        PerlixSDK* front = PerlixSDK::instance().get();
        if (!front) return logDropped(M::onlineConfigComplete, "no SDK front");
        // fetchComplete takes a record, not an optional, which is why both ways of having none
        // return above. A configuration that reads but reports a failure is still handed over.
        front->fetchComplete(*result);
    });
}
