#pragma once
// How the consent service's listeners hand an answer to the main-thread dispatcher, for the
// delegates of PerlixSDKGoogleUMP's instance.
#include "PerlixSDK/PerlixSDKGoogleUMP.h"
#include "engine/native/Native.h"

namespace googleump {

// Runs on the main thread: the delegate of the current component, when it has one.
void deliver(PerlixSDKGoogleUMP::Action PerlixSDKGoogleUMP::*delegate);

// Reads the error code and message on the calling thread (a call with the wrong arguments fails
// back to the native side) and delivers them like deliver.
void deliverFailure(PerlixSDKGoogleUMP::FailAction PerlixSDKGoogleUMP::*delegate, const engine::native::Args& args,
                    const char* method);

}  // namespace googleump
