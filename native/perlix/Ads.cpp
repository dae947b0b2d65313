// The stand-in's ads: inventory per kind and placement, loads and their failures, shows that
// cover the game, the banner's state.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/PerlixSDK/PerlixSDKConstants.h"
#include "native/perlix/AdCard.h"
#include "native/perlix/StandInState.h"

namespace vessim::native::detail {
namespace {

namespace C = PerlixSDKConstants;
namespace Msg = PerlixSDKMessage;
namespace M = PerlixSDKConstants::Method;
using engine::native::FakeClass;

const char* loadedMessage(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return Msg::onRewardedVideoAdLoaded;
        case AdKind::Interstitial: return Msg::onInterstitialAdLoaded;
        case AdKind::AppOpen: return Msg::onAppOpenAdLoaded;
        case AdKind::Banner: return Msg::onAdLoaded;
    }
    return "";
}

const char* loadFailedMessage(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return Msg::onRewardedVideoAdLoadFailed;
        case AdKind::Interstitial: return Msg::onInterstitialAdLoadFailed;
        case AdKind::AppOpen: return Msg::onAppOpenAdLoadFailed;
        case AdKind::Banner: return Msg::onAdLoadFailed;
    }
    return "";
}

const char* startMessage(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return Msg::onRewardedVideoAdPlayStart;
        case AdKind::Interstitial: return Msg::onInterstitialAdShow;
        case AdKind::AppOpen: return Msg::onAppOpenAdShow;
        case AdKind::Banner: return Msg::onAdImpress;
    }
    return "";
}

// A banner has no close message; the show methods below request covers only for the other three
// kinds.
const char* closeMessage(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return Msg::onRewardedVideoAdPlayClosed;
        case AdKind::Interstitial: return Msg::onInterstitialAdClose;
        case AdKind::AppOpen: return Msg::onAppOpenAdClose;
        case AdKind::Banner: return "";
    }
    return "";
}

const char* clickMessage(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return Msg::onRewardedVideoAdPlayClicked;
        case AdKind::Interstitial: return Msg::onInterstitialAdClick;
        case AdKind::AppOpen: return Msg::onAppOpenAdClick;
        case AdKind::Banner: return Msg::onAdClick;
    }
    return "";
}

// A call without a placement means the default one, which is also the one startAds() stocks.
std::string entryOf(const std::optional<std::string>& entry) { return entry.value_or(C::kDefaultText); }

// A rewarded failure has its own shape, with the code as text under "code"; interstitial and
// app-open failures share the payload with a numeric "errorCode". A banner sends nothing here.
void sendPlayFail(AdKind kind, int32_t code, const std::string& message) {
    switch (kind) {
        case AdKind::Rewarded:
            send(Msg::onRewardedVideoAdPlayFail,
                 dump(json{{"unitId", unitId(kind)}, {"code", std::to_string(code)}, {"message", message}}));
            break;
        case AdKind::Interstitial: send(Msg::onInterstitialAdPlayFail, failedInfoPayload(kind, code, message)); break;
        case AdKind::AppOpen: send(Msg::onAppOpenAdPlayFail, failedInfoPayload(kind, code, message)); break;
        case AdKind::Banner: break;
    }
}

// One placement loads: it gains an ad and says so, or a scripted failure says why not and the load
// is tried again after the refill time.
void load(AdKind kind, const std::string& entry) {
    std::optional<LoadFailures> failure;
    {
        Lock lock(S().mutex);
        // A load that falls due while the ads are not initialised ends without a message and
        // without a retry.
        if (!S().run.inited) return;
        auto& lf = S().scripts.loadFailures[kind];
        if (lf.count > 0) {
            // The count belongs to the kind, not to the placement. With a count of 2 the next two
            // loads of this kind fail, whichever placement they are for, and the third succeeds.
            --lf.count;
            // Copied out, so that the code and text can be sent once the mutex is free.
            failure = lf;
        } else {
            // A placement seen for the first time starts from 0 and so ends up with one ad.
            ++S().run.inventory[{kind, entry}];
        }
    }
    if (failure) {
        send(loadFailedMessage(kind), failedInfoPayload(kind, failure->code, failure->msg));
        after(refillSeconds(), [kind, entry] { load(kind, entry); });
        return;
    }
    send(loadedMessage(kind), callbackInfoPayload(kind, entry));
}

// Reads the scripts without locking, so the caller must hold the mutex. Scripted steps are not
// used up and serve later shows of the kind too. Without them a rewarded ad gives its reward and
// closes, and the others just close.
std::vector<ShowStep> stepsFor(AdKind kind) {
    const auto it = S().scripts.showSteps.find(kind);
    if (it != S().scripts.showSteps.end()) return it->second;
    return showSteps(kind == AdKind::Rewarded ? ShowScript::RewardThenClose : ShowScript::CloseOnly);
}

// A show asked for: it covers the game from the next frame, or fails at once.
bool requestShow(AdKind kind, const std::string& entry) {
    std::vector<ShowStep> steps;
    bool busy = false;
    int have = 0;
    {
        Lock lock(S().mutex);
        steps = stepsFor(kind);
        // A show that is accepted but not yet on screen also counts as busy, so a second request
        // in the same frame is refused.
        busy = S().run.cover || S().run.pendingShow;
        have = S().run.inventory[{kind, entry}];
    }
    if (busy) {
        sendPlayFail(kind, 1, "another ad is showing");
        return false;
    }
    // Only a failure in first place stops the show, and it costs no ad. One further down the list
    // is sent after the cover has closed. This test comes before the stock is looked at, so a
    // scripted failure is reported even when no ad is ready.
    if (!steps.empty() && steps.front().event == ShowStep::Event::PlayFail) {
        sendPlayFail(kind, steps.front().code, steps.front().message);
        return false;
    }
    if (have <= 0) {
        sendPlayFail(kind, 3, "no ad is ready");
        return false;
    }
    {
        Lock lock(S().mutex);
        // The ad is spent when the show is accepted, not when it closes; endCover() arranges the
        // refill.
        --S().run.inventory[{kind, entry}];
        S().run.pendingShow = Show{kind, entry, std::move(steps)};
    }
    note(std::string("a ") + kindName(kind) + " ad will cover the game");
    return true;
}

void beginCover(Show show) {
    Cover c;
    {
        Lock lock(S().mutex);
        c.paused = S().scripts.pauseAroundShows;
    }
    // Raised before the start message, so the game hears of the pause first. `c.paused` remembers
    // the choice, and endCover() resumes only what was paused here.
    if (c.paused) engine::Engine::raiseApplicationPause(true);
    send(startMessage(show.kind), callbackInfoPayload(show.kind, show.entry));
    const double seconds = cardSeconds();
    c.endsAt = now() + seconds;
    // tickAds() compares against this frame, so that the cover does not end in the frame it began.
    c.startFrame = engine::Time::frameCount();
    // With zero seconds there is neither a card nor a stopped clock, yet the cover is still
    // recorded and ends through the same path.
    if (seconds > 0) {
        // As on a phone, the game beneath stands still while the ad covers it.
        c.savedTimeScale = engine::Time::timeScale();
        c.timeScaleTaken = true;
        engine::Time::setTimeScale(0);
        c.card = openAdCard(show.kind, c.endsAt);
    }
    // Moved only here, because the lines above still read the kind and placement from `show`.
    c.show = std::move(show);
    Lock lock(S().mutex);
    S().run.cover = std::move(c);
}

void sendStep(AdKind kind, const std::string& entry, const ShowStep& step) {
    switch (step.event) {
        case ShowStep::Event::Reward:
            // A reward step scripted for another kind of ad is dropped without a message.
            if (kind == AdKind::Rewarded) send(Msg::onReward, callbackInfoPayload(kind, entry));
            break;
        case ShowStep::Event::Close: send(closeMessage(kind), callbackInfoPayload(kind, entry)); break;
        case ShowStep::Event::Click: send(clickMessage(kind), callbackInfoPayload(kind, entry)); break;
        case ShowStep::Event::PlayFail: sendPlayFail(kind, step.code, step.message); break;
    }
}

// Needs a cover to be present, as it dereferences it unconditionally; tickAds() checks that first.
void endCover() {
    Cover c;
    {
        Lock lock(S().mutex);
        c = std::move(*S().run.cover);
        // Cleared before any message is sent, so a show requested in response to the close is not
        // refused as busy.
        S().run.cover.reset();
    }
    closeAdCard(c.card.get());
    // Puts the old scale back only if it is still 0. If the game set another scale while the ad
    // was up, that one stays.
    if (c.timeScaleTaken && engine::Time::timeScale() == 0) engine::Time::setTimeScale(c.savedTimeScale);
    // The game resumes before the steps below, so it is running again when the reward and close
    // messages are sent.
    if (c.paused) engine::Engine::raiseApplicationPause(false);
    const AdKind kind = c.show.kind;
    const std::string entry = c.show.entry;
    for (const ShowStep& step : c.show.steps) {
        // Steps without a delay go out now, in list order. The others count their delay from the
        // end of the cover and not from the step before: two steps of 1 s each both fall due after
        // 1 s.
        if (step.delay <= 0) sendStep(kind, entry, step);
        else after(step.delay, [kind, entry, step] { sendStep(kind, entry, step); });
    }
    // The refill goes to the placement that was shown and adds one ad for the one spent.
    after(refillSeconds(), [kind, entry] { load(kind, entry); });
    note(std::string("the ") + kindName(kind) + " ad closed");
}

// Looks at the default placement alone, and "loading" covers each case of an empty stock once the
// ads are initialised. The caller holds the mutex.
std::string loadingStatus(AdKind kind) {
    if (!S().run.inited) return "not_initialized";
    const auto it = S().run.inventory.find({kind, C::kDefaultText});
    return it != S().run.inventory.end() && it->second > 0 ? "ready" : "loading";
}

bool has(AdKind kind, const std::optional<std::string>& entry) {
    Lock lock(S().mutex);
    // Uses find() so that asking about an unknown placement does not add it to the inventory.
    const auto it = S().run.inventory.find({kind, entryOf(entry)});
    return it != S().run.inventory.end() && it->second > 0;
}

}  // namespace

const char* unitId(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "desktop-rewarded";
        case AdKind::Interstitial: return "desktop-interstitial";
        case AdKind::AppOpen: return "desktop-app-open";
        case AdKind::Banner: return "desktop-banner";
    }
    return "";
}

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::AppOpen: return "app-open";
        case AdKind::Banner: return "banner";
    }
    return "";
}

// The placement travels as "networkPlacement"; the other callback fields are the same for each ad.
std::string callbackInfoPayload(AdKind kind, const std::string& entry) {
    return dump(json{{"unitId", unitId(kind)},
                     {"callbackInfo",
                      {{"revenue", 0.0015}, {"networkFirmId", "desktop"}, {"networkPlacement", entry},
                       {"adSourceId", "desktop-stand-in"}}}});
}

std::string failedInfoPayload(AdKind kind, int32_t code, const std::string& msg) {
    return dump(json{{"unitId", unitId(kind)}, {"errorCode", code}, {"errorMsg", msg}});
}

void startAds() {
    double wait = 0;
    {
        Lock lock(S().mutex);
        // A scripted waiting time wins over the one in the device profile.
        wait = S().scripts.availableAfter.value_or(S().run.profile.availableAfterSeconds);
    }
    after(wait, [] {
        // Gives one ad, or one failed attempt, to the default placement of these kinds. Banners
        // are left out, as they load when they are first shown.
        for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen}) load(kind, C::kDefaultText);
    });
}

// Moves shows along: an accepted one becomes the cover, and a cover whose time is up is ended. The
// state is read under the lock, while the game is paused, messaged or resumed outside it.
void tickAds() {
    std::optional<Show> starting;
    {
        Lock lock(S().mutex);
        if (!S().run.cover && S().run.pendingShow) {
            starting = std::move(S().run.pendingShow);
            // Moving out of an optional leaves it engaged, so without the reset the same show
            // would start again.
            S().run.pendingShow.reset();
        }
    }
    if (starting) beginCover(std::move(*starting));
    bool ending = false;
    {
        Lock lock(S().mutex);
        const auto& c = S().run.cover;
        // The frame test matters for a cover of zero seconds: its end time has already come when
        // it starts, but it still lasts until a later frame.
        ending = c && now() >= c->endsAt && engine::Time::frameCount() > c->startFrame;
    }
    if (ending) endCover();
}

// Only clears the records. No message is sent, and the card, the time scale and the pause are left
// as they are.
void forgetCover() {
    Lock lock(S().mutex);
    S().run.cover.reset();
    S().run.pendingShow.reset();
}

void addAdMethods(FakeClass& cls) {
    const std::string c = C::kBridgeClass;
    cls.method(M::hasReward, scripted(c, M::hasReward, [](const Args& a) -> Value {
        return has(AdKind::Rewarded, textArg(a, 0, M::hasReward));
    }));
    cls.method(M::showReward, scripted(c, M::showReward, [](const Args& a) -> Value {
        // The result is not needed: a refused show has already reported its reason by message.
        requestShow(AdKind::Rewarded, entryOf(textArg(a, 0, M::showReward)));
        return {};
    }));
    cls.method(M::hasInterstitial, scripted(c, M::hasInterstitial, [](const Args& a) -> Value {
        return has(AdKind::Interstitial, textArg(a, 0, M::hasInterstitial));
    }));
    cls.method(M::showInterstitial, scripted(c, M::showInterstitial, [](const Args& a) -> Value {
        requestShow(AdKind::Interstitial, entryOf(textArg(a, 0, M::showInterstitial)));
        return {};
    }));
    cls.method(M::showAppOpenWithTimeout, scripted(c, M::showAppOpenWithTimeout, [](const Args& a) -> Value {
        double timeout = floatArg(a, 0, M::showAppOpenWithTimeout);
        // A negative, infinite or NaN timeout becomes 0, so it never reaches the timer.
        if (!std::isfinite(timeout) || timeout < 0) timeout = 0;
        const std::string entry = C::kDefaultText;
        bool ready = false;
        {
            Lock lock(S().mutex);
            ready = !S().run.cover && !S().run.pendingShow && S().run.inventory[{AdKind::AppOpen, entry}] > 0;
        }
        // Decided once, at the call. If no ad can be shown now, the timeout message follows after
        // the wait, and an ad that loads in the meantime is not shown for this request.
        if (ready) requestShow(AdKind::AppOpen, entry);
        else after(timeout, [entry] { send(Msg::onAppOpenAdTimeout, callbackInfoPayload(AdKind::AppOpen, entry)); });
        return {};
    }));
    cls.method(M::showOrReShowBanner, scripted(c, M::showOrReShowBanner, [](const Args& a) -> Value {
        const int32_t position = intArg(a, 0, M::showOrReShowBanner);
        // Positions 0 to 3 are accepted; anything else throws before the banner or the scripted
        // failures are touched.
        if (position < 0 || position > 3)
            throw engine::native::NativeError("showOrReShowBanner: no banner position " + std::to_string(position));
        std::optional<LoadFailures> failure;
        bool firstLoad = false;
        {
            Lock lock(S().mutex);
            auto& lf = S().scripts.loadFailures[AdKind::Banner];
            if (lf.count > 0) {
                // Uses the same table of failures as load(), but plans no retry; the next call to
                // show the banner is the next attempt.
                --lf.count;
                failure = lf;
            } else {
                BannerState& b = S().run.banner;
                b.visible = true;
                b.removed = false;
                b.position = position;
                // Read before the flag is set on the next line. The loaded message thus goes out
                // for the first successful show and again after a removal, while the impression is
                // sent for each successful show.
                firstLoad = !S().run.bannerLoaded;
                S().run.bannerLoaded = true;
            }
        }
        if (failure) {
            send(Msg::onAdLoadFailed, failedInfoPayload(AdKind::Banner, failure->code, failure->msg));
            return {};
        }
        if (firstLoad) send(Msg::onAdLoaded, callbackInfoPayload(AdKind::Banner, C::kDefaultText));
        send(Msg::onAdImpress, callbackInfoPayload(AdKind::Banner, C::kDefaultText));
        return {};
    }));
    cls.method(M::hideBanner, scripted(c, M::hideBanner, [](const Args&) -> Value {
        Lock lock(S().mutex);
        // The banner stays loaded with its position and colour, so showing it again sends no
        // second loaded message.
        S().run.banner.visible = false;
        return {};
    }));
    cls.method(M::removeBanner, scripted(c, M::removeBanner, [](const Args&) -> Value {
        Lock lock(S().mutex);
        // Unlike hiding, this also drops the position and background, and the next show counts as
        // a first load.
        S().run.banner = BannerState{};
        S().run.bannerLoaded = false;
        return {};
    }));
    cls.method(M::setBannerBackgroundColor, scripted(c, M::setBannerBackgroundColor, [](const Args& a) -> Value {
        const char* m = M::setBannerBackgroundColor;
        const engine::Color colour{floatArg(a, 0, m), floatArg(a, 1, m), floatArg(a, 2, m), floatArg(a, 3, m)};
        Lock lock(S().mutex);
        S().run.banner.background = colour;
        return {};
    }));
    cls.method(M::getLoadingStatusSummary, scripted(c, M::getLoadingStatusSummary, [](const Args&) -> Value {
        Lock lock(S().mutex);
        const BannerState& b = S().run.banner;
        // Visible is tested first, so "removed" and "hidden" only tell apart the two ways of not
        // being shown.
        return dump(json{{"rewarded", loadingStatus(AdKind::Rewarded)},
                         {"interstitial", loadingStatus(AdKind::Interstitial)},
                         {"appOpen", loadingStatus(AdKind::AppOpen)},
                         {"banner", b.visible ? "shown" : (b.removed ? "removed" : "hidden")}});
    }));
    cls.method(M::setWebAdListener, scripted(c, M::setWebAdListener, [](const Args&) -> Value {
        bool ready = false;
        {
            Lock lock(S().mutex);
            ready = S().scripts.webAdReady;
        }
        // Readiness is looked at once, when the listener is set; this call sends nothing if the
        // web ad becomes ready afterwards.
        if (ready) send(Msg::onWebAdLoaded, "");
        return {};
    }));
    cls.method(M::isWebAdReady, scripted(c, M::isWebAdReady, [](const Args&) -> Value {
        Lock lock(S().mutex);
        return S().scripts.webAdReady;
    }));
}

}  // namespace vessim::native::detail
