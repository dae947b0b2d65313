#pragma once
// The one bridge to the native SDK, which the front, the account facade and the ads interface
// share. Made on first use; it lives for the rest of the process (it holds no state of a run).
#include <memory>

#include "PerlixSDK/bridge/PerlixSDKBridge.h"

class PerlixSDKBridgeFactory {
public:
    static PerlixSDKBridge& bridge();

private:
    static std::unique_ptr<PerlixSDKBridge> createBridge();
};
