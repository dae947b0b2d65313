// The stand-in's start-up, analytics, device information, consent through the bridge, sharing and
// the web page.
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/PerlixSDK/PerlixSDKConstants.h"
#include "native/perlix/StandInState.h"

namespace vessim::native::detail {
namespace {

namespace C = PerlixSDKConstants;
namespace Msg = PerlixSDKMessage;
namespace M = PerlixSDKConstants::Method;
using engine::native::FakeClass;
using engine::native::NativeError;

// An analytics method's argument: a JSON object as text, as the game's bridge writes it.
json jsonObjectArg(const Args& args, size_t i, const char* method) {
    // Returns a parsed object or throws a NativeError naming the method. Valid JSON of another
    // kind, such as [1] or 5, is refused like malformed text.
    const auto text = textArg(args, i, method);
    if (!text) throw NativeError(std::string(method) + ": the event is null");
    // Parsing without exceptions lets the next line report bad text as a NativeError instead of a
    // JSON library exception.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw NativeError(std::string(method) + ": the event is not a JSON object");
    return j;
}

// Only the shape is checked and nothing is kept. Both keys must be present, but the parameters may
// be null, so an event without parameters passes while one that leaves the key out does not.
void eventMessageArg(const Args& args, const char* method) {
    const json j = jsonObjectArg(args, 0, method);
    if (!j.contains(C::kEventNameKey) || !j.contains(C::kEventParamsKey))
        throw NativeError(std::string(method) + ": the event message lacks its name or parameters");
    // On a const object, operator[] needs an existing key, so the contains test above must stay
    // ahead of this line.
    const json& params = j[C::kEventParamsKey];
    if (!params.is_null() && !params.is_object())
        throw NativeError(std::string(method) + ": the parameters are neither an object nor null");
}

// Reads the profile, decides every answer under one lock, then sends the answers with the lock
// released. A refused configuration still gets an init answer, but no remote config, no
// attribution and no start of the ads.
void initWithConfig(const Args& args) {
    const auto text = textArg(args, 0, M::initWithConfig);
    std::vector<std::string> problems;
    const auto profile = DesktopProfile::parse(text, problems);
    for (const auto& p : problems) engine::Log::warning("perlix stand-in: the desktop profile's " + p);

    std::optional<std::string> initPayload, remotePayload, attributionPayload;
    bool startAdsNow = false;
    {
        Lock lock(S().mutex);
        Scripts& s = S().scripts;
        Run& run = S().run;
        if (profile) {
            // Only the first accepted configuration starts the ads. A later one replaces the
            // profile and is answered again, but startAdsNow stays false. A refused one changes
            // neither the profile nor the inited flag.
            startAdsNow = !run.inited;
            run.inited = true;
            run.profile = *profile;
        }
        // A scripted payload wins over both built answers, so a test can report failure for a good
        // profile; run.inited is set all the same.
        if (s.initPayload) initPayload = *s.initPayload;
        else if (profile) initPayload = dump(json{{"isSuccess", true}, {"msg", "the desktop SDK is ready"}});
        else initPayload = dump(json{{"isSuccess", false}, {"msg", "the configuration is not a JSON object"}});
        if (profile) {
            if (s.remoteConfigPayload) {
                remotePayload = *s.remoteConfigPayload;
            } else {
                // Starting from an array makes an empty list dump as [] where a default json value
                // would give null. One pair ("a", "1") gives [{"key":"a","value":"1"}].
                json data = json::array();
                for (const auto& [k, v] : profile->remoteConfig) data.push_back(json{{"key", k}, {"value", v}});
                remotePayload = dump(json{{"isSuccess", true}, {"data", data}});
            }
            if (s.attributionPayload) attributionPayload = *s.attributionPayload;
            else if (profile->attribution) attributionPayload = dump(*profile->attribution);
        }
    }
    note(profile ? "started with the desktop profile" : "refused a configuration that is not a JSON object");
    // The order is init result, remote config, attribution, then the ads, so whatever startAds()
    // sends comes after the init answer.
    if (initPayload) send(Msg::sdkInitSuccess, *initPayload);
    if (remotePayload) send(Msg::onlineConfigComplete, *remotePayload);
    if (attributionPayload) send(Msg::setAttributionInfo, *attributionPayload);
    if (startAdsNow) startAds();
}

// The fields are fixed except uid, which is the scripted session's account id as text, or an empty
// text while there is no session.
std::string staticInfo() {
    std::string uid;
    {
        Lock lock(S().mutex);
        if (S().scripts.session) uid = std::to_string(S().scripts.session->accountId);
    }
    return dump(json{{"gameName", "Vessim"},
                     {"pn", "vessim.desktop"},
                     {"appVersion", "1.0"},
                     {"deviceid", "desktop-device"},
                     {"platform", "desktop"},
                     {"idfa", ""},
                     {"uid", uid},
                     {"sessionId", "desktop-session"},
                     {"idfv", ""},
                     {"android_id", ""},
                     {"band", "desktop"},
                     {"model", "desktop"},
                     {"deviceName", "desktop"},
                     {"systemVersion", "linux"},
                     {"network", "wifi"},
                     {"isVpn", 0},
                     {"isProxy", 0}});
}

// Finding and erasing happen under one lock, so a failure queued by failNextAnswer() is used up by
// a single call. The pair is copied first because erase destroys the map's own.
std::optional<std::pair<int32_t, std::string>> takeFailNext(const char* method) {
    Lock lock(S().mutex);
    auto& fails = S().scripts.failNext;
    const auto it = fails.find(method);
    if (it == fails.end()) return std::nullopt;
    auto f = it->second;
    fails.erase(it);
    return f;
}

}  // namespace

// Adds this group of methods to the bridge class. Each goes through scripted(), so a scripted
// throw or reply takes the place of the body, and its argument checks then do not run.
void addOtherMethods(FakeClass& cls) {
    const std::string c = C::kBridgeClass;
    auto record = [&](const char* method, std::function<void(const Args&)> check) {
        cls.method(method, scripted(c, method, [check = std::move(check)](const Args& a) -> Value {
            // onResume and onPause pass nullptr, which becomes an empty std::function; calling
            // that would throw std::bad_function_call.
            if (check) check(a);
            return {};
        }));
    };

    record(M::initHost, [](const Args& a) {
        const auto host = arg(a, 0, M::initHost).asObject();
        if (!host || host.className() != C::kHostClass)
            throw NativeError(std::string(M::initHost) + " expects the host object of " + C::kHostClass);
    });
    record(M::initWithConfig, initWithConfig);
    record(M::onResume, nullptr);
    record(M::onPause, nullptr);
    record(M::log, [](const Args& a) { eventMessageArg(a, M::log); });
    record(M::logThirdEvent, [](const Args& a) { eventMessageArg(a, M::logThirdEvent); });
    record(M::logThirdEventWithCustomEvent, [](const Args& a) { jsonObjectArg(a, 0, M::logThirdEventWithCustomEvent); });
    record(M::logThirdLevel, [](const Args& a) { intArg(a, 0, M::logThirdLevel); });
    record(M::setDebugGeography, [](const Args& a) { intArg(a, 0, M::setDebugGeography); });
    record(M::uploadRoleLogin, [](const Args& a) {
        // Calls with fewer than four arguments are refused here, because textArg() throws for a
        // missing index.
        for (size_t i = 0; i < 4; ++i) textArg(a, i, M::uploadRoleLogin);
    });

    cls.method(M::tryLaunchOrOpenAppStore, scripted(c, M::tryLaunchOrOpenAppStore, [](const Args& a) -> Value {
        // The three texts are read only to check them; the answer is the text "0" whatever they
        // hold.
        textArg(a, 0, M::tryLaunchOrOpenAppStore);
        textArg(a, 1, M::tryLaunchOrOpenAppStore);
        textArg(a, 2, M::tryLaunchOrOpenAppStore);
        return std::string("0");
    }));
    cls.method(M::getStaticInfo, scripted(c, M::getStaticInfo, [](const Args&) -> Value { return staticInfo(); }));
    cls.method(M::getUMPParameters, scripted(c, M::getUMPParameters, [](const Args&) -> Value {
        Lock lock(S().mutex);
        // This is the same script field the consent class reads, so both ways of asking give the
        // same answer.
        return S().scripts.umpParameters;
    }));
    cls.method(M::isPrivacyOptionsRequired, scripted(c, M::isPrivacyOptionsRequired, [](const Args&) -> Value {
        Lock lock(S().mutex);
        return S().scripts.privacyOptionsRequired;
    }));
    cls.method(M::showPrivacyOptionsForm, scripted(c, M::showPrivacyOptionsForm, [](const Args&) -> Value {
        ConsentOutcome form;
        {
            Lock lock(S().mutex);
            // The outcome is shared with the consent class's form, but here it goes out as a
            // message before the method returns, not through a listener on a worker.
            form = S().scripts.form;
        }
        if (form.ok) sendState(Msg::onShowPrivacyOptionsForm, C::kPrivacyFormOkCode, "the privacy options form was closed");
        else sendState(Msg::onShowPrivacyOptionsForm, form.code, form.msg);
        return {};
    }));
    cls.method(M::showUrl, scripted(c, M::showUrl, [](const Args&) -> Value {
        std::string url;
        {
            Lock lock(S().mutex);
            // Before a configuration is accepted, the run still holds a default profile, so its
            // default address is the one opened. The copy lets openUrl run without the lock.
            url = S().run.profile.moreGamesUrl;
        }
        engine::Platform::openUrl(url);
        return {};
    }));
    cls.method(M::shareFacebookAsync, scripted(c, M::shareFacebookAsync, [](const Args& a) -> Value {
        textArg(a, 0, M::shareFacebookAsync);
        arg(a, 1, M::shareFacebookAsync).asBytes();
        // The failure is taken only after the arguments have been read, so a call with a missing
        // argument does not use it up. With code 5 queued, one share sends the fail message with
        // code 5 and the next sends success.
        if (const auto f = takeFailNext(M::shareFacebookAsync)) sendState(Msg::shareFacebookAsyncFail, f->first, f->second);
        else send(Msg::shareFacebookAsyncSuccess, "{}");
        return {};
    }));
}

}  // namespace vessim::native::detail
