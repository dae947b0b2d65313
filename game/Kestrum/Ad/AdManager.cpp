/*
 * Runs ads of four formats through provider adapters and turns their results into callbacks,
 * events, pause handling and reloads. Each format has a slot with a priority number whose decimal
 * digits, read from the right, name the providers to try; a failed load moves the slot on to the
 * next digit. Static calls reach the manager through instance(), ask the slot's adapter and store
 * the caller's callback before the show. Results return through the handler given to the adapter,
 * and much of their work is put off into routines that wait a frame or longer.
 */
#include "Kestrum/Ad/AdManager.h"

#include "Helper/AnalyticHelper.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Ad/AdConstants.h"
#include "Kestrum/Ad/ZorpAdAdapter.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/IngamePausingTracker.h"

engine::Ref<AdManager> AdManager::instance_;

namespace {

using Action = AdActionEvent::AdAction;

// Runs a caller's callback; one that throws is logged and the ad flow goes on.
void runGuarded(const char* which, const std::function<void()>& fn) {
    engine::Engine::guarded("ad callback", which, fn);
}

// The formats that may lend their adapter to the one being created, in order of preference.
std::vector<AdFormat> sharingCandidates(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return {AdFormat::Rewarded, AdFormat::Banner};
        case AdFormat::Rewarded: return {AdFormat::Interstitial, AdFormat::Banner};
        case AdFormat::Banner: return {AdFormat::Interstitial, AdFormat::Rewarded};
        case AdFormat::AppOpen: return {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};
    }
    return {};
}

}  // namespace

// ---- the instance ---------------------------------------------------------------------------------

AdManager* AdManager::instance() {
    // A manager that is being destroyed counts as absent, so a new one takes its place. Before the
    // engine has booted the answer is null, which is why the static calls check for it.
    if (AdManager* current = instance_.get(); current && !current->isDestroying()) return current;
    if (!engine::Engine::isBooted()) return nullptr;
    whenRestarted<AdManager>(&AdManager::reset);
    engine::GameObject* go = engine::GameObject::create(AdConstants::MANAGER_OBJECT_NAME);
    // Keeps the manager, with its adapters and pending callbacks, across scene changes.
    engine::dontDestroyOnLoad(go);
    AdManager* manager = go->addComponent<AdManager>();
    instance_ = manager;
    return manager;
}

void AdManager::reset() {
    instance_ = nullptr;
    lastTimeShowInterstitial_ = 0;
    priorityProfile_.reset();
}

void AdManager::setPriorityProfile(std::optional<AdPriorities> priorities) {
    // Comes before the assignment, because reset also clears priorityProfile_ and would drop the
    // new value if it ran afterwards. The profile is read once, in initAdDelayed(); setting it
    // later does not change the slots.
    whenRestarted<AdManager>(&AdManager::reset);
    priorityProfile_ = priorities;
}

const AdManager::FormatSlot& AdManager::slot(AdFormat format) const {
    // The format's enum value is the index, so the enum and the slot array must keep the same
    // order and size.
    return slots_[static_cast<size_t>(format)];
}

bool AdManager::areAdsSkipped() {
    // Without an InitScript instance, ads are not skipped.
    const InitScript* root = InitScript::instance().get();
    return root && root->skipAllAds;
}

// ---- start-up -------------------------------------------------------------------------------------

void AdManager::startupInit() {
    // The timer may fire after the manager is gone, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<AdManager> self(this);
    TUtils::scheduledCallback(0.1f, [self] {
        if (self) self->startInitAd();
    });
}

void AdManager::startInitAd() {
    // Later calls do nothing, so the slots are not set up twice and the first loads are not
    // scheduled twice.
    if (isInitStarted_) return;
    isInitStarted_ = true;
    startRoutine(initAdDelayed());
}

engine::Routine AdManager::initAdDelayed() {
    co_await engine::seconds(0.1f);
    // Read after the wait, so a profile set within that 0.1 second still counts.
    const AdPriorities p = priorityProfile_.value_or(AdPriorities{DEFAULT_INTERSTITIAL_PRIORITY, DEFAULT_REWARDED_PRIORITY,
                                                                  DEFAULT_BANNER_PRIORITY, DEFAULT_APP_OPEN_PRIORITY});
    slotOf(AdFormat::Interstitial).priority = p.interstitial;
    slotOf(AdFormat::Rewarded).priority = p.rewarded;
    slotOf(AdFormat::Banner).priority = p.banner;
    slotOf(AdFormat::AppOpen).priority = p.appOpen;
    // Interstitial comes first, so when both formats name the same provider, the rewarded slot
    // finds this adapter and shares it.
    createAdapter(AdFormat::Interstitial);
    createAdapter(AdFormat::Rewarded);
    // Both waits start now: the rewarded load is asked for after 5 seconds and the interstitial
    // load after 10.
    startRoutine(loadRewardedAdDelayed());
    startRoutine(loadInterstitialDelayed());
}

engine::Routine AdManager::loadRewardedAdDelayed() {
    co_await engine::seconds(5.f);
    loadRewarded();
}

engine::Routine AdManager::loadInterstitialDelayed() {
    co_await engine::seconds(10.f);
    // Also scheduled after a close and after a failover. Another load may have started or finished
    // during the wait, so both states are checked again here.
    if (!isInterstitialLoading_ && !isInterstitialAdReady()) loadInterstitialAd();
}

// ---- adapters -------------------------------------------------------------------------------------

std::shared_ptr<AdAdapter> AdManager::makeAdapter(AdProvider provider) {
    // A digit without an adapter class gives null, and createAdapter() then leaves the slot as it
    // is.
    if (provider == AdProvider::Zorp) return std::make_shared<ZorpAdAdapter>();
    return nullptr;
}

AdResultHandler AdManager::resultHandler(AdFormat format) {
    // The adapter may outlive the manager: it reaches it only while it is alive.
    engine::Ref<AdManager> self(this);
    return [self, format](AdResult result, const std::string& message) {
        AdManager* m = self.get();
        if (!m) return;
        switch (format) {
            case AdFormat::Interstitial: m->onInterstitialAdResult(result, message); break;
            case AdFormat::Rewarded: m->onRewardedAdResult(result, message); break;
            case AdFormat::Banner: m->onBannerAdResult(result, message); break;
            case AdFormat::AppOpen: m->onAppOpenAdResult(result, message); break;
        }
    };
}

void AdManager::createAdapter(AdFormat format) {
    FormatSlot& s = slotOf(format);
    // Picks one decimal digit: with priority 21, divisor 1 gives 1 and divisor 10 gives 2. A 0
    // inside the number ends the chain early: for 201, divisor 10 gives 0, the slot stays without
    // an adapter, and nothing is left to report a failure that would lead on to the 2.
    const int32_t digit = (s.priority / s.priorityDivisor) % 10;
    if (digit <= 0) {
        s.adapter = nullptr;
        return;
    }
    const auto provider = static_cast<AdProvider>(digit);
    std::shared_ptr<AdAdapter> adapter = makeAdapter(provider);
    if (!adapter) return;
    s.service = enumName(provider);
    // A format that already has an adapter of the same service lends it, and the first match wins.
    // Only slots filled earlier can lend, so the order of the createAdapter() calls decides who
    // shares with whom.
    for (AdFormat other : sharingCandidates(format)) {
        const FormatSlot& o = slot(other);
        if (o.adapter && o.service == s.service) {
            adapter = o.adapter;  // the new one is dropped
            if (format == AdFormat::Rewarded && other == AdFormat::Interstitial)
                engine::Log::info(std::string(AdConstants::LOG_REWARDED_SHARES_INTERSTITIAL) + s.service);
            break;
        }
    }
    s.adapter = adapter;
    // Done after the sharing choice, so that the handler lands on the adapter the slot really
    // uses. On a shared adapter the other formats' handlers stay in place.
    switch (format) {
        case AdFormat::Interstitial: adapter->initInterstitial(resultHandler(format)); break;
        case AdFormat::Rewarded: adapter->initRewarded(resultHandler(format)); break;
        case AdFormat::Banner: adapter->initBanner(resultHandler(format)); break;
        case AdFormat::AppOpen: adapter->initAppOpen(resultHandler(format)); break;
    }
    engine::Log::info(std::string(AdConstants::LOG_ADAPTER_READY) + s.service);
}

void AdManager::destroyAdapter(AdFormat format) {
    // A reference to the slot's own pointer: the slot must still hold the adapter when this is
    // called, so failover() empties it only afterwards.
    const std::shared_ptr<AdAdapter>& adapter = slot(format).adapter;
    if (!adapter) return;
    int holders = 0;
    // The count includes the asking slot itself, so 1 means that no other format uses the adapter
    // and 2 means that it is shared.
    for (const FormatSlot& s : slots_) holders += s.adapter == adapter;
    // A shared adapter still serves another format.
    if (holders <= 1) adapter->destroy();
}

// ---- readiness and loads --------------------------------------------------------------------------

std::shared_ptr<AdAdapter> AdManager::adapterFor(AdFormat format) {
    AdManager* m = instance();
    // Returns an owning copy, so the adapter stays alive for the caller even if its slot is
    // emptied during the call. A non-null result also implies that a manager exists.
    return m ? m->slot(format).adapter : nullptr;
}

bool AdManager::isInterstitialAdReady() {
    const auto adapter = adapterFor(AdFormat::Interstitial);
    return adapter && adapter->isInterstitialReady();
}

bool AdManager::isRewardedAdReady() {
    // With ads skipped the reward is granted without an ad, so callers that ask first must hear
    // yes.
    if (areAdsSkipped()) return true;
    const auto adapter = adapterFor(AdFormat::Rewarded);
    return adapter && adapter->isRewardedReady();
}

bool AdManager::isAppOpenAdReady() {
    const auto adapter = adapterFor(AdFormat::AppOpen);
    return adapter && adapter->isAppOpenReady();
}

bool AdManager::isBannerAdLoaded() {
    AdManager* m = instance();
    return m && m->isBannerLoaded_;
}

void AdManager::loadInterstitialAd() {
    const auto adapter = adapterFor(AdFormat::Interstitial);
    if (!adapter || instance()->isInterstitialLoading_) return;
    // Set before the call: an adapter that reports success from within loadInterstitial() clears
    // the flag, and setting it afterwards would leave it stuck. A failover to a further provider
    // clears it as well.
    instance()->isInterstitialLoading_ = true;
    adapter->loadInterstitial();
}

void AdManager::loadRewarded() {
    if (const auto adapter = adapterFor(AdFormat::Rewarded)) adapter->loadRewarded();
}

void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
    const auto adapter = adapterFor(AdFormat::Banner);
    // While a banner is loading, a second request is dropped together with its callback; the first
    // caller's callback stays stored.
    if (!adapter || instance()->isBannerLoading_) return;
    instance()->bannerShowCallback_ = std::move(onShow);
    instance()->isBannerLoading_ = true;
    adapter->loadAndShowBanner();
}

void AdManager::displayBanner() {
    if (!isBannerAdLoaded()) return;
    if (const auto adapter = adapterFor(AdFormat::Banner)) adapter->displayBanner();
}

void AdManager::hideBanner() {
    if (const auto adapter = adapterFor(AdFormat::Banner)) adapter->hideBanner();
}

// ---- shows ----------------------------------------------------------------------------------------

void AdManager::markPausedByAd() {
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance().get())
        tracker->setPausingSource(IngamePausingSource::Ad, 0);
}

void AdManager::showInterstitialAd(std::function<void()> finishCallback, std::optional<AdShowingExtension> extension) {
    AdManager* m = instance();
    // The extension's result takes precedence; with ads merely skipped, the show counts as Closed.
    // Without a manager the code falls through to the last line, since no adapter is found either.
    if (m && (extension || areAdsSkipped())) {
        // No ad is asked for: the result is fed to the handler as if the adapter had reported it.
        lastTimeShowInterstitial_ = engine::Time::time();
        m->interstitialFinishCallback_ = std::move(finishCallback);
        AdActionEvent::trigger(Action::Show, AdFormat::Interstitial);
        m->onInterstitialAdResult(extension ? extension->result : AdResult::Closed, {});
        return;
    }
    if (const auto adapter = adapterFor(AdFormat::Interstitial); adapter && adapter->isInterstitialReady()) {
        // Stored before the show, because the adapter may report a result while showInterstitial()
        // is still running. m is not null here: the adapter came from the same instance.
        m->interstitialFinishCallback_ = std::move(finishCallback);
        AdActionEvent::trigger(Action::Show, AdFormat::Interstitial);
        markPausedByAd();
        adapter->showInterstitial();
        lastTimeShowInterstitial_ = engine::Time::time();
        AnalyticHelper::logEventShowAd(m->interstitialService(), enumName(AdFormat::Interstitial));
        return;
    }
    // No ad could be shown: the callback runs at once, within this call, whereas after a shown ad
    // it waits for the next frame.
    if (finishCallback) runGuarded("interstitial finish", finishCallback);
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback, std::optional<AdShowingExtension> extension) {
    AdManager* m = instance();
    // Without a manager the callback is dropped and hears nothing.
    if (!m) return;
    if (extension) {
        m->rewardedVideoCallback_ = std::move(callback);
        AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
        m->onRewardedAdResult(extension->result, {});
        return;
    }
    if (areAdsSkipped()) {
        m->rewardedVideoCallback_ = std::move(callback);
        AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
        // Grants the reward without an ad: the callback hears true on the next frame, followed by
        // the Hide event.
        m->isGivenReward_ = true;
        m->startRoutine(m->rewardedAdCallbackAsync(true));
        return;
    }
    const auto adapter = adapterFor(AdFormat::Rewarded);
    if (adapter && adapter->isRewardedReady()) {
        // Cleared before each real show, or a reward from the previous video would make
        // checkIsGivenReward() treat this one as rewarded too.
        m->isGivenReward_ = false;
        m->rewardedVideoCallback_ = std::move(callback);
        AdActionEvent::trigger(Action::Show, AdFormat::Rewarded);
        markPausedByAd();
        adapter->showRewarded();
        AnalyticHelper::logEventShowAd(m->rewardedService(), enumName(AdFormat::Rewarded));
    }
    // Not ready: nothing happens; callers ask isRewardedAdReady() first.
}

void AdManager::showAppOpenAd(float timeout, std::function<void()> finishCallback) {
    AdManager* m = instance();
    // m is used only inside this branch, where an adapter was found and the manager therefore
    // exists.
    if (const auto adapter = adapterFor(AdFormat::AppOpen); adapter && adapter->isAppOpenReady()) {
        markPausedByAd();
        m->appOpenFinishCallback_ = std::move(finishCallback);
        adapter->showAppOpen(timeout);
        AnalyticHelper::logEventShowAd(m->slot(AdFormat::AppOpen).service, enumName(AdFormat::AppOpen));
        return;
    }
    if (finishCallback) runGuarded("app-open finish", finishCallback);
}

void AdManager::showAppOpenAd(std::function<void()> finishCallback) {
    showAppOpenAd(APP_OPEN_DEFAULT_TIMEOUT, std::move(finishCallback));
}

// ---- results ----------------------------------------------------------------------------------------

void AdManager::onInterstitialAdResult(AdResult result, const std::string& message) {
    // A failed show and a close both end the caller's wait. Only a close schedules the next load,
    // and it releases the pause with a delay of 0.5 instead of 0.
    switch (result) {
        case AdResult::LoadFailed: startRoutine(onAdLoadFailed(AdFormat::Interstitial, message)); break;
        case AdResult::LoadSucceeded: isInterstitialLoading_ = false; break;
        case AdResult::ShowFailed:
            startRoutine(interstitialAdFinishCallbackAsync());
            startRoutine(resetPausingDelayed(0));
            break;
        case AdResult::Closed:
            startRoutine(interstitialAdFinishCallbackAsync());
            startRoutine(loadInterstitialDelayed());
            startRoutine(resetPausingDelayed(0.5f));
            break;
        case AdResult::ShowSucceeded:
        case AdResult::Rewarded: break;
    }
}

void AdManager::onRewardedAdResult(AdResult result, const std::string& message) {
    switch (result) {
        case AdResult::LoadFailed: startRoutine(onAdLoadFailed(AdFormat::Rewarded, message)); break;
        case AdResult::ShowFailed:
            startRoutine(rewardedAdCallbackAsync(false));
            startRoutine(resetPausingDelayed(0));
            break;
        case AdResult::Closed:
            // The next video is requested at once, without the 5-second wait used at start-up and
            // after a failover.
            loadRewarded();
            startRoutine(resetPausingDelayed(0.5f));
            // The reward may be reported after the close, so the false answer is held back until
            // the grace time has passed.
            startRoutine(checkIsGivenReward());
            break;
        case AdResult::Rewarded:
            // The flag is set now, not in the routine, so that a close check finds it even before
            // the callback has run.
            isGivenReward_ = true;
            startRoutine(rewardedAdCallbackAsync(true));
            break;
        case AdResult::LoadSucceeded:
        case AdResult::ShowSucceeded: break;
    }
}

void AdManager::onBannerAdResult(AdResult result, const std::string& message) {
    switch (result) {
        case AdResult::LoadFailed: startRoutine(onAdLoadFailed(AdFormat::Banner, message)); break;
        // A banner counts as loaded once it has been shown; LoadSucceeded alone changes nothing.
        case AdResult::ShowSucceeded: startRoutine(onBannerAdShowSucceeded()); break;
        case AdResult::LoadSucceeded:
        case AdResult::ShowFailed:
        case AdResult::Closed:
        case AdResult::Rewarded: break;
    }
}

void AdManager::onAppOpenAdResult(AdResult result, const std::string& message) {
    switch (result) {
        case AdResult::LoadFailed: startRoutine(onAdLoadFailed(AdFormat::AppOpen, message)); break;
        case AdResult::ShowFailed:
            startRoutine(appOpenAdFinishCallbackAsync());
            startRoutine(resetPausingDelayed(0));
            break;
        case AdResult::Closed:
            // Unlike the interstitial and rewarded formats, closing an app-open ad starts no new
            // load here.
            startRoutine(appOpenAdFinishCallbackAsync());
            startRoutine(resetPausingDelayed(0.5f));
            break;
        case AdResult::LoadSucceeded:
        case AdResult::ShowSucceeded:
        case AdResult::Rewarded: break;
    }
}

// ---- deferred steps ---------------------------------------------------------------------------------
// A slot is emptied before its callback runs: a callback that starts the next show of its format
// stores the new callback, which must not be cleared behind it.

engine::Routine AdManager::interstitialAdFinishCallbackAsync() {
    // Leaves the adapter's call before foreign code runs. The Hide event follows the callback and
    // is sent even when no callback was stored.
    co_await engine::nextFrame();
    if (std::function<void()> callback = std::exchange(interstitialFinishCallback_, nullptr))
        runGuarded("interstitial finish", callback);
    AdActionEvent::trigger(Action::Hide, AdFormat::Interstitial);
}

engine::Routine AdManager::appOpenAdFinishCallbackAsync() {
    co_await engine::nextFrame();
    if (std::function<void()> callback = std::exchange(appOpenFinishCallback_, nullptr))
        runGuarded("app-open finish", callback);
    AdActionEvent::trigger(Action::Hide, AdFormat::AppOpen);
}

engine::Routine AdManager::rewardedAdCallbackAsync(bool isSuccess) {
    co_await engine::nextFrame();
    // Taking the callback out also makes it answer once: whichever of the reward, the failed show
    // or the close check comes first gets it, and the others find the slot empty.
    if (std::function<void(bool)> callback = std::exchange(rewardedVideoCallback_, nullptr))
        runGuarded("rewarded", [&callback, isSuccess] { callback(isSuccess); });
    AdActionEvent::trigger(Action::Hide, AdFormat::Rewarded);
}

engine::Routine AdManager::checkIsGivenReward() {
    co_await engine::seconds(REWARD_AFTER_CLOSE_GRACE_SECONDS);
    // The Rewarded result has already scheduled the callback with true.
    if (isGivenReward_) co_return;
    // Closed without a reward: the caller hears false; no Hide event for this show.
    if (std::function<void(bool)> callback = std::exchange(rewardedVideoCallback_, nullptr))
        runGuarded("rewarded", [&callback] { callback(false); });
}

engine::Routine AdManager::onBannerAdShowSucceeded() {
    co_await engine::nextFrame();
    isBannerLoading_ = false;
    isBannerLoaded_ = true;
    // Runs for the first successful show after a request; later shows find the slot empty but are
    // still logged.
    if (std::function<void()> callback = std::exchange(bannerShowCallback_, nullptr)) runGuarded("banner shown", callback);
    AnalyticHelper::logEventShowAd(slot(AdFormat::Banner).service, enumName(AdFormat::Banner));
}

engine::Routine AdManager::resetPausingDelayed(float delay) {
    co_await engine::nextFrame();
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance().get()) tracker->resetPausingSourceDelayed(delay);
}

// The message is taken by value: the routine resumes a frame later, when the string behind the
// adapter's reference may be gone.
engine::Routine AdManager::onAdLoadFailed(AdFormat format, std::string message) {
    co_await engine::nextFrame();
    failover(format, message);
}

void AdManager::failover(AdFormat format, const std::string& message) {
    FormatSlot& s = slotOf(format);
    engine::Log::info(std::string(AdConstants::LOG_LOAD_FAILED) + enumName(format) + ": " + message);
    // Logged before createAdapter() runs, because that puts the next provider's name into
    // s.service.
    AnalyticHelper::logEventLoadAdFailed(s.service, enumName(format), message);
    // Wide arithmetic: the divisor of the last digit of a 32-bit priority times 10 is past the range.
    const int64_t nextDivisor = static_cast<int64_t>(s.priorityDivisor) * 10;
    // With priority 21 the first failure gives 21 / 10 = 2 and goes on; the second gives 21 / 100
    // = 0 and stops. On the last provider the slot keeps its adapter and its divisor.
    if (static_cast<int64_t>(s.priority) / nextDivisor == 0) return;  // no further provider
    destroyAdapter(format);
    // The load that set this flag has ended; left set, it would make the delayed load for the next
    // provider return at once.
    if (format == AdFormat::Interstitial) isInterstitialLoading_ = false;
    if (format == AdFormat::Banner) {
        isBannerLoading_ = false;
        isBannerLoaded_ = false;
    }
    s.adapter = nullptr;
    // The cast loses nothing: the check above lets through only divisors no larger than the 32-bit
    // priority.
    s.priorityDivisor = static_cast<int32_t>(nextDivisor);
    createAdapter(format);
    // Interstitial and rewarded ads load again by themselves after their usual waits. For a banner
    // or app-open ad the stored callback is dropped unheard, and the caller has to ask again.
    switch (format) {
        case AdFormat::Interstitial: startRoutine(loadInterstitialDelayed()); break;
        case AdFormat::Rewarded: startRoutine(loadRewardedAdDelayed()); break;
        case AdFormat::Banner: bannerShowCallback_ = nullptr; break;
        case AdFormat::AppOpen: appOpenFinishCallback_ = nullptr; break;
    }
}
