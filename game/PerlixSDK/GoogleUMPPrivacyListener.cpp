/*
 * Binds the privacy form's success and failure callbacks to the form delegates of
 * PerlixSDKGoogleUMP; a failure also carries its method name for the argument error.
 */
#include "PerlixSDK/GoogleUMPPrivacyListener.h"

#include "PerlixSDK/GoogleUMPDelivery.h"
#include "PerlixSDK/PerlixSDKConstants.h"

namespace C = PerlixSDKConstants;
namespace L = PerlixSDKConstants::ConsentListenerMethod;
using engine::native::Args;
using googleump::deliver;
using googleump::deliverFailure;

GoogleUMPPrivacyListener::GoogleUMPPrivacyListener() : NativeProxy(C::kConsentPrivacyListener) {
    on(L::onSuccess, [](const Args&) { deliver(&PerlixSDKGoogleUMP::formSuccessDelegate); });
    on(L::onFailed, [](const Args& args) { deliverFailure(&PerlixSDKGoogleUMP::formFailDelegate, args, L::onFailed); });
}
