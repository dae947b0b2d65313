#pragma once
// Delivered by the callback receiver, on the main thread.
#include <string>

// The web ad events.
class PerlixSDKWebAdListener {
public:
    virtual ~PerlixSDKWebAdListener() = default;
    virtual void onWebAdLoaded() = 0;
    virtual void onWebAdLoadFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdClose() = 0;
    virtual void onWebAdPlayStart() = 0;
    virtual void onWebAdPlayFailed(const std::string& errorMsg) = 0;
    virtual void onWebAdReward(const std::string& msg) = 0;
};
