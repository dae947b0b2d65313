// The stand-in's core: registration, scripts, the run's timers and frame step, message sending.
#include "native/perlix/PerlixStandIn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/native/Messages.h"
#include "engine/native/Proxy.h"
#include "game/PerlixSDK/PerlixSDKConstants.h"
#include "native/perlix/StandInState.h"

namespace vessim::native {
namespace detail {

namespace C = PerlixSDKConstants;

StandIn& S() {
    static StandIn s;
    return s;
}

namespace {

// The run's frame step: a show's cover begins and ends, and due timers run. Timers added while
// they run wait for the next frame.
void frameStep() {
    // The ads step comes before lastSeq is read, so a timer it adds with no delay can still run in
    // this frame.
    tickAds();
    uint64_t lastSeq = 0;
    {
        Lock lock(S().mutex);
        lastSeq = S().run.timerSeq;
    }
    while (true) {
        std::function<void()> fn;
        {
            Lock lock(S().mutex);
            auto& timers = S().run.timers;
            auto due = timers.end();
            // Picks the due timer with the earliest time, and on equal times the one added first.
            // With (at 2.0, seq 1), (1.5, 3) and (1.5, 2) all due, the order is seq 2, 3, 1. The
            // list is searched afresh each round because a callback may have changed it.
            for (auto it = timers.begin(); it != timers.end(); ++it)
                if (it->seq <= lastSeq && it->at <= now() &&
                    (due == timers.end() || it->at < due->at || (it->at == due->at && it->seq < due->seq)))
                    due = it;
            if (due == timers.end()) break;
            // The callback is moved out and its timer erased before it runs, so it cannot fire
            // twice. It is called outside the lock, as it may add timers or call back into the
            // game.
            fn = std::move(due->fn);
            timers.erase(due);
        }
        if (fn) fn();
    }
}

// Drops everything tied to one run: timers, profile, inventory, banner and the inited flag.
// Scripts are kept. Workers are joined before the state lock is taken, since a listener they call
// may need that lock to finish.
void forgetRun() {
    forgetCover();
    joinWorkersLocked();
    Lock lock(S().mutex);
    S().run = Run{};
}

std::string key(const std::string& className, const std::string& method) { return className + "." + method; }

}  // namespace

// Adds the frame step once per run, and does nothing until the engine has booted. That is why
// install(), after() and each scripted method call it: the first call after boot does the work.
// forgetRun() resets the flag, so the next run adds the step again.
void ensureRun() {
    if (!engine::Engine::isBooted()) return;
    Lock lock(S().mutex);
    if (S().run.systemAdded) return;
    S().run.systemAdded = true;
    engine::Engine::addSystem(engine::Phase::FrameStart, frameStep);
}

double now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

// Queues fn for frameStep(); it is not called from here, even with a delay of 0.
void after(double delay, std::function<void()> fn) {
    ensureRun();
    Lock lock(S().mutex);
    Run& run = S().run;
    // A NaN time would compare false with everything and the timer would never come due, so NaN,
    // infinite and negative delays become 0.
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    // Sequence numbers start at 1 and grow with each timer, which gives frameStep() both its
    // tie-break and its limit for the current frame.
    run.timers.push_back({now() + delay, ++run.timerSeq, std::move(fn)});
}

void send(const std::string& handler, const std::string& payload) {
    engine::native::sendMessage(C::kCallbackObjectName, handler, payload);
}

// Builds the code and message object used for results; code 5 with "x" arrives as the members code
// 5 and msg "x".
void sendState(const std::string& handler, int32_t code, const std::string& msg) {
    send(handler, dump(json{{"code", code}, {"msg", msg}}));
}

// Writes compact JSON. The replace handler puts a replacement character where a text holds invalid
// UTF-8, which would otherwise make dump throw.
std::string dump(const json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

void note(const std::string& line) { engine::Log::info("perlix stand-in: " + line); }

// The reference points into `args` and lives no longer than they do. Index 2 with two arguments
// throws "takes at least 3 arguments"; extra arguments are not refused.
const Value& arg(const Args& args, size_t i, const char* method) {
    if (i >= args.size())
        throw engine::native::NativeError(std::string(method) + " takes at least " + std::to_string(i + 1) + " arguments");
    return args[i];
}
std::optional<std::string> textArg(const Args& args, size_t i, const char* method) { return arg(args, i, method).asText(); }
int32_t intArg(const Args& args, size_t i, const char* method) { return arg(args, i, method).asInt(); }
float floatArg(const Args& args, size_t i, const char* method) { return arg(args, i, method).asFloat(); }
bool boolArg(const Args& args, size_t i, const char* method) { return arg(args, i, method).asBool(); }

// Wraps a method so that scripts are looked up at call time, which lets them be changed after the
// class is registered. A scripted throw wins over a scripted reply, and either one keeps fn from
// running.
engine::native::FakeClass::Method scripted(const std::string& className, const std::string& method,
                                           engine::native::FakeClass::Method fn) {
    const std::string k = key(className, method);
    return [k, fn = std::move(fn)](const Args& args) -> Value {
        ensureRun();
        std::optional<Value> reply;
        {
            Lock lock(S().mutex);
            if (auto t = S().scripts.throws.find(k); t != S().scripts.throws.end())
                throw engine::native::NativeError(t->second);
            if (auto r = S().scripts.replies.find(k); r != S().scripts.replies.end()) reply = r->second;
        }
        // The reply was copied under the lock, and fn starts only after its release, because the
        // methods take the state lock themselves and may send messages.
        if (reply) return *reply;
        return fn(args);
    };
}

// A scripted time wins in both modes. Otherwise the profile decides: by default 0 seconds in a
// headless run and 2 in a window.
double cardSeconds() {
    Lock lock(S().mutex);
    if (S().scripts.cardSeconds) return *S().scripts.cardSeconds;
    return engine::Application::isHeadless() ? S().run.profile.headlessCardSeconds : S().run.profile.cardSeconds;
}

double refillSeconds() {
    Lock lock(S().mutex);
    return S().scripts.refillAfter.value_or(S().run.profile.refillAfterSeconds);
}

void joinWorkersLocked() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(S().workersMutex);
        // The list is swapped out so the joins happen without workersMutex; a listener that starts
        // another worker meanwhile would otherwise block on it. Such a new worker lands in the
        // fresh list and waits for the next join.
        workers.swap(S().workers);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
}

}  // namespace detail

using namespace detail;

// Spells out each named script as ordered steps, each with an event, a delay, a code and a
// message. CloseThenReward and RewardLate differ only in the delay of the reward, and PlayFail has
// neither a reward nor a close.
std::vector<ShowStep> showSteps(ShowScript script) {
    using E = ShowStep::Event;
    switch (script) {
        case ShowScript::RewardThenClose: return {{E::Reward, 0, 0, {}}, {E::Close, 0, 0, {}}};
        case ShowScript::CloseThenReward: return {{E::Close, 0, 0, {}}, {E::Reward, kRewardAfterCloseDelay, 0, {}}};
        case ShowScript::CloseOnly: return {{E::Close, 0, 0, {}}};
        case ShowScript::RewardLate: return {{E::Close, 0, 0, {}}, {E::Reward, kLateRewardDelay, 0, {}}};
        case ShowScript::PlayFail: return {{E::PlayFail, 0, 2, "the ad could not be played"}};
    }
    return {};
}

std::string PerlixStandIn::bridgeClass() { return detail::C::kBridgeClass; }
std::string PerlixStandIn::consentClass() { return detail::C::kConsentClass; }

// May be called repeatedly, as reset() and setConsentClassPresent() do. It registers the classes
// afresh and leaves the scripts and the current run's data as they are.
void PerlixStandIn::install() {
    // The static initialiser runs once per process, so repeated installs do not add the shutdown
    // hook again.
    static const bool shutdownHooked = [] {
        engine::Engine::onEveryShutdown([] { forgetRun(); });
        return true;
    }();
    (void)shutdownHooked;

    engine::native::FakeClass bridge(C::kBridgeClass);
    addAdMethods(bridge);
    addAccountMethods(bridge);
    addOtherMethods(bridge);
    engine::native::NativeRegistry::registerClass(std::move(bridge));

    engine::native::FakeClass host(C::kHostClass);
    // The field holds an object of the host class, the kind that initHost and the consent methods
    // insist on as their first argument.
    host.staticField(C::kHostField, engine::native::NativeObject::make(C::kHostClass));
    engine::native::NativeRegistry::registerClass(std::move(host));

    bool consent = true;
    {
        Lock lock(S().mutex);
        consent = S().scripts.consentClassPresent;
    }
    // The class is taken out explicitly because an earlier install may have registered it.
    if (consent) engine::native::NativeRegistry::registerClass(makeConsentClass());
    else engine::native::NativeRegistry::unregisterClass(C::kConsentClass);
    ensureRun();
}

// Unlike a shutdown, this also clears the scripts. They are cleared before install(), which reads
// consentClassPresent from them.
void PerlixStandIn::reset() {
    forgetRun();
    {
        Lock lock(S().mutex);
        S().scripts = Scripts{};
    }
    install();
}

void PerlixStandIn::setReply(const std::string& method, Value reply, const std::string& className) {
    Lock lock(S().mutex);
    // The key must have the same "class.method" form that scripted() builds through key(), or the
    // reply is never found. A second reply for the same method replaces the first.
    S().scripts.replies[className + "." + method] = std::move(reply);
}

void PerlixStandIn::setThrow(const std::string& method, std::string message, const std::string& className) {
    Lock lock(S().mutex);
    S().scripts.throws[className + "." + method] = std::move(message);
}

void PerlixStandIn::clearReply(const std::string& method, const std::string& className) {
    Lock lock(S().mutex);
    S().scripts.replies.erase(className + "." + method);
}

void PerlixStandIn::clearThrow(const std::string& method, const std::string& className) {
    Lock lock(S().mutex);
    S().scripts.throws.erase(className + "." + method);
}

void PerlixStandIn::failNextAnswer(const std::string& method, int32_t code, std::string msg) {
    Lock lock(S().mutex);
    // Keyed by the method name alone, unlike replies and throws. One failure is held per method,
    // so a second call before it is used overwrites it.
    S().scripts.failNext[method] = {code, std::move(msg)};
}

void PerlixStandIn::setShowSteps(AdKind kind, std::vector<ShowStep> steps) {
    Lock lock(S().mutex);
    S().scripts.showSteps[kind] = std::move(steps);
}

void PerlixStandIn::setPauseAroundShows(bool pause) {
    Lock lock(S().mutex);
    S().scripts.pauseAroundShows = pause;
}

void PerlixStandIn::failNextLoads(AdKind kind, int count, int32_t code, std::string msg) {
    Lock lock(S().mutex);
    // A negative count becomes 0, and a new call replaces what was left of the previous one for
    // that kind.
    S().scripts.loadFailures[kind] = {std::max(count, 0), code, std::move(msg)};
}

void PerlixStandIn::setInventory(AdKind kind, const std::string& entry, int count) {
    Lock lock(S().mutex);
    // Stock belongs to the run, not to the scripts, so a shutdown or reset() forgets it.
    S().run.inventory[{kind, entry}] = std::max(count, 0);
}

int PerlixStandIn::inventory(AdKind kind, const std::string& entry) {
    Lock lock(S().mutex);
    // find is used so that asking about an unknown entry gives 0 without creating it.
    const auto it = S().run.inventory.find({kind, entry});
    return it == S().run.inventory.end() ? 0 : it->second;
}

int PerlixStandIn::inventory(AdKind kind) { return inventory(kind, C::kDefaultText); }

namespace {
std::optional<double> checkedSeconds(double s, const char* what) {
    if (std::isfinite(s) && s >= 0) return s;
    engine::Log::warning(std::string("perlix stand-in: ") + what + " must be a number of seconds >= 0; ignored");
    return std::nullopt;
}
}  // namespace

void PerlixStandIn::setCardSeconds(double seconds) {
    Lock lock(S().mutex);
    // A refused number stores no override, so cardSeconds() goes back to the profile's time even
    // if an earlier call had set one. The profile's limit of 3600 does not apply here.
    S().scripts.cardSeconds = checkedSeconds(seconds, "the card time");
}

void PerlixStandIn::setAvailableAfterSeconds(double seconds) {
    Lock lock(S().mutex);
    S().scripts.availableAfter = checkedSeconds(seconds, "the availability time");
}

void PerlixStandIn::setRefillAfterSeconds(double seconds) {
    Lock lock(S().mutex);
    S().scripts.refillAfter = checkedSeconds(seconds, "the refill time");
}

void PerlixStandIn::setInitPayload(std::optional<std::string> payload) {
    Lock lock(S().mutex);
    S().scripts.initPayload = std::move(payload);
}

void PerlixStandIn::setRemoteConfigPayload(std::optional<std::string> payload) {
    Lock lock(S().mutex);
    S().scripts.remoteConfigPayload = std::move(payload);
}

void PerlixStandIn::setAttributionPayload(std::optional<std::string> payload) {
    Lock lock(S().mutex);
    S().scripts.attributionPayload = std::move(payload);
}

void PerlixStandIn::sendMessage(const std::string& handler, const std::string& payload, double delaySeconds) {
    // Without a delay the message is sent during this call. With one it waits for a frame step at
    // or after its time, and it is lost if the run is forgotten first.
    if (delaySeconds <= 0) send(handler, payload);
    else after(delaySeconds, [handler, payload] { send(handler, payload); });
}

void PerlixStandIn::setPrivacyOptionsRequired(bool required) {
    Lock lock(S().mutex);
    S().scripts.privacyOptionsRequired = required;
}

void PerlixStandIn::setUmpParameters(std::optional<std::string> parameters) {
    Lock lock(S().mutex);
    S().scripts.umpParameters = std::move(parameters);
}

void PerlixStandIn::setConsentGatherResult(bool ok, int32_t code, std::string msg) {
    Lock lock(S().mutex);
    S().scripts.gather = {ok, code, std::move(msg)};
}

void PerlixStandIn::setPrivacyFormResult(bool ok, int32_t code, std::string msg) {
    Lock lock(S().mutex);
    S().scripts.form = {ok, code, std::move(msg)};
}

void PerlixStandIn::setConsentClassPresent(bool present) {
    {
        Lock lock(S().mutex);
        S().scripts.consentClassPresent = present;
    }
    // Installing again makes the switch take effect at once. The block above releases the lock
    // first, because install() takes it too.
    install();
}

void PerlixStandIn::setWebAdReady(bool ready) {
    Lock lock(S().mutex);
    S().scripts.webAdReady = ready;
}

void PerlixStandIn::joinWorkers() { joinWorkersLocked(); }

bool PerlixStandIn::isInited() {
    Lock lock(S().mutex);
    return S().run.inited;
}

bool PerlixStandIn::isCovering() {
    Lock lock(S().mutex);
    return S().run.cover.has_value();
}

bool PerlixStandIn::isCardShown() {
    Lock lock(S().mutex);
    // A cover can exist without a card, so isCovering() may be true while this is false.
    return S().run.cover && S().run.cover->card;
}

BannerState PerlixStandIn::banner() {
    Lock lock(S().mutex);
    return S().run.banner;
}

std::string PerlixStandIn::describeCall(const engine::native::NativeCall& call) {
    namespace M = C::Method;
    // These methods take the configuration, which may hold keys, or a transfer code, so their text
    // arguments are printed as <hidden>. Other kinds of argument are still shown.
    const bool secretArgs = call.className == C::kBridgeClass &&
                            (call.method == M::initWithConfig || call.method == M::bindTransferCode ||
                             call.method == M::bindTransferCodeAndReLogin);
    std::string out = call.className + "." + call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        const Value& v = call.args[i];
        if (i) out += ", ";
        using K = Value::Kind;
        switch (v.kind()) {
            case K::Null: out += "null"; break;
            case K::Text: out += secretArgs ? "<hidden>" : "\"" + *v.asText() + "\""; break;
            case K::Int: out += std::to_string(v.asInt()); break;
            case K::Float: out += std::to_string(v.asFloat()) + "f"; break;
            case K::Bool: out += v.asBool() ? "true" : "false"; break;
            // Only the size of a byte argument is printed, which keeps an image out of the
            // description.
            case K::Bytes: out += "<" + std::to_string(v.asBytes()->size()) + " bytes>"; break;
            case K::Object: out += "<object " + v.asObject().className() + ">"; break;
            case K::Proxy: out += "<proxy " + v.asProxy()->interfaceName() + ">"; break;
        }
    }
    return out + ")";
}

}  // namespace vessim::native
