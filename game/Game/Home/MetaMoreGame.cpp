/*
 * A click goes straight to the ad SDK's bridge; no state is kept.
 */
#include "Game/Home/MetaMoreGame.h"

#include "PerlixSDK/bridge/PerlixSDKAd.h"

void MetaMoreGame::onClick() { PerlixSDKAd::bridgeAdapter().ShowUrl(); }
