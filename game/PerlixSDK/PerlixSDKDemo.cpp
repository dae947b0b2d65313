#include "PerlixSDK/PerlixSDKDemo.h"

#include <exception>

#include "Kestrum/Utility/PlayerPrefsX.h"
#include "PerlixSDK/PerlixSDK.h"
#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/PerlixSDKUserPayment.h"
#include "PerlixSDK/bean/CustomEvent.h"
#include "PerlixSDK/bean/LOGIN_TYPE.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"

using engine::ImmediateGui;

namespace {

// ---- the screen's fixed texts ----
constexpr char kLineSeparator[] = "\n";
// The log panel's text keeps this far from the screen's side edges, and its content area is this
// high: the label covers all of it, so a scroll shows the lines below the first screenful.
constexpr float kLogMargin = 12;
constexpr float kLogContentHeight = 2000;
constexpr char kTestAdEntry[] = "demo_test_entry";
constexpr char kTestText[] = "demo_value";
constexpr char kTestCurrency[] = "USD";
constexpr char kTestPackage[] = "com.example.demo";
constexpr char kTestClass[] = "com.example.demo.MainActivity";
constexpr char kTestLink[] = "https://example.com/vessim";
// A 1x1 PNG.
constexpr char kTestImageBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
constexpr const char* kConsentKeys[] = {"canShowAds", "canShowPersonalizedAds", "isGDPR",
                                        "isCCPA",     "consentGathered",        "privacyOptionsRequired"};
constexpr const char* kNamedEvents[] = {"demo_event_a", "demo_event_b", "demo_event_c", "demo_event_d"};
constexpr const char* kBaseKeys[] = {"key_1", "key_2", "key_3"};
constexpr const char* kExtendedKeys[] = {"key_4", "key_5", "key_6"};

std::string orText(const SdkText& t) { return t.value_or("null"); }
std::string yesNo(bool b) { return b ? "true" : "false"; }

SdkTextMap baseSet() {
    SdkTextMap m;
    for (const char* k : kBaseKeys) m[k] = std::string(kTestText);
    return m;
}
SdkTextMap extendedSet() {
    SdkTextMap m = baseSet();
    for (const char* k : kExtendedKeys) m[k] = std::string(kTestText);
    return m;
}

// Reads the consent parameter text as a JSON object; anything else reads as no keys at all.
nlohmann::json consentObject(const SdkText& text) {
    if (!text) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

template <class Record>
std::string recordText(const std::optional<Record>& record) {
    return record ? writeSdkRecord(*record) : std::string("null");
}

// A login's token and a generated transfer code are never written out.
std::string recordText(const std::optional<LoginResult>& record) {
    if (!record) return "null";
    LoginResult copy = *record;
    if (copy.sessionToken) copy.sessionToken = std::string(PerlixSDKDemo::MASK);
    return writeSdkRecord(copy);
}
std::string recordText(const std::optional<GenerateTransferCodeResult>& record) {
    if (!record) return "null";
    GenerateTransferCodeResult copy = *record;
    if (copy.transferCode) copy.transferCode = std::string(PerlixSDKDemo::MASK);
    return writeSdkRecord(copy);
}

}  // namespace

// ---- the listeners ---------------------------------------------------------------------------

class PerlixSDKDemo::DemoWebAdListener : public PerlixSDKWebAdListener {
public:
    explicit DemoWebAdListener(PerlixSDKDemo* d) : demo(d) {}
    engine::Ref<PerlixSDKDemo> demo;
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
    void onAppOpenAdLoadFailed(const SdkText&, int32_t, const SdkText&) override { say("app-open ad: load failed"); }
};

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
    engine::Log::info(s);
    logLines.push_back(s);
}

void PerlixSDKDemo::InitCallback(const std::optional<InitSuccessResult>& result) {
    log("init answered: " + (result ? result->ToJson() : std::string(NO_DATA)) + " (end of init)");
    PerlixSDK* sdk = PerlixSDK::instance().get();
    if (!sdk) return;
    sdk->UploadIntoGame(std::string("demo_server_1"), std::string("Demo server"), std::string("demo_role_1"),
                        std::string("Demo role"));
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
    if (!dataDict.is_object()) return;
    for (auto it = dataDict.begin(); it != dataDict.end(); ++it)
        log("app jump: " + it.key() + " = " + it.value().dump());
}

void PerlixSDKDemo::onRemoteConfig(const OnlineConfigResult& result) { log("remote config: " + writeSdkRecord(result)); }

void PerlixSDKDemo::onAdvertisingActive(const std::string&) {
    log("advertising active: showing the app-open ad");
    PerlixSDKAd::bridgeAdapter().ShowAppOpenWithTimeout(5);
}

void PerlixSDKDemo::start() {
    if (started_) return;
    started_ = true;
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
    touchScroll();
    onGui();
}

void PerlixSDKDemo::touchScroll() {
    const bool down = engine::Input::getMouseButton();
    const engine::Vector2 at = engine::Input::mousePosition();
    bool moved = false;
    for (const engine::PointerEvent& e : engine::Input::pointerEventsThisFrame())
        if (e.kind == engine::PointerEvent::Kind::Move) moved = true;
    if (down && touchWasDown_ && moved) {
        const engine::Vector2 delta{at.x - lastTouch_.x, at.y - lastTouch_.y};
        const float h = float(engine::Screen::height());
        // Pointer positions count from the bottom edge: the lower three quarters are the buttons.
        if (at.y < float(engine::Screen::height() / 4) * 3.f || h <= 0) {
            buttonScroll.y += delta.y;
        } else {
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
    const float top = place.any ? place.last + float(buttonHeight) + 10.f : place.top;
    place.any = true;
    place.last = top;
    return ImmediateGui::button({0, top, float(buttonWidth), float(buttonHeight)}, label, style);
}

template <class Record>
std::function<void(const std::optional<Record>&)> PerlixSDKDemo::success(const char* prefix) {
    const engine::Ref<PerlixSDKDemo> self(this);
    const std::string p = prefix;
    return [self, p](const std::optional<Record>& r) {
        if (self) self->log(p + " ok: " + recordText(r));
    };
}

std::function<void(const std::optional<State>&)> PerlixSDKDemo::failure(const char* prefix) {
    const engine::Ref<PerlixSDKDemo> self(this);
    const std::string p = prefix;
    return [self, p](const std::optional<State>& s) {
        if (self) self->log(p + " failed: " + recordText(s));
    };
}

bool PerlixSDKDemo::logAccountId() {
    try {
        log("account id: " + std::to_string(PerlixSDKUserPayment::instance().getGameAccountId()));
        return true;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("account id not read: ") + e.what());
        return false;
    }
}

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

    buttonScroll = ImmediateGui::beginScrollView({0, q + 5, w, float(H) - q}, buttonScroll,
                                                 {0, q + 5, w, float(buttonListHeight)});
    RowPlace place;
    place.top = q + float(buttonHeight) + 15.f;
    drawRows(place);
    ImmediateGui::endScrollView();
    buttonListHeight = static_cast<int32_t>(place.last) + 100;
    ImmediateGui::endPass();
}

std::vector<PerlixSDKDemo::Row> PerlixSDKDemo::rows() {
    // The front is read when a row runs (a row that needs it runs only while it exists); the ads
    // interface and the account facade throw from their calls when they have no bridge.
    const auto front = [] { return PerlixSDK::instance().get(); };
    BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
    PerlixSDKUserPayment& account = PerlixSDKUserPayment::instance();
    const engine::Ref<PerlixSDKDemo> self(this);
    std::vector<Row> out;
    const auto add = [&out](std::string label, const char* what, bool needsFront, std::function<void()> action) {
        out.push_back({std::move(label), what, needsFront, std::move(action)});
    };

    add("Launch app or store", "launch", true, [this, front] {
        log("launching the app or its store page");
        SdkAnyMap data = SdkAnyMap::object();
        data["demo_text"] = kTestText;
        data["demo_int"] = 123;
        data["demo_float"] = 123.5;
        log("launch answered " + std::to_string(front()->tryLaunchOrOpenAppStore(std::string(kTestPackage),
                                                                                std::string(kTestClass), data)));
    });
    add("Consent parameters", "consent", true, [this, front] {
        log("reading the consent parameters");
        const nlohmann::json j = consentObject(front()->GetUMPParameters());
        for (const char* key : kConsentKeys) {
            const auto it = j.find(key);
            log(std::string("consent ") + key + " = " + yesNo(it != j.end() && it->is_boolean() && it->get<bool>()));
        }
    });
    add("Privacy options required", "privacy", true, [this, front] {
        log("asking whether privacy options are required");
        log("privacy options required: " + yesNo(front()->IsPrivacyOptionsRequired()));
    });
    add("Privacy options form", "privacy form", true, [this, self, front] {
        log("showing the privacy options form");
        front()->ShowPrivacyOptionsForm([self](const std::optional<State>& s) {
            if (!self) return;
            const int32_t code = s ? s->code : 0;
            const std::string msg = s ? orText(s->msg) : std::string("null");
            self->log((code == PerlixSDKConstants::kPrivacyFormOkCode ? "privacy form ok: code "
                                                                      : "privacy form failed: code ") +
                      std::to_string(code) + ", " + msg);
        });
    });
    add("Debug geography", "geography", true, [this, front] {
        log("setting the debug geography");
        front()->SetDebugGeography(1);
    });
    add("Custom event", "custom event", true, [this, front] {
        log("sending a custom event");
        CustomEvent e;
        e.eventName = std::string(PerlixSDKConstants::kEventNameKey);
        e.partnerParameter = SdkAnyMap::object();
        e.partnerParameter["partner_key"] = kTestText;
        e.revenue = SdkAnyMap::object();
        e.revenue["revenue_key"] = 0.1;
        front()->logThirdEventWithCustomEvent(&e);
    });
    if (hasTestWeb) {
        add("Web ad ready", "web ad", false, [this, &ads] { log("web ad ready: " + yesNo(ads.IsWebAdReady())); });
        add("Web page", "web page", false, [this, &ads] {
            log("opening the web page");
            ads.ShowUrl();
        });
    }
    add("App-open ad", "app-open ad", false, [this, &ads] {
        log("showing the app-open ad");
        ads.ShowAppOpenWithTimeout(5);
    });
    const SdkText entries[] = {std::string(PerlixSDKConstants::kDefaultText), std::string(kTestAdEntry)};
    for (const SdkText& entry : entries) {
        const std::string name = *entry;
        add("Has rewarded ad (" + name + ")", "rewarded check", false,
            [this, &ads, entry, name] { log("rewarded ad (" + name + ") ready: " + yesNo(ads.HasReward(entry))); });
        add("Show rewarded ad (" + name + ")", "rewarded show", false, [this, &ads, entry, name] {
            log("showing the rewarded ad (" + name + ")");
            ads.ShowReward(entry);
        });
    }
    for (const SdkText& entry : entries) {
        const std::string name = *entry;
        add("Has interstitial (" + name + ")", "interstitial check", false, [this, &ads, entry, name] {
            log("interstitial (" + name + ") ready: " + yesNo(ads.HasInterstitial(entry)) + " (checked)");
        });
        add("Show interstitial (" + name + ")", "interstitial show", false, [this, &ads, entry, name] {
            log("showing the interstitial (" + name + ")");
            ads.ShowInterstitial(entry);
        });
    }
    add("Banner colour", "banner colour", false, [this, &ads] {
        log("setting the banner colour");
        ads.SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1.f);
    });
    const std::pair<const char*, BANNER_POSITION> positions[] = {{"Banner TOP", BANNER_POSITION::TOP},
                                                                 {"Banner BOTTOM", BANNER_POSITION::BOTTOM},
                                                                 {"Banner SAFE_TOP", BANNER_POSITION::SAFE_TOP},
                                                                 {"Banner SAFE_BOTTOM", BANNER_POSITION::SAFE_BOTTOM}};
    for (const auto& [label, position] : positions)
        add(label, "banner", false, [this, &ads, label = label, position = position] {
            log(std::string("showing the banner: ") + label);
            ads.ShowOrReShowBanner(position);
        });
    add("Hide banner", "banner", false, [this, &ads] {
        log("hiding the banner");
        ads.HideBanner();
    });
    add("Remove banner", "banner", false, [this, &ads] {
        log("removing the banner");
        ads.RemoveBanner();
    });
    add("Event with parameters", "event", true, [this, front] {
        log("sending an event with parameters");
        SdkTextMap m;
        m["param_1"] = std::string(kTestText);
        m["param_2"] = std::string(kTestText);
        front()->Log(std::string("demo_event"), m);
    });
    for (int i = 0; i < 4; ++i)
        add(kNamedEvents[i], "event", true, [front, i] {
            SdkTextMap m = i < 2 ? baseSet() : extendedSet();
            if (i == 1) {
                m["extra_1"] = std::string(kTestText);
                m["extra_2"] = std::string(kTestText);
            } else if (i == 2) {
                m["extra_3"] = std::string(kTestText);
            }
            front()->Log(std::string(kNamedEvents[i]), m);
        });
    for (size_t t = 0; t < std::size(PerlixSDKConstants::kNumericLogTags); ++t) {
        const char* tag = PerlixSDKConstants::kNumericLogTags[t];
        add(std::string("Revenue event ") + tag, "revenue event", true, [front, tag, t] {
            CustomEvent e;
            e.eventTag = std::string(tag);
            e.logs = SdkAnyMap::object();
            e.logs["currency"] = kTestCurrency;
            e.logs[PerlixSDKConstants::kLogsNumericKey] = 0.1;
            if (t == 0) e.logs["extra"] = kTestText;
            if (t == 3) e.logs["note"] = kTestText;
            front()->logThirdEventWithCustomEvent(&e);
        });
    }
    add("Remote configuration", "remote config", true, [this, front] {
        log("reading the remote configuration");
        const auto config = front()->getRemoteConfigSync();
        log(config ? "remote config entries: " + std::to_string(config->size()) : std::string("remote config: none"));
    });
    add("Attribution", "attribution", true, [this, front] {
        const auto info = front()->GetAttributionInfo();
        log("info: " + (info ? info->ToJson() : std::string(NO_DATA)));
    });
    add("Ad loading status", "ad status", false, [this, &ads] {
        const SdkTextMap m = ads.GetLoadingStatusSummary();
        if (m.empty()) {
            log(std::string("info: ") + NO_DATA);
            return;
        }
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const auto& [k, v] : m) j[k] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
        log("info: " + j.dump());
    });
    add("Device information", "device", true, [this, front] {
        const auto info = front()->GetStaticInfo();
        log("info: " + (info ? info->toJson() : std::string(NO_DATA)));
    });
    add("Auto login", "auto login", false, [this, &account] {
        account.autoLoginAsync(true, success<AutoLoginResult>("auto login"), failure("auto login"));
    });
    add("Check login", "check login", false,
        [this, &account] { account.checkLoginAsync(success<CheckLoginResult>("check login"), failure("check login")); });
    const LOGIN_TYPE types[] = {LOGIN_TYPE::DEVICE, LOGIN_TYPE::FACEBOOK, LOGIN_TYPE_HELPER::GetLoginTypeWithSyste()};
    for (const LOGIN_TYPE type : types)
        add("Login " + loginTypeName(type), "login", false, [this, &account, type] {
            account.loginWithTypeAsync(type, success<LoginResult>("login"), failure("login"));
        });
    for (const LOGIN_TYPE type : types)
        add("Bind " + loginTypeName(type), "bind", false, [this, &account, type] {
            account.bindWithTypeAsync(type, success<UserInfoResult>("bind"), failure("bind"));
        });
    for (const LOGIN_TYPE type : types)
        add("Unbind " + loginTypeName(type), "unbind", false, [this, &account, type] {
            account.unbindWithTypeAsync(type, success<UserInfoResult>("unbind"), failure("unbind"));
        });
    add("Account", "account", false, [this, &account] {
        if (!logAccountId()) return;
        const SdkText token = account.getSessionToken();
        log(std::string("session token: ") + (token && !token->empty() ? "present" : "absent"));
    });
    add("User info", "user info", false, [this, &account] {
        if (!logAccountId()) return;
        account.getUserInfoAsync(success<UserInfoResult>("user info"), failure("user info"));
    });
    add("Log out", "log out", false, [&account] { account.Logout(); });
    add("Sign out", "sign out", false,
        [this, &account] { account.SignOut(success<SignOutResult>("sign out"), failure("sign out")); });
    add("Get bind transfer code", "transfer code", false, [this, &account] {
        account.GetBindTransferCode(success<GetBindTransferCodeResult>("get bind transfer code"),
                                    failure("get bind transfer code"));
    });
    add("Generate transfer code", "transfer code", false, [this, self, &account] {
        const auto logged = success<GenerateTransferCodeResult>("generate transfer code");
        account.GenerateTransferCode(
            [self, logged](const std::optional<GenerateTransferCodeResult>& r) {
                if (!self) return;
                if (r) self->lastTransferCode = r->transferCode;
                logged(r);
            },
            failure("generate transfer code"));
    });
    // The two bind rows do nothing until a code has been generated.
    add("Bind transfer code", "transfer code", false, [this, &account] {
        if (!lastTransferCode) return;
        account.BindTransferCode(lastTransferCode, success<BindTransferCodeResult>("bind transfer code"),
                                 failure("bind transfer code"));
    });
    add("Bind transfer code and log in again", "transfer code", false, [this, &account] {
        if (!lastTransferCode) return;
        account.BindTransferCodeAndReLogin(lastTransferCode, success<LoginResult>("bind and log in again"),
                                           failure("bind and log in again"));
    });
    add("Share link", "share", true, [this, self, front] {
        log("sharing the link");
        front()->shareFacebook(
            std::string(kTestLink), std::nullopt,
            [self](const std::string&) {
                if (self) self->log("share ok");
            },
            failure("share"));
    });
    add("Share image", "share", true, [this, self, front] {
        std::vector<uint8_t> bytes;
        PlayerPrefsX::base64Decode(kTestImageBase64, bytes);
        log("sharing an image of " + std::to_string(bytes.size()) + " bytes (" +
            std::to_string(std::string_view(kTestImageBase64).size()) + " Base64 characters)");
        front()->shareFacebook(
            std::nullopt, engine::native::Bytes(bytes.begin(), bytes.end()),
            [self](const std::string&) {
                if (self) self->log("share ok");
            },
            failure("share"));
    });
    return out;
}

void PerlixSDKDemo::drawRows(RowPlace& place) {
    for (const Row& r : rows()) {
        if (!row(place, r.label.c_str())) continue;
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
        if (!PerlixSDK::instance()) PerlixSDK::build();
        auto* go = engine::GameObject::create("PerlixSDKDemo");
        go->addComponent<PerlixSDKDemo>();
    });
}
