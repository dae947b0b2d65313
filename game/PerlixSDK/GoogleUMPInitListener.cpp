/*
 * Binds the three native gathering callbacks to the matching delegates of PerlixSDKGoogleUMP
 * through the shared delivery functions.
 */
#include "PerlixSDK/GoogleUMPInitListener.h"

#include "PerlixSDK/GoogleUMPDelivery.h"
#include "PerlixSDK/PerlixSDKConstants.h"

namespace C = PerlixSDKConstants;
namespace L = PerlixSDKConstants::ConsentListenerMethod;
using engine::native::Args;
using googleump::deliver;
using googleump::deliverFailure;

GoogleUMPInitListener::GoogleUMPInitListener() : NativeProxy(C::kConsentInitListener) {
    on(L::onInitSDK, [](const Args&) { deliver(&PerlixSDKGoogleUMP::initSDKDelegate); });
    on(L::onUMPGatherSuccess, [](const Args&) { deliver(&PerlixSDKGoogleUMP::gatherSuccessDelegate); });
    // The method name is passed along so that an error about missing arguments says which callback
    // was called wrongly.
    on(L::onUMPGatherFailed,
       [](const Args& args) { deliverFailure(&PerlixSDKGoogleUMP::gatherFailDelegate, args, L::onUMPGatherFailed); });
}
