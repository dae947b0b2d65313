/*
 * Drives the SDK test screen from registration to drawing. start() hands the SDK a set of
 * callbacks and ad listeners, and their events come back through log(), which feeds both the
 * engine log and the panel's lines. Each frame then applies touch scrolling and runs one GUI pass,
 * in which a pressed button runs its SDK call. Answers may arrive after the call that asked for
 * them, so the callbacks hold a checked reference to the screen instead of a bare pointer. The
 * scene registration at the end makes sure an SDK front exists before the screen is added.
 */
#include "PerlixSDK/PerlixSDKDemo.h"

#include <exception>

#include "Kestrum/Utility/PlayerPrefsX.h"
#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/PerlixSDKDemoRecordText.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/bean/CustomEvent.h"
#include "PerlixSDK/bean/LOGIN_TYPE.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"

using engine::ImmediateGui;
using sdkdemo::recordText;

namespace {

// ---- the screen's fixed texts ----
constexpr char kLineSeparator[] = "\n";
// The log panel's text keeps this far from the screen's side edges, and its content area is this
// high: the label covers all of it, so a scroll shows the lines below the first screenful.
constexpr float kLogMargin = 12;
constexpr float kLogContentHeight = 2000;

}  // namespace

// ---- the listeners ---------------------------------------------------------------------------

class PerlixSDKDemo::DemoWebAdListener : public PerlixSDKWebAdListener {
public:
    explicit DemoWebAdListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
    // The ad bridge receives this listener as a shared_ptr, so its lifetime is not tied to the
    // screen's. The reference is therefore tested on every event, and an event without a screen is
    // dropped.
    void say(const std::string& s) {
        if (demo) demo->log(s);
    }
    void onWebAdLoaded() override { say("web ad: loaded"); }
    void onWebAdLoadFailed(const std::string& errorMsg) override { say("web ad: load failed: " + errorMsg); }
    void onWebAdClose() override { say("web ad: closed"); }
    void onWebAdPlayStart() override { say("web ad: play started"); }
    void onWebAdPlayFailed(const std::string& errorMsg) override { say("web ad: play failed: " + errorMsg); }
    void onWebAdReward(const std::string& msg) override { say("web ad: reward: " + msg); }
};

class PerlixSDKDemo::DemoAppOpenListener : public PerlixSDKAppOpenAdListener {
public:
    explicit DemoAppOpenListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
    void say(const char* s) {
        if (demo) demo->log(s);
    }
    void onAppOpenAdTimeout(const SdkText&) override { say("app-open ad: timed out"); }
    void onAppOpenAdShow(const SdkText&, const CallbackInfo&) override { say("app-open ad: shown"); }
    void onAppOpenAdClose(const SdkText&, const CallbackInfo&) override { say("app-open ad: closed"); }
    void onAppOpenAdClick(const SdkText&, const CallbackInfo&) override { say("app-open ad: clicked"); }
    void onAppOpenAdLoaded(const SdkText&, const CallbackInfo&) override { say("app-open ad: loaded"); }
    // The error code and message are ignored here, so the panel tells that a load failed but not
    // why; the web listener above appends its message.
    void onAppOpenAdLoadFailed(const SdkText&, int32_t, const SdkText&) override { say("app-open ad: load failed"); }
};

// Reward and close are logged as separate events, so the panel shows the order in which they
// arrive.
class PerlixSDKDemo::DemoRewardListener : public PerlixSDKRewardedVideoListener {
public:
    explicit DemoRewardListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
    void say(const char* s) {
        if (demo) demo->log(s);
    }
    void onRewardedVideoAdPlayStart(const SdkText&, const CallbackInfo&) override { say("rewarded ad: play started"); }
    void onRewardedVideoAdPlayFail(const SdkText&, const SdkText&, const SdkText&) override { say("rewarded ad: play failed"); }
    void onRewardedVideoAdPlayClosed(const SdkText&, const CallbackInfo&) override { say("rewarded ad: closed"); }
    void onRewardedVideoAdPlayClicked(const SdkText&, const CallbackInfo&) override { say("rewarded ad: clicked"); }
    void onRewardedVideoAdLoaded(const SdkText&, const CallbackInfo&) override { say("rewarded ad: loaded"); }
    void onRewardedVideoAdLoadFailed(const SdkText&, int32_t, const SdkText&) override { say("rewarded ad: load failed"); }
    void onReward(const SdkText&, const CallbackInfo&) override { say("rewarded ad: reward"); }
};

class PerlixSDKDemo::DemoInterListener : public PerlixSDKInterstitialAdListener {
public:
    explicit DemoInterListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
    void say(const char* s) {
        if (demo) demo->log(s);
    }
    void onInterstitialAdShow(const SdkText&, const CallbackInfo&) override { say("interstitial: shown"); }
    void onInterstitialAdClose(const SdkText&, const CallbackInfo&) override { say("interstitial: closed"); }
    void onInterstitialAdClick(const SdkText&, const CallbackInfo&) override { say("interstitial: clicked"); }
    void onInterstitialAdLoaded(const SdkText&, const CallbackInfo&) override { say("interstitial: loaded"); }
    void onInterstitialAdLoadFailed(const SdkText&, int32_t, const SdkText&) override { say("interstitial: load failed"); }
    void onInterstitialAdPlayFail(const SdkText&, int32_t, const SdkText&) override { say("interstitial: play failed"); }
};

class PerlixSDKDemo::DemoBannerListener : public PerlixSDKBannerAdListener {
public:
    explicit DemoBannerListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
    void say(const char* s) {
        if (demo) demo->log(s);
    }
    void onAdImpress(const SdkText&, const CallbackInfo&) override { say("banner: impression"); }
    void onAdClick(const SdkText&, const CallbackInfo&) override { say("banner: clicked"); }
    void onAdLoaded(const SdkText&, const CallbackInfo&) override { say("banner: loaded"); }
    void onAdLoadFailed(const SdkText&, int32_t, const SdkText&) override { say("banner: load failed"); }
};

// ---- the screen ------------------------------------------------------------------------------

void PerlixSDKDemo::log(const std::string& s) {
    // Nothing is trimmed here: several lines can be added within one frame, and onGui() cuts the
    // list back to its cap at the next pass.
    engine::Log::info(s);
    logLines.push_back(s);
}

void PerlixSDKDemo::InitCallback(const std::optional<InitSuccessResult>& result) {
    // Written before the front is looked up, so the answer is on the panel even when there is no
    // front to continue with. An empty result does not stop the steps below.
    log("init answered: " + (result ? result->ToJson() : std::string(NO_DATA)) + " (end of init)");
    PerlixSDK* sdk = PerlixSDK::instance().get();
    if (!sdk) return;
    sdk->UploadIntoGame(std::string("demo_server_1"), std::string("Demo server"), std::string("demo_role_1"),
                        std::string("Demo role"));
    // The login answers through callbacks, so they capture this reference and test it before
    // touching the screen.
    const engine::Ref<PerlixSDKDemo> self(this);
    PerlixSDKUserPayment::instance().autoLoginAsync(
        true,
        [self](const std::optional<AutoLoginResult>& r) {
            if (!self) return;
            self->log("auto login (start-up) ok: " + recordText(r));
            if (PerlixSDK* front = PerlixSDK::instance().get())
                front->UploadRoleLogin(std::string("demo_server_2"), std::string("Demo server 2"),
                                       std::string("demo_role_2"), std::string("Demo role 2"));
        },
        [self](const std::optional<State>& s) {
            if (self) self->log("auto login (start-up) failed: " + recordText(s));
        });
}

void PerlixSDKDemo::AttationInfoCallback(const std::optional<AttributionInfo>& info) {
    log("attribution: " + (info ? info->ToJson() : std::string(NO_DATA)));
}

void PerlixSDKDemo::AppJumpCallback(const SdkAnyMap& dataDict) {
    // Keys exist only on a JSON object, so an array, a plain value or null is ignored before
    // it.key() is used.
    if (!dataDict.is_object()) return;
    for (auto it = dataDict.begin(); it != dataDict.end(); ++it)
        log("app jump: " + it.key() + " = " + it.value().dump());
}

void PerlixSDKDemo::onRemoteConfig(const OnlineConfigResult& result) { log("remote config: " + writeSdkRecord(result)); }

void PerlixSDKDemo::onAdvertisingActive(const std::string&) {
    log("advertising active: showing the app-open ad");
    // The outcome is not read here; it reaches the panel through the app-open listener registered
    // in start().
    PerlixSDKAd::bridgeAdapter().ShowAppOpenWithTimeout(5);
}

void PerlixSDKDemo::start() {
    if (started_) return;
    // Set before the front is looked up, so a start that finds no front is not tried again by a
    // later call.
    started_ = true;
    // Sizes are taken once, in whole pixels: a 1080 by 1920 screen gives buttons 540 wide and 147
    // high (1920 / 13 rounded down). A later change of screen size does not alter them, although
    // onGui() reads the screen size on each pass.
    buttonWidth = engine::Screen::width() / 2;
    buttonHeight = engine::Screen::height() / 13;
    buttonScroll = {0, 0};
    logScroll = {0, 0};
    PerlixSDK* sdk = PerlixSDK::instance().get();
    if (!sdk) {
        log("the SDK front is missing: nothing registered");
        return;
    }
    const engine::Ref<PerlixSDKDemo> self(this);
    sdk->SetAttributionInfoListener([self](const std::optional<AttributionInfo>& info) {
        if (self) self->AttationInfoCallback(info);
    });
    sdk->setInitSuccessDelegate([self](const std::optional<InitSuccessResult>& r) {
        if (self) self->InitCallback(r);
    });
    sdk->setAppJumpDelegate([self](const SdkAnyMap& data) {
        if (self) self->AppJumpCallback(data);
    });
    BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
    // Read only at this point, so hasTestWeb must be set before the screen starts for web ad
    // events to be logged.
    if (hasTestWeb) ads.SetperlixSDKWebAdListener(std::make_shared<DemoWebAdListener>(this));
    ads.SetPerlixSDKAppOpenAdListener(std::make_shared<DemoAppOpenListener>(this));
    ads.SetPerlixSDKRewardedVideoListener(std::make_shared<DemoRewardListener>(this));
    ads.SetPerlixSDKInterstitialAdListener(std::make_shared<DemoInterListener>(this));
    ads.SetPerlixSDKBannerAdListener(std::make_shared<DemoBannerListener>(this));
    ads.SetAdvertisingActiveListenter([self](const std::string& s) {
        if (self) self->onAdvertisingActive(s);
    });
    sdk->getRemoteConfigAsync([self](const OnlineConfigResult& r) {
        if (self) self->onRemoteConfig(r);
    });
}

void PerlixSDKDemo::update() {
    // Scrolling comes first so that the pass draws with this frame's offsets.
    touchScroll();
    onGui();
}

void PerlixSDKDemo::touchScroll() {
    const bool down = engine::Input::getMouseButton();
    const engine::Vector2 at = engine::Input::mousePosition();
    bool moved = false;
    for (const engine::PointerEvent& e : engine::Input::pointerEventsThisFrame())
        if (e.kind == engine::PointerEvent::Kind::Move) moved = true;
    // The button must also have been down in the previous frame; otherwise a new touch would
    // scroll by the distance from wherever the pointer was last seen.
    if (down && touchWasDown_ && moved) {
        const engine::Vector2 delta{at.x - lastTouch_.x, at.y - lastTouch_.y};
        // The list is chosen by where the pointer is now, not where the drag began. At height 1920
        // the border is 480 * 3 = 1440: y = 1439 scrolls the buttons and y = 1440 the log. A
        // height of zero falls to the buttons.
        const float h = float(engine::Screen::height());
        // Pointer positions count from the bottom edge: the lower three quarters are the buttons.
        if (at.y < float(engine::Screen::height() / 4) * 3.f || h <= 0) {
            buttonScroll.y += delta.y;
        } else {
            // Both signs make the content follow the finger: a drag to the right lowers the
            // horizontal offset, while a drag upwards, where y grows, raises the vertical one.
            logScroll.x -= delta.x;
            logScroll.y += delta.y;
        }
    }
    touchWasDown_ = down;
    lastTouch_ = at;
}

std::string PerlixSDKDemo::panelText() const {
    std::string text = PerlixSDKConstants::kDefaultText;
    text += kLineSeparator;
    // Walking backwards puts the latest event at the top, visible without scrolling: after logging
    // "a" then "b", the panel reads default text, "b", "a".
    for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) {
        text += *it;
        text += kLineSeparator;
    }
    return text;
}

bool PerlixSDKDemo::row(RowPlace& place, const char* label) {
    engine::GuiStyle style = engine::GuiStyle::button();
    style.fontSize = 28;
    style.textColor = engine::Color::white();
    style.wordWrap = true;
    // The first row sits at place.top and each later one a button height plus 10 below the last.
    // With height 147 and a top of 642, the second row is at 799.
    const float top = place.any ? place.last + float(buttonHeight) + 10.f : place.top;
    place.any = true;
    place.last = top;
    return ImmediateGui::button({0, top, float(buttonWidth), float(buttonHeight)}, label, style);
}

// Trimming comes before the onFront check, so the list stays bounded while the screen is hidden. A
// negative maxLogLines counts as 0 and empties it.
void PerlixSDKDemo::onGui() {
    while (logLines.size() > static_cast<size_t>(std::max(0, maxLogLines))) logLines.erase(logLines.begin());
    if (!onFront) return;
    ImmediateGui::beginPass();
    const int32_t W = ImmediateGui::screenWidth(), H = ImmediateGui::screenHeight();
    const float w = float(W), q = float(H / 4);

    engine::GuiStyle logStyle = engine::GuiStyle::label();
    logStyle.fontSize = 30;
    logStyle.textColor = engine::Color::white();
    logStyle.wordWrap = true;
    logScroll = ImmediateGui::beginScrollView({5, 0, w - 5, q}, logScroll, {5, 0, w - 10, kLogContentHeight});
    ImmediateGui::label({kLogMargin, 0, w - 2 * kLogMargin, kLogContentHeight}, panelText(), logStyle);
    ImmediateGui::endScrollView();

    // The content height comes from the previous pass, or is the initial 1000 on the first,
    // because the rows are not measured until they are drawn.
    buttonScroll = ImmediateGui::beginScrollView({0, q + 5, w, float(H) - q}, buttonScroll,
                                                 {0, q + 5, w, float(buttonListHeight)});
    RowPlace place;
    place.top = q + float(buttonHeight) + 15.f;
    // Standard exceptions from a row's action are caught inside, so the closing calls below still
    // run after a failed press.
    drawRows(place);
    ImmediateGui::endScrollView();
    // place.last is the top of the last row. With 20 rows of height 147 starting at 642 it is
    // 3625, giving 3725; the content starts at 485 on a 1920-high screen and so ends at 4210, past
    // the last button's bottom at 3772.
    buttonListHeight = static_cast<int32_t>(place.last) + 100;
    ImmediateGui::endPass();
}

void PerlixSDKDemo::drawRows(RowPlace& place) {
    for (const Row& r : rows()) {
        // Called for every row, pressed or not, because it also advances the place for the next
        // one.
        if (!row(place, r.label.c_str())) continue;
        // Checked after the press, so the button is drawn even without a front and the press
        // explains itself in the log.
        if (r.needsFront && !PerlixSDK::instance()) {
            log(std::string(r.what) + ": the SDK front is missing");
            continue;
        }
        // A press whose SDK call throws (no bridge, a reply it cannot read) logs the failure and the
        // screen goes on.
        try {
            r.action();
        } catch (const std::exception& e) {
            log(std::string(r.what) + " could not run: " + e.what());
        }
    }
}

void registerSdkDemoScene() {
    engine::SceneManager::registerScene("SdkDemo", [] {
        // Must precede addComponent, since start() looks the front up once. A front that already
        // exists is kept.
        if (!PerlixSDK::instance()) PerlixSDK::build();
        auto* go = engine::GameObject::create("PerlixSDKDemo");
        go->addComponent<PerlixSDKDemo>();
    });
}
