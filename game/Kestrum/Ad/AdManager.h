#pragma once
// The one facade through which the game deals with ads. Per format (interstitial, rewarded, banner,
// app-open) it holds an adapter, chosen from a priority number whose decimal digits, lowest first,
// name providers in order of preference; it creates the adapters shortly after start-up, asks them
// to load and reload, shows ads, and turns the results the adapters report into the callers'
// callbacks, always at the earliest one frame later. Around every interstitial and rewarded show it
// posts AdActionEvent (Show, then Hide) and marks the game as paused by an ad.
//
// One callback slot per format: a second show of a format before the first finished replaces the
// stored callback; a slot is cleared when its callback runs, so each runs at most once.
//
// A load failure moves the format to the next provider digit, if there is one; with the default
// priorities (5: the publisher's network) interstitial and rewarded share one adapter, and the banner
// and app-open formats have none, so their operations do nothing.
//
// The manager lives on an object of its own, made on first use of instance() and kept across scene
// loads. All operations but startupInit are static and act on that instance.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Kestrum/Ad/AdAdapter.h"
#include "Kestrum/Ad/AdResult.h"
#include "engine/core/Core.h"

// The four priority numbers the start-up sets.
struct AdPriorities {
    int32_t interstitial = 5;
    int32_t rewarded = 5;
    int32_t banner = 5;
    int32_t appOpen = 5;
};

class AdManager : public engine::Behaviour {
public:
    static constexpr int32_t DEFAULT_INTERSTITIAL_PRIORITY = 5;
    static constexpr int32_t DEFAULT_REWARDED_PRIORITY = 5;
    static constexpr int32_t DEFAULT_BANNER_PRIORITY = 5;
    static constexpr int32_t DEFAULT_APP_OPEN_PRIORITY = 5;
    // A reward that arrives this long after the close still counts.
    static constexpr float REWARD_AFTER_CLOSE_GRACE_SECONDS = 0.2f;
    static constexpr float APP_OPEN_DEFAULT_TIMEOUT = 2.0f;

    // The manager; made on first use (none only when the engine is not running).
    static AdManager* instance();

    // Schedules the delayed initialisation: 0.1 s later, once per run.
    void startupInit();

    static void showInterstitialAd(std::function<void()> finishCallback,
                                   std::optional<AdShowingExtension> extension = std::nullopt);
    static void showRewardedVideo(std::function<void(bool)> callback,
                                  std::optional<AdShowingExtension> extension = std::nullopt);
    static void showAppOpenAd(float timeout, std::function<void()> finishCallback);
    static void showAppOpenAd(std::function<void()> finishCallback);
    static bool isInterstitialAdReady();
    // True when ads are skipped; else the rewarded adapter's readiness.
    static bool isRewardedAdReady();
    static bool isAppOpenAdReady();
    static bool isBannerAdLoaded();
    // Ignored while an interstitial load is under way.
    static void loadInterstitialAd();
    static void loadRewarded();
    engine::Routine loadRewardedAdDelayed();
    static void loadAndShowBannerAd(std::function<void()> onShow);
    static void displayBanner();
    static void hideBanner();
    // Engine time of the last interstitial show (also of simulated and skipped ones).
    static float lastTimeShowInterstitial() { return lastTimeShowInterstitial_; }

    // The start-up switch of the root object: no ads, every show finishes at once.
    static bool areAdsSkipped();

    // ---- per-format state ------------------------------------------------------------------------
    struct FormatSlot {
        std::shared_ptr<AdAdapter> adapter;  // may be shared with other formats
        std::string service;                 // the provider's name; detects sharing, names analytics
        int32_t priority = 0;
        int32_t priorityDivisor = 1;          // selects the current digit: 1, 10, 100...
    };
    const FormatSlot& slot(AdFormat format) const;
    const std::shared_ptr<AdAdapter>& interstitialAdapter() const { return slot(AdFormat::Interstitial).adapter; }
    const std::shared_ptr<AdAdapter>& rewardedAdapter() const { return slot(AdFormat::Rewarded).adapter; }
    const std::shared_ptr<AdAdapter>& bannerAdapter() const { return slot(AdFormat::Banner).adapter; }
    const std::shared_ptr<AdAdapter>& appOpenAdapter() const { return slot(AdFormat::AppOpen).adapter; }
    const std::string& interstitialService() const { return slot(AdFormat::Interstitial).service; }
    const std::string& rewardedService() const { return slot(AdFormat::Rewarded).service; }
    bool isInitStarted() const { return isInitStarted_; }
    bool isInterstitialLoading() const { return isInterstitialLoading_; }
    bool isGivenReward() const { return isGivenReward_; }
    bool isBannerLoading() const { return isBannerLoading_; }

    // Test runs choose other priorities here; the start-up reads them in place of the defaults.
    // Forgotten at engine shutdown.
    static void setPriorityProfile(std::optional<AdPriorities> priorities);

    const char* typeName() const override { return "AdManager"; }

private:
    // Start-up.
    void startInitAd();
    engine::Routine initAdDelayed();
    engine::Routine loadInterstitialDelayed();

    // Adapters.
    // The format's adapter of the instance, held for the call: an adapter may report at once, and a
    // report may change the slots.
    static std::shared_ptr<AdAdapter> adapterFor(AdFormat format);
    void createAdapter(AdFormat format);
    static std::shared_ptr<AdAdapter> makeAdapter(AdProvider provider);
    AdResultHandler resultHandler(AdFormat format);
    void destroyAdapter(AdFormat format);
    FormatSlot& slotOf(AdFormat format) { return slots_[static_cast<size_t>(format)]; }

    // What the adapters report.
    void onInterstitialAdResult(AdResult result, const std::string& message);
    void onRewardedAdResult(AdResult result, const std::string& message);
    void onBannerAdResult(AdResult result, const std::string& message);
    void onAppOpenAdResult(AdResult result, const std::string& message);

    // Deferred steps.
    engine::Routine interstitialAdFinishCallbackAsync();
    engine::Routine appOpenAdFinishCallbackAsync();
    engine::Routine rewardedAdCallbackAsync(bool isSuccess);
    engine::Routine checkIsGivenReward();
    engine::Routine onBannerAdShowSucceeded();
    engine::Routine onAdLoadFailed(AdFormat format, std::string message);
    engine::Routine resetPausingDelayed(float delay);
    void failover(AdFormat format, const std::string& message);

    static void markPausedByAd();

    std::array<FormatSlot, 4> slots_{};
    std::function<void()> interstitialFinishCallback_;
    bool isInterstitialLoading_ = false;
    std::function<void(bool)> rewardedVideoCallback_;
    bool isGivenReward_ = false;
    std::function<void()> bannerShowCallback_;
    bool isBannerLoading_ = false;
    bool isBannerLoaded_ = false;
    std::function<void()> appOpenFinishCallback_;
    bool isInitStarted_ = false;

    static void reset();
    static inline float lastTimeShowInterstitial_ = 0;
    static inline std::optional<AdPriorities> priorityProfile_;
    static engine::Ref<AdManager> instance_;
};
