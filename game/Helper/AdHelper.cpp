/*
 * Decides how a request to watch an ad is settled and reports the outcome through the caller's
 * callbacks. A rewarded request tries, in order, a ticket, the ads-free grant and a ready ad, and
 * the first that applies ends the search. An interstitial request always ends in the finish
 * callback being called here or handed to the ad manager.
 */
#include "Helper/AdHelper.h"

#include "Helper/AnalyticHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameToast.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/Ad/AdConstants.h"
#include "Kestrum/Ad/AdManager.h"

void AdHelper::showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    // What an ad pays for comes from the game's data: while it is damaged neither a ticket nor an ad goes.
    if (refusedForDamagedData("a rewarded ad")) return;
    // A ticket first: tickets exist to skip ads, whatever else holds.
    if (FreeAdTicketHelper::value() >= 1) {
        // The ticket is taken before the reward is given, so onSuccess already sees the lowered
        // count.
        FreeAdTicketHelper::update(-1, true);
        FreeAdTicketHelper::refreshUi();
        GameToast::show(AdConstants::TOAST_TICKET_USED, AdConstants::TOAST_SECONDS);
        if (onSuccess) onSuccess();
        return;
    }
    if (ProductPackageHelper::isAdsFree()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (AdManager::isRewardedAdReady()) {
        // Copied because the callback may run after the caller's text behind itemId is gone.
        std::string item(itemId);
        AdManager::showRewardedVideo([item, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool isSuccess) {
            if (isSuccess) {
                if (onSuccess) onSuccess();
                AnalyticHelper::logEventWatchRewardedAdSuccess(item);
            } else if (onFailed) {
                onFailed();
            }
        });
    } else {
        GameToast::show(AdConstants::TOAST_NO_AD_AVAILABLE, AdConstants::TOAST_SECONDS);
    }
    // Reached with an ad shown or none available, but not after a ticket or an ads-free grant,
    // since those return earlier.
    AnalyticHelper::logEventRequestWatchRewardedAd(itemId);
}

void AdHelper::showInterstitialAdValidated(std::function<void()> finishCallback) {
    const bool ready = AdManager::isInterstitialAdReady();
    const bool adsFree = ProductPackageHelper::isAdsFree();
    if (ready && !adsFree) {
        AdManager::showInterstitialAd(std::move(finishCallback));
        return;
    }
    if (finishCallback) finishCallback();
    // Loads an ad for a later request. `ready` was read before the callback ran, so the callback
    // cannot change this choice.
    if (!ready && !adsFree) AdManager::loadInterstitialAd();
}
