// Feeds SDK messages, with handler names and payloads made of the fuzzer's bytes, through the
// callback receiver and the main-thread dispatcher, one engine frame per message.
//
// Every front delegate, account delegate and ad listener checks what it is given against the
// payload of the message being delivered: the record must be exactly the payload's members over the
// record's defaults (never a record read in part), it must come from the handler it belongs to, and
// at most once per message. The stored attribution text must always read as a record and fit the
// size a later run reads. Any failed check, and any exception that reaches the engine, stops the run.
//
// Input: messages one after another, each
//   [selector] [name bytes, when the selector is 240 or more: selector - 239 of them]
//   [payload length, 2 bytes little-endian] [payload]
// A selector below 240 names handler (selector % 60) of the SDK's sixty.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/AccountDelegates.h"
#include "PerlixSDK/base/AttributionHelper.h"
#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/CallbackInfo.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Core.h"
#include "engine/native/Native.h"

namespace {

namespace C = PerlixSDKConstants;
namespace Msg = PerlixSDKMessage;
using json = nlohmann::ordered_json;

// deliver() replaces this whole object before it sends a message, so the call counts start empty
// for each one. It is global state because the delegates and the listener get no other word of
// which message they are answering.
struct Current {
    std::string handler;
    std::string payload;
    std::map<std::string, int> calls;  // per delegate, in this message
};
Current g_current;
std::string g_lastException;  // what the engine logged last as an exception

// Ends the process at once, so a failed check can't be swallowed by a catch further up. Being
// noreturn also lets payloadJson() end in its catch block without a return value.
[[noreturn]] void fail(const std::string& what) {
    // The payload prints only up to its first NUL byte, so compare the printed text with the byte
    // count. The last exception is not cleared between messages and may come from an earlier one.
    std::fprintf(stderr, "sdk callback fuzz: %s\n  handler: %s\n  payload (%zu bytes): %s\n  last exception: %s\n",
                 what.c_str(), g_current.handler.c_str(), g_current.payload.size(), g_current.payload.c_str(),
                 g_lastException.c_str());
    std::abort();
}

// Called by every delegate: it belongs to `handler`, and runs once per message.
void called(const char* delegate, std::initializer_list<const char*> handlers) {
    bool mine = false;
    // The list holds the message names this delegate may answer. The delegate's own name can
    // differ from them, as "initSuccess" does, and serves only for counting and for the report.
    for (const char* h : handlers) mine = mine || g_current.handler == h;
    if (!mine) fail(std::string(delegate) + " was called for another handler");
    // The map makes a missing entry as 0, so a first call counts 1 and passes, and a second counts
    // 2 and fails.
    if (++g_current.calls[delegate] > 1) fail(std::string(delegate) + " was called twice for one message");
}

// The payload as JSON, strictly: a text that holds a NUL byte is not JSON (the JSON reader alone
// would stop at the NUL and read what comes before it).
json payloadJson(const char* what) {
    if (g_current.payload.find('\0') != std::string::npos) fail(std::string(what) + " came from a payload with a NUL byte");
    try {
        // An empty payload throws here as well, so a delegate that may run on one has to deal with
        // it before asking for the JSON.
        return json::parse(g_current.payload);
    } catch (const std::exception&) {
        fail(std::string(what) + " came from a payload that is not JSON");
    }
}

// Lets expectedRecord() tell a list field from a plain one at compile time, since a list has to be
// rebuilt element by element when its elements are records.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The JSON of the record that `source` should read as: its members over T's defaults.
template <class T>
json expectedRecord(const json& source) {
    // Starting from the defaults also fixes the member order, which matters because ordered_json
    // compares objects in order. With defaults {a:0, b:1}, the payload {"b":5, "c":7} gives {a:0,
    // b:5}: b is overwritten in its place, and c is dropped because T has no such field.
    json out = sdkjson::toJson(T{});
    // The probe only supplies the field types to the visitor; its values are not read.
    T probe{};
    auto visit = [&](const char* name, auto& field) {
        using F = std::decay_t<decltype(field)>;
        const auto it = source.find(name);
        // A member missing from the payload keeps its default. The same happens throughout a
        // nested record whose source is null or not an object, because find() on such a value
        // returns end().
        if (it == source.end()) return;
        if constexpr (sdkjson::SdkRecord<F>) {
            out[name] = expectedRecord<F>(*it);
        } else if constexpr (IsVector<F>::value) {
            json items = json::array();
            // Each element starts from the defaults of its own type, so elements may lack
            // different members. A null iterates as empty and gives an empty array.
            for (const auto& e : *it) items.push_back(expectedRecord<typename F::value_type>(e));
            out[name] = items;
        } else {
            // The payload's value is taken over with its JSON type, so a conversion during reading
            // shows up as a difference: the text "5" read into a number would come back as 5 and
            // not match.
            out[name] = *it;
        }
    };
    T::fields(probe, visit);
    return out;
}

// Compares in JSON form, so one routine serves all the record types: the record is written back
// with toJson() and must equal what expectedRecord() derives from the payload on its own.
template <class T>
void checkRecord(const T& record) {
    const json source = payloadJson(T::typeName);
    if (!source.is_object()) fail(std::string("a ") + T::typeName + " came from a payload that is not an object");
    const json expected = expectedRecord<T>(source);
    const json got = sdkjson::toJson(record);
    if (got != expected) fail(std::string("a ") + T::typeName + " differs from its payload: " + sdkjson::dump(got));
}

template <class T>
void checkOptional(const std::optional<T>& record) {
    if (!record) {
        // No record is right only for an empty payload, and a record from an empty payload fails
        // in payloadJson(). The payload text null passes neither way, so a delegate must not run
        // for it at all.
        if (!g_current.payload.empty()) fail(std::string("no ") + T::typeName + " from a payload that is not empty");
        return;
    }
    checkRecord(*record);
}

// ---- the ad listeners ---------------------------------------------------------------------------

void checkInfo(const char* op, const SdkText& unitId, const CallbackInfo& info) {
    called(op, {op});
    // The listener is handed the unit and the info apart. They are joined again into the record
    // the message carried, so that one comparison covers both.
    checkRecord(SimpleAdCallbackInfo{unitId, info});
}

void checkFailed(const char* op, const SdkText& unitId, int32_t code, const SdkText& msg) {
    called(op, {op});
    checkRecord(PerlixAdFailedInfo{unitId, code, msg});
}

void checkText(const char* op, const std::string& text) {
    called(op, {op});
    // These handlers pass raw text, so no JSON is asked for. std::string compares by length and
    // content, so an empty payload or one with NUL bytes must arrive whole too.
    if (text != g_current.payload) fail(std::string(op) + " was not given the payload unchanged");
}

// One object implements all five listener interfaces, so it can be registered for each kind of ad.
// Every override names the message it belongs to, which is how a message routed to the wrong
// callback is noticed.
class CheckingListener : public PerlixSDKAppOpenAdListener,
                         public PerlixSDKBannerAdListener,
                         public PerlixSDKInterstitialAdListener,
                         public PerlixSDKRewardedVideoListener,
                         public PerlixSDKWebAdListener {
public:
    void onAppOpenAdTimeout(const SdkText& unitId) override {
        called(Msg::onAppOpenAdTimeout, {Msg::onAppOpenAdTimeout});
        // Only unitId is filled in, and only unitId is compared below. If the payload has no
        // unitId, both sides hold the record's default and agree.
        SimpleAdCallbackInfo expected;
        expected.unitId = unitId;
        // Only the unit is passed on; the rest of the payload must still have read.
        const json source = payloadJson("a time-out");
        if (!source.is_object()) fail("a time-out from a payload that is not an object");
        if (sdkjson::toJson(expected)["unitId"] != expectedRecord<SimpleAdCallbackInfo>(source)["unitId"])
            fail("the time-out's unit differs from its payload");
    }
    void onAppOpenAdShow(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAppOpenAdShow, u, c); }
    void onAppOpenAdClose(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAppOpenAdClose, u, c); }
    void onAppOpenAdClick(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAppOpenAdClick, u, c); }
    void onAppOpenAdLoaded(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAppOpenAdLoaded, u, c); }
    void onAppOpenAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override {
        checkFailed(Msg::onAppOpenAdLoadFailed, u, e, m);
    }

    void onAdImpress(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAdImpress, u, c); }
    void onAdClick(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAdClick, u, c); }
    void onAdLoaded(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onAdLoaded, u, c); }
    void onAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override { checkFailed(Msg::onAdLoadFailed, u, e, m); }

    void onInterstitialAdShow(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onInterstitialAdShow, u, c); }
    void onInterstitialAdClose(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onInterstitialAdClose, u, c); }
    void onInterstitialAdClick(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onInterstitialAdClick, u, c); }
    void onInterstitialAdLoaded(const SdkText& u, const CallbackInfo& c) override {
        checkInfo(Msg::onInterstitialAdLoaded, u, c);
    }
    void onInterstitialAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override {
        checkFailed(Msg::onInterstitialAdLoadFailed, u, e, m);
    }
    void onInterstitialAdPlayFail(const SdkText& u, int32_t e, const SdkText& m) override {
        checkFailed(Msg::onInterstitialAdPlayFail, u, e, m);
    }

    void onRewardedVideoAdPlayStart(const SdkText& u, const CallbackInfo& c) override {
        checkInfo(Msg::onRewardedVideoAdPlayStart, u, c);
    }
    void onRewardedVideoAdPlayFail(const SdkText& u, const SdkText& code, const SdkText& m) override {
        called(Msg::onRewardedVideoAdPlayFail, {Msg::onRewardedVideoAdPlayFail});
        // The code arrives here as text and not as a number, so this needs its own record type;
        // the one in checkFailed() has an integer code.
        checkRecord(SimpleAdCallbackFailInfo{u, code, m});
    }
    void onRewardedVideoAdPlayClosed(const SdkText& u, const CallbackInfo& c) override {
        checkInfo(Msg::onRewardedVideoAdPlayClosed, u, c);
    }
    void onRewardedVideoAdPlayClicked(const SdkText& u, const CallbackInfo& c) override {
        checkInfo(Msg::onRewardedVideoAdPlayClicked, u, c);
    }
    void onRewardedVideoAdLoaded(const SdkText& u, const CallbackInfo& c) override {
        checkInfo(Msg::onRewardedVideoAdLoaded, u, c);
    }
    void onRewardedVideoAdLoadFailed(const SdkText& u, int32_t e, const SdkText& m) override {
        checkFailed(Msg::onRewardedVideoAdLoadFailed, u, e, m);
    }
    void onReward(const SdkText& u, const CallbackInfo& c) override { checkInfo(Msg::onReward, u, c); }

    // With no arguments to compare, only the handler and the number of calls can be checked.
    void onWebAdLoaded() override { called(Msg::onWebAdLoaded, {Msg::onWebAdLoaded}); }
    void onWebAdLoadFailed(const std::string& m) override { checkText(Msg::onWebAdLoadFailed, m); }
    void onWebAdClose() override { called(Msg::onWebAdClose, {Msg::onWebAdClose}); }
    void onWebAdPlayStart() override { called(Msg::onWebAdPlayStart, {Msg::onWebAdPlayStart}); }
    void onWebAdPlayFailed(const std::string& m) override { checkText(Msg::onWebAdPlayFailed, m); }
    void onWebAdReward(const std::string& m) override { checkText(Msg::onWebAdReward, m); }
};

// ---- the account facade's delegates ---------------------------------------------------------------

template <class Record>
void watch(AccountDelegates<Record>& slots, const char* success, const char* failure) {
    // The lambda keeps the message name as a pointer and not as a copy, so the name must outlive
    // the slot. Pass constants here, not temporary strings.
    slots.success = [success](const std::optional<Record>& r) {
        called(success, {success});
        checkOptional(r);
    };
    // Whatever record the success side carries, the failure side is checked as a State.
    slots.fail = [failure](const std::optional<State>& s) {
        called(failure, {failure});
        checkOptional(s);
    };
}

// Pairs each slot with its two messages; the record type is deduced from the slot. An account slot
// added to the facade needs a line here, or its calls go unchecked.
void watchAccounts() {
    auto& f = PerlixSDKUserPayment::instance();
    watch(f.autoLogin, Msg::autoLoginSuccess, Msg::autoLoginFail);
    watch(f.checkLogin, Msg::checkLoginSuccess, Msg::checkLoginFail);
    watch(f.loginWithType, Msg::loginWithTypeAsyncSuccess, Msg::loginWithTypeAsyncFail);
    watch(f.bindWithType, Msg::bindWithTypeAsyncSuccess, Msg::bindWithTypeAsyncFail);
    watch(f.unbindWithType, Msg::unbindWithTypeAsyncSuccess, Msg::unbindWithTypeAsyncFail);
    watch(f.getUserInfo, Msg::getUserInfoAsyncSuccess, Msg::getUserInfoAsyncFail);
    watch(f.getBindTransferCode, Msg::getBindTransferCodeSuccess, Msg::getBindTransferCodeFail);
    watch(f.generateTransferCode, Msg::generateTransferCodeSuccess, Msg::generateTransferCodeFail);
    watch(f.bindTransferCode, Msg::bindTransferCodeSuccess, Msg::bindTransferCodeFail);
    watch(f.bindTransferCodeAndReLogin, Msg::bindTransferCodeAndReLoginSuccess, Msg::bindTransferCodeAndReLoginFail);
    watch(f.signOut, Msg::onSignOutSuccess, Msg::onSignOutFailed);
}

// ---- the front's delegates ------------------------------------------------------------------------

void watchFront(PerlixSDK& front) {
    front.setInitSuccessDelegate([](const std::optional<InitSuccessResult>& r) {
        called("initSuccess", {Msg::sdkInitSuccess});
        checkOptional(r);
    });
    // This delegate takes a plain record and not an optional one, so unlike the one above it must
    // not run for an empty payload: checkRecord() would fail to parse it.
    front.getRemoteConfigAsync([](const OnlineConfigResult& r) {
        called("remoteConfig", {Msg::onlineConfigComplete});
        checkRecord(r);
    });
    front.setAppJumpDelegate([](const SdkAnyMap& data) {
        called("appJump", {Msg::onAppJumpCallback});
        // Stays null for an empty payload. A payload that is JSON but not an object, such as
        // [1,2], must also arrive as null, while one that is not JSON must not arrive at all.
        json source;
        if (!g_current.payload.empty()) source = payloadJson("the app jump's data");
        if (data != (source.is_object() ? source : json())) fail("the app jump's data differs from its payload");
    });
    front.ShowPrivacyOptionsForm([](const std::optional<State>& s) {
        called("privacyForm", {Msg::onShowPrivacyOptionsForm});
        checkOptional(s);
    });
    front.shareFacebook(std::string("https://example.com"), std::nullopt,
                        [](const std::string& confirmation) {
                            called("shareSuccess", {Msg::shareFacebookAsyncSuccess});
                            // The text given on success is a fixed confirmation and not the
                            // payload, so it is compared with the constant, and any payload is
                            // accepted here.
                            if (confirmation != C::Front::kShareConfirmation) fail("the share confirmation changed");
                        },
                        [](const std::optional<State>& s) {
                            called("shareFail", {Msg::shareFacebookAsyncFail});
                            checkOptional(s);
                        });
    front.SetAttributionInfoListener([](const std::optional<AttributionInfo>& info) {
        called("attribution", {Msg::setAttributionInfo});
        checkOptional(info);
    });
    PerlixSDKAd::bridgeAdapter().SetAdvertisingActiveListenter([](const std::string& text) { checkText(Msg::onAdActive, text); });
}

// The native side of this run: it takes the front's calls and answers nothing by itself.
void registerNativeSide() {
    engine::native::FakeClass host(C::kHostClass);
    host.staticField(C::kHostField, engine::native::NativeObject::make(C::kHostClass));
    // The fake class is moved into the registry, so its fields and methods have to be set before
    // this call; the same holds for the bridge below.
    engine::native::NativeRegistry::registerClass(std::move(host));
    engine::native::FakeClass bridge(C::kBridgeClass);
    for (const char* method : {C::Method::initHost, C::Method::initWithConfig, C::Method::showPrivacyOptionsForm,
                               C::Method::shareFacebookAsync, C::Method::setWebAdListener, C::Method::onPause,
                               C::Method::onResume})
        bridge.action(method, [](const engine::native::Args&) {});
    engine::native::NativeRegistry::registerClass(std::move(bridge));
}

// Global because the exit handler in boot() is a plain function pointer and can capture nothing.
std::filesystem::path g_dataDir;

// Runs once for the whole process. The engine, the delegates and the stored preferences then live
// on from input to input, so what one message stores is still there for the next.
void boot() {
    g_dataDir = std::filesystem::temp_directory_path() / ("vessim-fuzz-sdk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_dataDir);
    std::atexit([] {
        // The error code overload keeps a failed removal from throwing during exit. After an abort
        // the handler does not run, so the directory stays behind.
        std::error_code ec;
        std::filesystem::remove_all(g_dataDir, ec);
    });
    const auto& dataDir = g_dataDir;
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.headless = true;
    config.fixedStep = true;
    config.seed = 1;
    engine::Log::setQuietNotices(true);
    engine::Log::setSink([](engine::LogLevel level, std::string_view line) {
        // The line is a view, so its text is copied into the string to outlast this call.
        if (level == engine::LogLevel::Exception) g_lastException = line;
    });
    engine::Engine::boot(config);
    registerNativeSide();

    PerlixSDK::build(std::string(R"({"appId":"fuzz"})"));
    engine::Engine::tick();  // the front starts: receiver attached, SDK asked to start
    PerlixSDK* front = PerlixSDK::instance().get();
    if (!front) fail("no SDK front");
    // The delegates can be set only now, because the front exists only after the tick above.
    watchFront(*front);
    watchAccounts();
    auto listener = std::make_shared<CheckingListener>();
    BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
    ads.SetPerlixSDKAppOpenAdListener(listener);
    ads.SetPerlixSDKBannerAdListener(listener);
    ads.SetPerlixSDKInterstitialAdListener(listener);
    ads.SetPerlixSDKRewardedVideoListener(listener);
    ads.SetperlixSDKWebAdListener(listener);
    // g_current is still empty in this frame, so a watched delegate that ran now would fail as
    // called for another handler.
    engine::Engine::tick();
}

void deliver(std::string handler, std::string payload) {
    // Has to come before the send: both strings are copied here and then moved away below, and the
    // delegates read g_current during the tick.
    g_current = Current{handler, payload, {}};
    // The engine's count is not reset between messages, so only a change across this one message
    // is held against it.
    const int exceptionsBefore = engine::Log::exceptionCount();
    engine::native::sendMessage(C::kCallbackObjectName, std::move(handler), std::move(payload));
    // Delivered at the frame's start; the queued work runs in the dispatcher's update of this frame.
    engine::Engine::tick();
    // Work left in the queue would run during the next message and be checked against the wrong
    // handler and payload.
    if (engine::MainThread::pending() != 0) fail("work was left over after the dispatcher's update");
    if (engine::Log::exceptionCount() != exceptionsBefore) fail("an exception reached the engine");
    // Whatever was stored must read as a record in every later run, and fit the size a run reads.
    if (engine::Prefs::hasKey(C::kAttributionPrefKey)) {
        const std::string stored = engine::Prefs::getString(C::kAttributionPrefKey);
        if (stored.size() > AttributionHelper::MAX_STORED_TEXT) fail("an attribution text past its size was stored");
        try {
            // Two different faults are told apart: a text that reads as no record returns empty,
            // and a text that can't be read throws.
            if (!readSdkRecord<AttributionInfo>(stored)) fail("an empty attribution text was stored");
        } catch (const SdkRecordError&) {
            fail("an attribution text that does not read was stored");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    boot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes F1 61 62 03 00 7B 7D, for example, make one message. 241 asks for two name bytes,
    // giving "ab"; the length says 3, but only two bytes remain, so the payload is "{}".
    size_t at = 0;
    constexpr size_t kNamed = 240;
    // Taken from the table itself. With sixty entries, the selectors 5, 65, 125 and 185 all name
    // the same handler. A change in the table's size or order gives saved inputs another meaning.
    constexpr size_t kHandlers = sizeof(Msg::kAll) / sizeof(Msg::kAll[0]);
    // At most eight messages are taken from one input, which bounds the frames it costs; bytes
    // after the eighth are ignored.
    for (int messages = 0; messages < 8 && at < size; ++messages) {
        const size_t selector = data[at++];
        std::string handler;
        if (selector < kNamed) {
            handler = Msg::kAll[selector % kHandlers];
        } else {
            // 240 asks for 1 byte and 255 for 16, cut to what is left. With nothing left the name
            // is empty, and the message is still delivered.
            const size_t length = std::min(selector - kNamed + 1, size - at);
            handler.assign(reinterpret_cast<const char*>(data + at), length);
            at += length;
        }
        size_t length = 0;
        if (at < size) length = data[at++];
        // The low byte comes first: 2C 01 gives 44 + 256 = 300. If the input ends after the low
        // byte, the high one counts as 0 and the payload comes out empty.
        if (at < size) length |= static_cast<size_t>(data[at++]) << 8;
        // The offset never passes size, so this subtraction can't wrap, and a length larger than
        // the rest simply takes the rest.
        length = std::min(length, size - at);
        std::string payload(reinterpret_cast<const char*>(data + at), length);
        at += length;
        deliver(std::move(handler), std::move(payload));
    }
    return 0;
}
