#pragma once
// One ad network as the ad manager sees it: per format a load, a readiness question and a show, and
// one result handler per format through which the adapter reports every outcome of that format.
// The base does nothing and is never ready. One adapter object may serve several formats; each init
// call replaces only its own format's handler.
//
// Contract for a concrete adapter: report on the main thread, with a message that is the network's
// error text for failures and empty otherwise; readiness answers at once with no side effect.
//
// Adapters are shared objects: the manager's format slots and the SDK's listener slots may hold the
// same adapter, so an adapter the manager drops stays valid while the SDK can still call it.
#include <functional>
#include <memory>
#include <string>

#include "Kestrum/Ad/AdResult.h"

using AdResultHandler = std::function<void(AdResult result, const std::string& message)>;

class AdAdapter : public std::enable_shared_from_this<AdAdapter> {
public:
    AdAdapter(const AdAdapter&) = delete;
    AdAdapter& operator=(const AdAdapter&) = delete;
    virtual ~AdAdapter() = default;

    AdResultHandler interstitialCallback;
    AdResultHandler rewardedCallback;
    AdResultHandler bannerCallback;
    AdResultHandler appOpenCallback;

    virtual void showAppOpen(float /*timeout*/) {}
    virtual bool isInterstitialReady() { return false; }
    virtual void showAppOpen() {}
    virtual void showRewarded() {}
    virtual void initAppOpen(AdResultHandler handler) { appOpenCallback = std::move(handler); }
    virtual void displayBanner() {}
    virtual bool isRewardedReady() { return false; }
    virtual void loadAppOpen() {}
    // Drops all four handlers: later results reach nobody.
    virtual void destroy();
    virtual void loadRewarded() {}
    virtual void initRewarded(AdResultHandler handler) { rewardedCallback = std::move(handler); }
    virtual bool isAppOpenReady() { return false; }
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}
    virtual void hideBanner() {}
    virtual void loadAndShowBanner() {}
    virtual void initInterstitial(AdResultHandler handler) { interstitialCallback = std::move(handler); }
    virtual void initBanner(AdResultHandler handler) { bannerCallback = std::move(handler); }

protected:
    AdAdapter() = default;
    // Calls the handler when there is one. A copy runs, so a handler may replace itself.
    static void report(const AdResultHandler& handler, AdResult result, const std::string& message = {});
};
