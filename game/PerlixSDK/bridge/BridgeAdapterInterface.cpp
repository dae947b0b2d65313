/*
 * Forwards each ad request to the bridge and returns the bridge's answer unchanged. Nearly all
 * requests pass through requireBridge, which stops them when the pointer is null. Setting the web
 * ad listener is the one setter here, because it also has to notify the SDK.
 */
#include "PerlixSDK/bridge/BridgeAdapterInterface.h"

#include <stdexcept>

#include "PerlixSDK/PerlixSDKConstants.h"

// The pointer is public and can change between calls, so it is tested on each request rather than
// once at construction.
PerlixSDKBridge& BridgeAdapterInterface::requireBridge() const {
    if (!bridge) throw std::logic_error("the SDK's ads interface has no bridge");
    return *bridge;
}

void BridgeAdapterInterface::SetperlixSDKWebAdListener(std::shared_ptr<PerlixSDKWebAdListener> listener) {
    // Stored before the SDK is told, so an event that follows at once finds the listener in its
    // slot. Without a bridge the slot is already changed when the error is raised.
    webAd_ = std::move(listener);
    requireBridge().SetWebAdListener();
}

bool BridgeAdapterInterface::HasReward() { return HasReward(std::string(PerlixSDKConstants::kDefaultText)); }
bool BridgeAdapterInterface::HasReward(const SdkText& adEntry) { return requireBridge().HasReward(adEntry); }
void BridgeAdapterInterface::ShowReward(const SdkText& adEntry) { requireBridge().ShowReward(adEntry); }

bool BridgeAdapterInterface::HasInterstitial() {
    return HasInterstitial(std::string(PerlixSDKConstants::kDefaultText));
}
bool BridgeAdapterInterface::HasInterstitial(const SdkText& adEntry) { return requireBridge().HasInterstitial(adEntry); }
void BridgeAdapterInterface::ShowInterstitial(const SdkText& adEntry) { requireBridge().ShowInterstitial(adEntry); }

void BridgeAdapterInterface::ShowOrReShowBanner(BANNER_POSITION position) { requireBridge().ShowOrReShowBanner(position); }
void BridgeAdapterInterface::HideBanner() { requireBridge().HideBanner(); }
void BridgeAdapterInterface::RemoveBanner() { requireBridge().RemoveBanner(); }

void BridgeAdapterInterface::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    requireBridge().SetBannerBackgroundColor(red, green, blue, alpha);
}

void BridgeAdapterInterface::ShowAppOpenWithTimeout(float timeoutSeconds) {
    // With no bridge the request is dropped silently, and no listener hears of a timeout from
    // here.
    if (bridge) bridge->ShowAppOpenWithTimeout(timeoutSeconds);
}

bool BridgeAdapterInterface::IsWebAdReady() { return requireBridge().IsWebAdReady(); }
void BridgeAdapterInterface::ShowUrl() { requireBridge().ShowUrl(); }
SdkTextMap BridgeAdapterInterface::GetLoadingStatusSummary() { return requireBridge().GetLoadingStatusSummary(); }
