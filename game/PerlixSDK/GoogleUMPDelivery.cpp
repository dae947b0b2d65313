/*
 * Queues consent answers for the main thread, naming the target delegate by member pointer.
 */
#include "PerlixSDK/GoogleUMPDelivery.h"

#include <string>

#include "PerlixSDK/base/MainThreadDispatcher.h"

using engine::native::Args;
using engine::native::NativeError;

namespace googleump {

void deliver(PerlixSDKGoogleUMP::Action PerlixSDKGoogleUMP::*delegate) {
    MainThreadDispatcher::enqueue([delegate] {
        // The delegate is looked up when the task runs, so one replaced after queuing is the one
        // called; the copy stays valid if the call reassigns the member.
        const PerlixSDKGoogleUMP::Action call = PerlixSDKGoogleUMP::instance()->*delegate;
        if (call) call();
    });
}

void deliverFailure(PerlixSDKGoogleUMP::FailAction PerlixSDKGoogleUMP::*delegate, const Args& args, const char* method) {
    // Read here, on the native side's thread: a call with the wrong arguments fails back to it.
    if (args.size() < 2) throw NativeError(std::string(method) + " takes an error code and a message");
    // Code and message are copied into the task because args belongs to the native call.
    const int32_t code = args[0].asInt();
    const SdkText message = args[1].asText();
    MainThreadDispatcher::enqueue([delegate, code, message] {
        const PerlixSDKGoogleUMP::FailAction call = PerlixSDKGoogleUMP::instance()->*delegate;
        if (call) call(code, message);
    });
}

}  // namespace googleump
