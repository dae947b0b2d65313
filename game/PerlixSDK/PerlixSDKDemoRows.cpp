/*
 * Builds a list of labelled actions, each a closure that runs later, when its row is used. Actions
 * marked as needing the front fetch it as they run, while the others call the ads interface or the
 * account facade, which they hold by reference. Direct answers are logged at once; later ones come
 * back through callbacks, mostly made by success() and failure(), that check the screen still
 * exists before logging. The transfer-code rows share lastTransferCode, so a generate request must
 * be answered before either bind row sends anything.
 */
#include "PerlixSDK/PerlixSDKDemo.h"
// The SDK test screen's column of rows: one button per SDK operation, with the test values each
// one sends and the handlers that write its answers to the log.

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

// ---- the test values the rows send ----
constexpr char kTestAdEntry[] = "demo_test_entry";
constexpr char kTestText[] = "demo_value";
constexpr char kTestCurrency[] = "USD";
constexpr char kTestPackage[] = "com.example.demo";
constexpr char kTestClass[] = "com.example.demo.MainActivity";
constexpr char kTestLink[] = "https://example.com/vessim";
// A 1x1 PNG.
constexpr char kTestImageBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
// The consent row logs one line for each of these keys, whether or not the service's answer
// contains it.
constexpr const char* kConsentKeys[] = {"canShowAds", "canShowPersonalizedAds", "isGDPR",
                                        "isCCPA",     "consentGathered",        "privacyOptionsRequired"};
// The position of a name matters: the named-event rows choose the parameters to send by index, so
// reordering this array changes what each event carries.
constexpr const char* kNamedEvents[] = {"demo_event_a", "demo_event_b", "demo_event_c", "demo_event_d"};
constexpr const char* kBaseKeys[] = {"key_1", "key_2", "key_3"};
constexpr const char* kExtendedKeys[] = {"key_4", "key_5", "key_6"};

// An absent text and a text that really reads "null" look the same in the log.
std::string orText(const SdkText& t) { return t.value_or("null"); }
std::string yesNo(bool b) { return b ? "true" : "false"; }

SdkTextMap baseSet() {
    SdkTextMap m;
    for (const char* k : kBaseKeys) m[k] = std::string(kTestText);
    return m;
}
// Starts from the three base keys and adds three more, so the result has six entries, key_1 to
// key_6, all with the same value.
SdkTextMap extendedSet() {
    SdkTextMap m = baseSet();
    for (const char* k : kExtendedKeys) m[k] = std::string(kTestText);
    return m;
}

// Reads the consent parameter text as a JSON object; anything else reads as no keys at all.
nlohmann::json consentObject(const SdkText& text) {
    // An absent text must be caught before the parse below dereferences it.
    if (!text) return nlohmann::json::object();
    // The false argument turns off parse exceptions. Malformed text gives a discarded value
    // instead, whose is_object() is false, so it ends as the empty object just like a valid array
    // or number.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

// Makes the callback for one request's good answer. The prefix is copied into a string, so the
// callback does not depend on the caller's pointer, and the Ref is tested when the answer comes,
// which may be after the screen is gone; the answer is then dropped. An empty optional is still
// logged as ok, with whatever text recordText gives it.
template <class Record>
std::function<void(const std::optional<Record>&)> PerlixSDKDemo::success(const char* prefix) {
    const engine::Ref<PerlixSDKDemo> self(this);
    const std::string p = prefix;
    return [self, p](const std::optional<Record>& r) {
        if (self) self->log(p + " ok: " + recordText(r));
    };
}

// The counterpart of success(). It needs no template parameter because failures of every operation
// arrive as the same State record.
std::function<void(const std::optional<State>&)> PerlixSDKDemo::failure(const char* prefix) {
    const engine::Ref<PerlixSDKDemo> self(this);
    const std::string p = prefix;
    return [self, p](const std::optional<State>& s) {
        if (self) self->log(p + " failed: " + recordText(s));
    };
}

// Reads the id through the account facade, which throws when it has no bridge. The exception ends
// here as an error log line and false, which the Account and User info rows take as the signal to
// stop.
bool PerlixSDKDemo::logAccountId() {
    try {
        log("account id: " + std::to_string(PerlixSDKUserPayment::instance().getGameAccountId()));
        return true;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("account id not read: ") + e.what());
        return false;
    }
}

// Collects the rows in the order they are added. The actions hold this directly, so the list must
// not be run after the screen is gone; callbacks handed on to the SDK hold the Ref self instead,
// because their answers can come later.
std::vector<PerlixSDKDemo::Row> PerlixSDKDemo::rows() {
    // The front is read when a row runs (a row that needs it runs only while it exists); the ads
    // interface and the account facade throw from their calls when they have no bridge.
    const auto front = [] { return PerlixSDK::instance().get(); };
    BridgeAdapterInterface& ads = PerlixSDKAd::bridgeAdapter();
    // The facade is a function-local static that is reset in place, so this reference stays valid
    // in the actions after rows() returns.
    PerlixSDKUserPayment& account = PerlixSDKUserPayment::instance();
    const engine::Ref<PerlixSDKDemo> self(this);
    std::vector<Row> out;
    // Captures out by reference, so this helper may be used only inside rows(); the actions it
    // stores must not capture it.
    const auto add = [&out](std::string label, const char* what, bool needsFront, std::function<void()> action) {
        out.push_back({std::move(label), what, needsFront, std::move(action)});
    };

    add("Launch app or store", "launch", true, [this, front] {
        log("launching the app or its store page");
        // The map carries one text, one integer and one fraction, so a single launch exercises
        // three kinds of JSON value. 123.5 has an exact binary form and is not rounded.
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
            // The order of the tests matters: the key must exist before it is dereferenced, and
            // get<bool>() throws on a value that is not a boolean. With {"isGDPR": true,
            // "canShowAds": "yes"} the log shows isGDPR = true and the other five keys = false, so
            // false can also mean absent or of the wrong type.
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
            // An answer without a state is treated as code 0 with the text "null", then compared
            // with kPrivacyFormOkCode like any other code.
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
        // The event lives on the stack and is passed by address, so the pointer is valid only
        // until this action ends.
        CustomEvent e;
        e.eventName = std::string(PerlixSDKConstants::kEventNameKey);
        e.partnerParameter = SdkAnyMap::object();
        e.partnerParameter["partner_key"] = kTestText;
        e.revenue = SdkAnyMap::object();
        e.revenue["revenue_key"] = 0.1;
        front()->logThirdEventWithCustomEvent(&e);
    });
    // The flag is read while the list is built, so a later change shows only after rows() is
    // called again.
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
    // Both entries hold a text, which is what allows the plain dereference in the two loops below.
    // Each loop adds a check row and a show row per entry, giving four rewarded rows and then four
    // interstitial rows.
    const SdkText entries[] = {std::string(PerlixSDKConstants::kDefaultText), std::string(kTestAdEntry)};
    for (const SdkText& entry : entries) {
        const std::string name = *entry;
        // entry and name are captured by value, because the array they come from is gone once
        // rows() returns.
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
    // The label and position are copied by init-captures, since structured bindings could not be
    // captured by plain name before C++20. The label is a pointer to a string literal, so copying
    // the pointer is enough.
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
    // The bound 4 is the length of kNamedEvents written out, so the two must change together.
    // These rows write nothing to the screen's log themselves.
    for (int i = 0; i < 4; ++i)
        add(kNamedEvents[i], "event", true, [front, i] {
            // By index the events carry 3 keys (base), 5 (base plus extra_1 and extra_2), 7
            // (extended plus extra_3) and 6 (extended).
            SdkTextMap m = i < 2 ? baseSet() : extendedSet();
            if (i == 1) {
                m["extra_1"] = std::string(kTestText);
                m["extra_2"] = std::string(kTestText);
            } else if (i == 2) {
                m["extra_3"] = std::string(kTestText);
            }
            front()->Log(std::string(kNamedEvents[i]), m);
        });
    // One row per tag, following the array's own length, so a new tag gets its row without a
    // change here.
    for (size_t t = 0; t < std::size(PerlixSDKConstants::kNumericLogTags); ++t) {
        const char* tag = PerlixSDKConstants::kNumericLogTags[t];
        add(std::string("Revenue event ") + tag, "revenue event", true, [front, tag, t] {
            // Fills eventTag and logs, where the Custom event row fills eventName,
            // partnerParameter and revenue; the fields not set here keep their constructed values.
            CustomEvent e;
            e.eventTag = std::string(tag);
            e.logs = SdkAnyMap::object();
            e.logs["currency"] = kTestCurrency;
            e.logs[PerlixSDKConstants::kLogsNumericKey] = 0.1;
            // The additional keys depend on the tag's position, not its name: the first tag also
            // sends "extra" and the fourth "note". Reordering kNumericLogTags moves them to other
            // tags.
            if (t == 0) e.logs["extra"] = kTestText;
            if (t == 3) e.logs["note"] = kTestText;
            front()->logThirdEventWithCustomEvent(&e);
        });
    }
    add("Remote configuration", "remote config", true, [this, front] {
        log("reading the remote configuration");
        const auto config = front()->getRemoteConfigSync();
        // A missing configuration is logged as none, while one that exists but is empty is logged
        // as 0 entries.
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
        // ordered_json keeps insertion order, so the output follows the map's own iteration order.
        // An entry without a value becomes JSON null: a = "ready" and b with no value print as
        // {"a":"ready","b":null}.
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const auto& [k, v] : m) j[k] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
        log("info: " + j.dump());
    });
    add("Device information", "device", true, [this, front] {
        const auto info = front()->GetStaticInfo();
        log("info: " + (info ? info->toJson() : std::string(NO_DATA)));
    });
    add("Auto login", "auto login", false, [this, &account] {
        // New callbacks are made on each press and replace the pair the facade held for this
        // operation. The action returns without waiting, and the answer is logged when it arrives.
        account.autoLoginAsync(true, success<AutoLoginResult>("auto login"), failure("auto login"));
    });
    add("Check login", "check login", false,
        [this, &account] { account.checkLoginAsync(success<CheckLoginResult>("check login"), failure("check login")); });
    // The third type is worked out once, while the list is built. Nothing here removes duplicates,
    // so if it equalled one of the first two, the rows for that type would appear twice. Three
    // types and three operations give nine rows.
    const LOGIN_TYPE types[] = {LOGIN_TYPE::DEVICE, LOGIN_TYPE::FACEBOOK, LOGIN_TYPE_HELPER::GetLoginTypeWithSyste()};
    for (const LOGIN_TYPE type : types)
        add("Login " + loginTypeName(type), "login", false, [this, &account, type] {
            // The prefix does not name the type, so the logged answers of the three login rows
            // differ only in their record text. The bind and unbind rows behave the same way.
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
        // Logs only whether there is a token, not its text; an empty token counts as absent.
        log(std::string("session token: ") + (token && !token->empty() ? "present" : "absent"));
    });
    add("User info", "user info", false, [this, &account] {
        // When the account id cannot be read, no user info request is sent.
        if (!logAccountId()) return;
        account.getUserInfoAsync(success<UserInfoResult>("user info"), failure("user info"));
    });
    // This call takes no callbacks and the row logs nothing, unlike Sign out below, whose answer
    // is logged through success() or failure().
    add("Log out", "log out", false, [&account] { account.Logout(); });
    add("Sign out", "sign out", false,
        [this, &account] { account.SignOut(success<SignOutResult>("sign out"), failure("sign out")); });
    add("Get bind transfer code", "transfer code", false, [this, &account] {
        account.GetBindTransferCode(success<GetBindTransferCodeResult>("get bind transfer code"),
                                    failure("get bind transfer code"));
    });
    add("Generate transfer code", "transfer code", false, [this, self, &account] {
        // The logging callback is made first so that the wrapper below can save the code and then
        // pass the same answer on to it.
        const auto logged = success<GenerateTransferCodeResult>("generate transfer code");
        account.GenerateTransferCode(
            [self, logged](const std::optional<GenerateTransferCodeResult>& r) {
                if (!self) return;
                // A new record replaces the earlier code, whereas an answer without a record
                // leaves it in place, so the bind rows go on using the previous one.
                if (r) self->lastTransferCode = r->transferCode;
                logged(r);
            },
            failure("generate transfer code"));
    });
    // The two bind rows do nothing until a code has been generated.
    add("Bind transfer code", "transfer code", false, [this, &account] {
        // The code is read on the press, not when the list is built. Binding does not clear it, so
        // pressing again sends the same code.
        if (!lastTransferCode) return;
        account.BindTransferCode(lastTransferCode, success<BindTransferCodeResult>("bind transfer code"),
                                 failure("bind transfer code"));
    });
    add("Bind transfer code and log in again", "transfer code", false, [this, &account] {
        if (!lastTransferCode) return;
        // Answers with a LoginResult and uses its own slot pair in the facade, so it does not
        // disturb the callbacks of the plain bind row.
        account.BindTransferCodeAndReLogin(lastTransferCode, success<LoginResult>("bind and log in again"),
                                           failure("bind and log in again"));
    });
    add("Share link", "share", true, [this, self, front] {
        log("sharing the link");
        // The link and the image are separate optional arguments: this row passes only the link,
        // the next only the image. The text given to the success callback is ignored in both.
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
        // Four Base64 characters carry at most three bytes, so the first number should be about
        // three quarters of the second. The string_view leaves out the array's closing zero.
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
