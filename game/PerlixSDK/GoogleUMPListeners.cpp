/*
 * Turns native consent callbacks into delegate calls on the main thread. Each listener's
 * constructor binds native method names to handlers, and a handler passes a member pointer to
 * deliver or deliverFailure, which queue the call. The listeners themselves hold no answer; what a
 * failure carries travels inside the queued task.
 */
#include "PerlixSDK/GoogleUMPListeners.h"

#include <string>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/PerlixSDKGoogleUMP.h"
#include "PerlixSDK/base/MainThreadDispatcher.h"

namespace C = PerlixSDKConstants;
namespace L = PerlixSDKConstants::ConsentListenerMethod;
using engine::native::Args;
using engine::native::NativeError;

namespace {

// Runs on the main thread: the delegate of the current component, when it has one.
void deliver(PerlixSDKGoogleUMP::Action PerlixSDKGoogleUMP::*delegate) {
    MainThreadDispatcher::enqueue([delegate] {
        // Resolving the member pointer here rather than at queuing time picks the delegate set at
        // the moment of the call. It is copied so that it may replace itself while running.
        const PerlixSDKGoogleUMP::Action call = PerlixSDKGoogleUMP::instance()->*delegate;
        if (call) call();
    });
}

void deliverFailure(PerlixSDKGoogleUMP::FailAction PerlixSDKGoogleUMP::*delegate, const Args& args, const char* method) {
    // Read here, on the native side's thread: a call with the wrong arguments fails back to it.
    if (args.size() < 2) throw NativeError(std::string(method) + " takes an error code and a message");
    const int32_t code = args[0].asInt();
    const SdkText message = args[1].asText();
    // The task captures the converted values, not args, which may be gone by the time the main
    // thread runs it.
    MainThreadDispatcher::enqueue([delegate, code, message] {
        const PerlixSDKGoogleUMP::FailAction call = PerlixSDKGoogleUMP::instance()->*delegate;
        if (call) call(code, message);
    });
}

}  // namespace

GoogleUMPInitListener::GoogleUMPInitListener() : NativeProxy(C::kConsentInitListener) {
    on(L::onInitSDK, [](const Args&) { deliver(&PerlixSDKGoogleUMP::initSDKDelegate); });
    on(L::onUMPGatherSuccess, [](const Args&) { deliver(&PerlixSDKGoogleUMP::gatherSuccessDelegate); });
    on(L::onUMPGatherFailed,
       [](const Args& args) { deliverFailure(&PerlixSDKGoogleUMP::gatherFailDelegate, args, L::onUMPGatherFailed); });
}

// Form answers use their own delegate pair, so they do not reach the gathering delegates.
GoogleUMPPrivacyListener::GoogleUMPPrivacyListener() : NativeProxy(C::kConsentPrivacyListener) {
    on(L::onSuccess, [](const Args&) { deliver(&PerlixSDKGoogleUMP::formSuccessDelegate); });
    on(L::onFailed, [](const Args& args) { deliverFailure(&PerlixSDKGoogleUMP::formFailDelegate, args, L::onFailed); });
}
