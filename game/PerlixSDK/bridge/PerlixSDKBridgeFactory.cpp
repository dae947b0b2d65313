/*
 * Picks the Android implementation that stands behind the shared bridge interface.
 */
#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"

#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeAndroid.h"

PerlixSDKBridge& PerlixSDKBridgeFactory::bridge() {
    // The language runs this initializer once, even when several threads make the first call
    // together.
    static const std::unique_ptr<PerlixSDKBridge> instance = createBridge();
    return *instance;
}

std::unique_ptr<PerlixSDKBridge> PerlixSDKBridgeFactory::createBridge() {
    return std::make_unique<PerlixSDKBridgeAndroid>(PerlixSDKConstants::kBridgeClass);
}
