#include "PerlixSDK/bridge/PerlixSDKAd.h"

#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"
#include "engine/core/Engine.h"

BridgeAdapterInterface& PerlixSDKAd::bridgeAdapter() {
    static BridgeAdapterInterface adapter = [] {
        // A restart is a new run: its ad objects register afresh, and nothing of the old run's stays.
        engine::Engine::onEveryShutdown([] { adapter = BridgeAdapterInterface(&PerlixSDKBridgeFactory::bridge()); });
        return BridgeAdapterInterface(&PerlixSDKBridgeFactory::bridge());
    }();
    return adapter;
}
