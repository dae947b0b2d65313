/*
 * Passes ad results to the handler of their format, and cuts all four handlers off on destroy.
 */
#include "Kestrum/Ad/AdAdapter.h"

void AdAdapter::destroy() {
    interstitialCallback = nullptr;
    rewardedCallback = nullptr;
    bannerCallback = nullptr;
    appOpenCallback = nullptr;
}

void AdAdapter::report(const AdResultHandler& handler, AdResult result, const std::string& message) {
    if (!handler) return;
    const AdResultHandler call = handler;
    call(result, message);
}
