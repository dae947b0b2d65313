#pragma once
// The gate every watch-an-ad button goes through. A rewarded request is paid with a free-ad ticket
// when the player has one, granted outright when ads are turned off for the player, and otherwise
// shown as a rewarded ad (or answered with a "no ad available" toast). The interstitial entry lets a
// result window show an interstitial, or just go on.
#include <functional>
#include <string>
#include <string_view>

class AdHelper {
public:
    // itemId names what the ad pays for (analytics only). With no ad available neither callback runs.
    static void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
    static void showInterstitialAdValidated(std::function<void()> finishCallback);
};
