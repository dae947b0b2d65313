// The stand-in's consent service: its switches, and consent gathering and the privacy options form,
// which answer by calling the game's listener proxies from a worker thread, as the phone's does.
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/native/Proxy.h"
#include "game/PerlixSDK/PerlixSDKConstants.h"
#include "native/perlix/StandInState.h"

namespace vessim::native::detail {
namespace {

namespace C = PerlixSDKConstants;
namespace CM = PerlixSDKConstants::ConsentMethod;
namespace L = PerlixSDKConstants::ConsentListenerMethod;
using engine::native::FakeClass;
using engine::native::NativeError;
using engine::native::ProxyRef;

using Call = std::pair<std::string, Args>;

// The calls are made in order on one worker thread, so they arrive in that order.
void answerFromWorker(ProxyRef listener, std::vector<Call> calls) {
    // The thread is kept in S().workers because destroying a std::thread that is still joinable
    // ends the process; joinWorkersLocked() later takes it out and joins it. The mutex guards the
    // list while workers are added or taken.
    std::lock_guard lock(S().workersMutex);
    // The thread owns the listener reference and the calls, so it uses nothing from the caller's
    // stack after the method has returned.
    S().workers.emplace_back([listener = std::move(listener), calls = std::move(calls)] {
        for (const auto& [method, args] : calls) {
            // Each call has its own try, so if onInitSDK throws, the gather result is still
            // delivered. An exception leaving the thread function would end the process.
            try {
                listener->invoke(method, args);
            } catch (const std::exception& e) {
                // The log belongs to the main thread.
                engine::MainThread::post([what = std::string(e.what())] {
                    engine::Log::warning("perlix stand-in: a consent listener failed: " + what);
                });
            }
        }
    });
}

// Both arguments are checked on the calling thread, so a wrong host or listener reaches the caller
// as a NativeError and no worker is started.
ProxyRef listenerArg(const Args& args, const char* method, const char* interfaceName) {
    const auto host = arg(args, 0, method).asObject();
    if (!host || host.className() != C::kHostClass)
        throw NativeError(std::string(method) + " expects the host object of " + C::kHostClass);
    ProxyRef listener = arg(args, 1, method).asProxy();
    if (!listener || listener->interfaceName() != interfaceName)
        throw NativeError(std::string(method) + " expects a listener implementing " + interfaceName);
    return listener;
}

}  // namespace

FakeClass makeConsentClass() {
    const std::string c = C::kConsentClass;
    FakeClass cls(c);
    // The function passed in either checks the arguments or does the whole work. It reports
    // failure by throwing; otherwise the call answers with an empty Value.
    auto record = [&](const char* method, std::function<void(const Args&)> check) {
        cls.method(method, scripted(c, method, [check = std::move(check)](const Args& a) -> Value {
            check(a);
            return {};
        }));
    };
    record(CM::setEuropean, [](const Args& a) { boolArg(a, 0, CM::setEuropean); });
    record(CM::setDebugGeography, [](const Args& a) { boolArg(a, 0, CM::setDebugGeography); });
    record(CM::setForceTesting, [](const Args& a) { boolArg(a, 0, CM::setForceTesting); });
    record(CM::addTestDeviceHashedId, [](const Args& a) { textArg(a, 0, CM::addTestDeviceHashedId); });
    cls.method(CM::isPrivacyOptionsRequired, scripted(c, CM::isPrivacyOptionsRequired, [](const Args&) -> Value {
        Lock lock(S().mutex);
        return S().scripts.privacyOptionsRequired;
    }));
    cls.method(CM::getUMPParameters, scripted(c, CM::getUMPParameters, [](const Args&) -> Value {
        Lock lock(S().mutex);
        return S().scripts.umpParameters;
    }));
    record(CM::startConsent, [](const Args& a) {
        ProxyRef listener = listenerArg(a, CM::startConsent, C::kConsentInitListener);
        ConsentOutcome gather;
        {
            Lock lock(S().mutex);
            // The outcome is copied under the lock, so a script changed afterwards does not alter
            // answers already handed to the worker.
            gather = S().scripts.gather;
        }
        // onInitSDK comes first whatever the outcome. With ok false and code 3 the listener gets
        // onInitSDK(), then onUMPGatherFailed(3, msg); with ok true the second call is
        // onUMPGatherSuccess().
        std::vector<Call> calls{{L::onInitSDK, {}}};
        if (gather.ok) calls.push_back({L::onUMPGatherSuccess, {}});
        else calls.push_back({L::onUMPGatherFailed, {gather.code, gather.msg}});
        answerFromWorker(std::move(listener), std::move(calls));
    });
    record(CM::showPrivacyOptionsForm, [](const Args& a) {
        ProxyRef listener = listenerArg(a, CM::showPrivacyOptionsForm, C::kConsentPrivacyListener);
        ConsentOutcome form;
        {
            Lock lock(S().mutex);
            form = S().scripts.form;
        }
        // Exactly one call is made here, with no init call before it, and the scripted code and
        // message are passed on only for a failure.
        if (form.ok) answerFromWorker(std::move(listener), {{L::onSuccess, {}}});
        else answerFromWorker(std::move(listener), {{L::onFailed, {form.code, form.msg}}});
    });
    return cls;
}

}  // namespace vessim::native::detail
