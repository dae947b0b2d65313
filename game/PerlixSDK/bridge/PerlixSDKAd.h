#pragma once
// The ads face of the native SDK: the ad requests over the bridge (BridgeAdapterInterface), and the
// listeners that the SDK's ad events are delivered to (PerlixSDK*Listener.h).
#include "PerlixSDK/bridge/BridgeAdapterInterface.h"

class PerlixSDKAd {
public:
    // Made on first use over PerlixSDKBridgeFactory's bridge.
    static BridgeAdapterInterface& bridgeAdapter();
};
