/*
 * Turns the ad manager's calls into SDK requests and the SDK's events back into AdResult reports.
 * An init call hands the result handler to the base class and then registers this object as the
 * SDK's listener, so later events reach the callback of their format through report. Readiness,
 * show and banner requests run through sdkRequest, which turns a raised error into a log line; the
 * shows also report it as ShowFailed. The static isAdShowing_ flag ties the formats together:
 * every show sets it, and the app-open timeout and close events lead to its clearing.
 */
#include "Kestrum/Ad/ZorpAdAdapter.h"

#include <exception>

#include "Helper/StaticReset.h"
#include "Kestrum/Ad/AdConstants.h"
#include "Kestrum/Ad/AdManager.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "engine/core/Log.h"

namespace {

// Built on first use and kept for the rest of the run, so the returned reference stays valid.
const std::string& defaultEntry() {
    static const std::string entry = PerlixSDKConstants::kDefaultText;
    return entry;
}

// The SDK may send no text at all; the handlers then get an empty message.
std::string textOf(const SdkText& text) { return text.value_or(std::string()); }

// Runs one request to the SDK; an error it raises is logged and its text returned.
template <class F>
std::optional<std::string> sdkRequest(const char* what, F&& request) {
    // An empty return value means success. A caller must test whether there is a value, not
    // whether the text is empty, because an error may carry an empty text. Only std::exception and
    // its subclasses are caught here.
    try {
        request();
        return std::nullopt;
    } catch (const std::exception& e) {
        engine::Log::error(std::string(AdConstants::LOG_SDK_REFUSED) + what + ": " + e.what());
        return std::string(e.what());
    }
}

}  // namespace

// The showing flag is static and outlives each adapter, so its reset is hooked to the restart.
ZorpAdAdapter::ZorpAdAdapter() { whenRestarted<ZorpAdAdapter>(&ZorpAdAdapter::reset); }

void ZorpAdAdapter::registerOnce() {
    // All four init calls end up here, but only the first successful one registers, for all four
    // formats together.
    if (isListenerRegistered) return;
    // The SDK's listener slots take shared ownership, which needs an existing shared_ptr owner.
    // Without one, as for an adapter on the stack, nothing is registered and the flag stays false,
    // so a later init call tries again.
    const std::shared_ptr<AdAdapter> self = weak_from_this().lock();
    if (!self) {
        engine::Log::error(std::string(AdConstants::LOG_NOT_SHARED_OWNER));
        return;
    }
    // Set before the calls into the SDK, so an init call made during registration cannot register
    // a second time.
    isListenerRegistered = true;
    const auto me = std::static_pointer_cast<ZorpAdAdapter>(self);
    BridgeAdapterInterface& sdk = ads();
    sdk.SetPerlixSDKAppOpenAdListener(me);
    sdk.SetPerlixSDKRewardedVideoListener(me);
    sdk.SetPerlixSDKInterstitialAdListener(me);
    sdk.SetPerlixSDKBannerAdListener(me);
}

void ZorpAdAdapter::initInterstitial(AdResultHandler handler) {
    // The handler goes in before registration, so an event raised while registering already finds
    // it. The other three init methods keep the same order.
    AdAdapter::initInterstitial(std::move(handler));
    registerOnce();
}
void ZorpAdAdapter::initRewarded(AdResultHandler handler) {
    AdAdapter::initRewarded(std::move(handler));
    registerOnce();
}
void ZorpAdAdapter::initBanner(AdResultHandler handler) {
    AdAdapter::initBanner(std::move(handler));
    registerOnce();
}
void ZorpAdAdapter::initAppOpen(AdResultHandler handler) {
    AdAdapter::initAppOpen(std::move(handler));
    registerOnce();
}

bool ZorpAdAdapter::isInterstitialReady() {
    // Stays false when the request raises an error, so a refused question counts as not ready.
    bool ready = false;
    sdkRequest("HasInterstitial", [&] { ready = ads().HasInterstitial(); });
    return ready;
}

bool ZorpAdAdapter::isRewardedReady() {
    bool ready = false;
    sdkRequest("HasReward", [&] { ready = ads().HasReward(); });
    return ready;
}

void ZorpAdAdapter::loadRewarded() {
    // Starts no load. A waiting ad is reported at once, inside this call; otherwise nothing is
    // reported here and the result comes later from the SDK's load events.
    if (isRewardedReady()) report(rewardedCallback, AdResult::LoadSucceeded);
}

void ZorpAdAdapter::showInterstitial() {
    isAdShowing_ = true;
    // On a refusal the report runs before this method returns, so the caller must be ready for its
    // result handler to be entered during the show call.
    if (auto error = sdkRequest("ShowInterstitial", [] { ads().ShowInterstitial(defaultEntry()); }))
        report(interstitialCallback, AdResult::ShowFailed, *error);
}

void ZorpAdAdapter::showRewarded() {
    isAdShowing_ = true;
    if (auto error = sdkRequest("ShowReward", [] { ads().ShowReward(defaultEntry()); }))
        report(rewardedCallback, AdResult::ShowFailed, *error);
}

void ZorpAdAdapter::showAppOpen(float timeout) {
    isAdShowing_ = true;
    // The timeout is captured by value and passed on unchanged; when it runs out, the SDK answers
    // through onAppOpenAdTimeout.
    if (auto error = sdkRequest("ShowAppOpenWithTimeout", [timeout] { ads().ShowAppOpenWithTimeout(timeout); }))
        report(appOpenCallback, AdResult::ShowFailed, *error);
}

void ZorpAdAdapter::loadAndShowBanner() {
    // A refused banner request is only logged; no result reaches the manager.
    sdkRequest("ShowOrReShowBanner", [] { ads().ShowOrReShowBanner(BANNER_POSITION::BOTTOM); });
}
void ZorpAdAdapter::displayBanner() {
    sdkRequest("ShowOrReShowBanner", [] { ads().ShowOrReShowBanner(BANNER_POSITION::BOTTOM); });
}
void ZorpAdAdapter::hideBanner() {
    sdkRequest("HideBanner", [] { ads().HideBanner(); });
}

// ---- interstitial events ----------------------------------------------------------------------------

void ZorpAdAdapter::onInterstitialAdClose(const SdkText&, const CallbackInfo&) {
    report(interstitialCallback, AdResult::Closed);
}
void ZorpAdAdapter::onInterstitialAdLoaded(const SdkText&, const CallbackInfo&) {
    report(interstitialCallback, AdResult::LoadSucceeded);
}
void ZorpAdAdapter::onInterstitialAdLoadFailed(const SdkText&, int32_t, const SdkText& errorMsg) {
    // Only the text is passed on; the numeric error code is dropped.
    report(interstitialCallback, AdResult::LoadFailed, textOf(errorMsg));
}
void ZorpAdAdapter::onInterstitialAdPlayFail(const SdkText&, int32_t, const SdkText& errorMsg) {
    report(interstitialCallback, AdResult::ShowFailed, textOf(errorMsg));
}

// ---- rewarded events ----------------------------------------------------------------------------

void ZorpAdAdapter::onRewardedVideoAdPlayFail(const SdkText&, const SdkText&, const SdkText& message) {
    report(rewardedCallback, AdResult::ShowFailed, textOf(message));
}
void ZorpAdAdapter::onRewardedVideoAdPlayClosed(const SdkText&, const CallbackInfo&) {
    report(rewardedCallback, AdResult::Closed);
}
void ZorpAdAdapter::onRewardedVideoAdLoaded(const SdkText&, const CallbackInfo&) {
    report(rewardedCallback, AdResult::LoadSucceeded);
}
void ZorpAdAdapter::onRewardedVideoAdLoadFailed(const SdkText&, int32_t, const SdkText& errorMsg) {
    report(rewardedCallback, AdResult::LoadFailed, textOf(errorMsg));
}
// The reward is an event separate from the close, so the two are reported independently, in
// whatever order the SDK sends them.
void ZorpAdAdapter::onReward(const SdkText&, const CallbackInfo&) { report(rewardedCallback, AdResult::Rewarded); }

// ---- banner events ----------------------------------------------------------------------------------

void ZorpAdAdapter::onAdImpress(const SdkText&, const CallbackInfo&) { report(bannerCallback, AdResult::ShowSucceeded); }
void ZorpAdAdapter::onAdLoaded(const SdkText&, const CallbackInfo&) { report(bannerCallback, AdResult::LoadSucceeded); }
void ZorpAdAdapter::onAdLoadFailed(const SdkText&, int32_t, const SdkText& errorMsg) {
    report(bannerCallback, AdResult::LoadFailed, textOf(errorMsg));
}

// ---- app-open events --------------------------------------------------------------------------------

void ZorpAdAdapter::onAppOpenAdTimeout(const SdkText&) {
    // Cleared before the report, so code that runs from it already sees app-open ads as ready.
    isAdShowing_ = false;
    report(appOpenCallback, AdResult::ShowFailed);
    isAdShowing_ = false;
}
void ZorpAdAdapter::onAppOpenAdShow(const SdkText&, const CallbackInfo&) {
    report(appOpenCallback, AdResult::ShowSucceeded);
}
void ZorpAdAdapter::onAppOpenAdClose(const SdkText&, const CallbackInfo&) {
    // The close is reported at once, but the flag stays set for another 0.5 s: after a close at
    // 10.0 s, isAppOpenReady stays false until about 10.5 s.
    report(appOpenCallback, AdResult::Closed);
    // On the manager, so the clear happens even when this adapter is dropped meanwhile.
    if (AdManager* manager = AdManager::instance()) manager->startRoutine(clearAdShowingAfter(APP_OPEN_CLEAR_SECONDS));
}
void ZorpAdAdapter::onAppOpenAdLoaded(const SdkText&, const CallbackInfo&) {
    report(appOpenCallback, AdResult::LoadSucceeded);
}
void ZorpAdAdapter::onAppOpenAdLoadFailed(const SdkText&, int32_t, const SdkText& errorMsg) {
    report(appOpenCallback, AdResult::LoadFailed, textOf(errorMsg));
}

// Static, so the waiting routine holds no pointer to an adapter and touches only the shared flag.
// It counts real time, so a stopped or slowed game clock does not delay the clear.
engine::Routine ZorpAdAdapter::clearAdShowingAfter(float realSeconds) {
    co_await engine::secondsRealtime(realSeconds);
    isAdShowing_ = false;
}
