/*
 * Turns the bridge operations into static calls on the Java class named by javaClassName. Three
 * call routines cover the reply kinds: none, bool and text. Structured arguments travel as JSON
 * text, and text replies are either returned as they are or go through a reader that decides what
 * an unreadable answer means: -1 from the lenient one, an exception from the strict one and from
 * the summary. initWithConfig makes two calls whose order matters, and a null custom event makes
 * none.
 */
#include "PerlixSDK/bridge/PerlixSDKBridgeAndroid.h"

#include <charconv>
#include <limits>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "engine/native/NativeClass.h"

using engine::native::Args;
using engine::native::NativeClass;
using engine::native::Value;
namespace M = PerlixSDKConstants::Method;

namespace {

// Compares characters directly, so the result does not depend on the locale and a negative char is
// no problem, as it would be for std::isdigit.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- the call routines: a fresh class handle every time ------------------------------------------

void PerlixSDKBridgeAndroid::callStaticVoid(const char* method, const Args& args) const {
    NativeClass::find(javaClassName).callStatic(method, args);
}

bool PerlixSDKBridgeAndroid::callStaticBool(const char* method, const Args& args) const {
    return NativeClass::find(javaClassName).callStaticBool(method, args);
}

SdkText PerlixSDKBridgeAndroid::callStaticString(const char* method, const Args& args) const {
    return NativeClass::find(javaClassName).callStaticText(method, args);
}

// ---- reply readers -------------------------------------------------------------------------------

int32_t PerlixSDKBridgeAndroid::parseLenientInt32(const SdkText& reply) {
    // A reply of "-1" gives the same result, so the caller cannot tell it from an unreadable one.
    if (!reply) return -1;
    std::string_view s = sdkTrimmed(*reply);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Requiring a digit at both ends rejects "", "+", ",5" and "5,". It also keeps s[i - 1] and
    // s[i + 1] inside the text when the loop meets a comma.
    if (s.empty() || !isDigit(s.front()) || !isDigit(s.back())) return -1;
    int64_t value = 0;
    // One above the largest int32_t, 2147483648, because the loop collects the value without its
    // sign and the smallest int32_t has exactly that magnitude.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ',') {
            // "1,234" reads as 1234 and "1,,2" gives -1. Group lengths are not checked, so "1,2"
            // reads as 12.
            if (!isDigit(s[i - 1]) || !isDigit(s[i + 1])) return -1;  // a separator stands between digits
            continue;
        }
        if (!isDigit(c)) return -1;
        value = value * 10 + (c - '0');
        // Stopping here bounds the value before the next step: at most 2147483648 * 10 + 9, which
        // fits int64_t however long the reply is.
        if (value > kLimit) return -1;
    }
    if (negative) value = -value;
    // The sign decides the edge case: "-2147483648" passes, while "2147483648" gets through the
    // loop and is turned down here.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(value);
}

int64_t PerlixSDKBridgeAndroid::parseStrictInt64(const SdkText& reply) {
    // The messages name getGameAccountId, so another operation using this reader would report the
    // wrong name.
    if (!reply) throw PerlixSDKBridgeError("getGameAccountId: the SDK answered no account id");
    std::string_view s = sdkTrimmed(*reply);
    // std::from_chars takes a minus but no plus. The plus is dropped only before a digit, so "+-5"
    // still fails instead of reading as -5.
    if (s.size() > 1 && s.front() == '+' && isDigit(s[1])) s.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects "12a"
    // and "1,234". A number too large for int64_t comes back as an error in ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw PerlixSDKBridgeError("getGameAccountId: the SDK's answer \"" + *reply + "\" is not a 64-bit integer");
    return value;
}

std::string PerlixSDKBridgeAndroid::eventMessage(const SdkText& eventName,
                                                 const std::optional<SdkTextMap>& parameters) const {
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    // An absent name or map is written as null and its key stays, so the message has the same two
    // keys each time. ordered_json keeps them in the order they are set.
    message[PerlixSDKConstants::kEventNameKey] = eventName ? nlohmann::ordered_json(*eventName) : nullptr;
    message[PerlixSDKConstants::kEventParamsKey] = parameters ? sdkjson::toJson(*parameters) : nullptr;
    return sdkjson::dump(message);
}

// ---- the operations, in slot order ---------------------------------------------------------------

void PerlixSDKBridgeAndroid::initWithConfig(const SdkText& configText) {
    // Fetched before the first SDK call, so if the host cannot be read, neither of the two calls
    // below is made.
    const auto host = NativeClass::find(PerlixSDKConstants::kHostClass).getStaticObject(PerlixSDKConstants::kHostField);
    callStaticVoid(M::initHost, {host});
    callStaticVoid(M::initWithConfig, {configText});
}

int32_t PerlixSDKBridgeAndroid::tryLaunchOrOpenAppStore(const SdkText& packageName, const SdkText& className,
                                                        const SdkAnyMap& data) {
    // The map goes over as JSON text in the third argument, and the answer returns as text, hence
    // the lenient reader.
    return parseLenientInt32(callStaticString(M::tryLaunchOrOpenAppStore, {packageName, className, sdkjson::dump(data)}));
}

void PerlixSDKBridgeAndroid::onResume() { callStaticVoid(M::onResume); }
void PerlixSDKBridgeAndroid::onPause() { callStaticVoid(M::onPause); }

void PerlixSDKBridgeAndroid::Log(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) {
    callStaticVoid(M::log, {eventMessage(eventName, parameters)});
}

void PerlixSDKBridgeAndroid::logThirdLevel(int32_t level) { callStaticVoid(M::logThirdLevel, {level}); }

void PerlixSDKBridgeAndroid::logThirdEvent(const SdkText& eventName, const std::optional<SdkTextMap>& parameters) {
    callStaticVoid(M::logThirdEvent, {eventMessage(eventName, parameters)});
}

void PerlixSDKBridgeAndroid::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    if (!customEvent) return;
    // The event writes its whole message itself, so a change to eventMessage does not reach this
    // call.
    callStaticVoid(M::logThirdEventWithCustomEvent, {customEvent->ToJson()});
}

std::optional<StaticInfo> PerlixSDKBridgeAndroid::GetStaticInfo() {
    return StaticInfo::fromJson(callStaticString(M::getStaticInfo));
}

SdkText PerlixSDKBridgeAndroid::GetUMPParameters() { return callStaticString(M::getUMPParameters); }
bool PerlixSDKBridgeAndroid::IsPrivacyOptionsRequired() { return callStaticBool(M::isPrivacyOptionsRequired); }
void PerlixSDKBridgeAndroid::ShowPrivacyOptionsForm() { callStaticVoid(M::showPrivacyOptionsForm); }
void PerlixSDKBridgeAndroid::SetDebugGeography(int32_t index) { callStaticVoid(M::setDebugGeography, {index}); }
void PerlixSDKBridgeAndroid::SetWebAdListener() { callStaticVoid(M::setWebAdListener); }
bool PerlixSDKBridgeAndroid::IsWebAdReady() { return callStaticBool(M::isWebAdReady); }
void PerlixSDKBridgeAndroid::ShowUrl() { callStaticVoid(M::showUrl); }

void PerlixSDKBridgeAndroid::ShowAppOpenWithTimeout(float timeoutSeconds) {
    callStaticVoid(M::showAppOpenWithTimeout, {timeoutSeconds});
}

bool PerlixSDKBridgeAndroid::HasInterstitial(const SdkText& adEntry) { return callStaticBool(M::hasInterstitial, {adEntry}); }
void PerlixSDKBridgeAndroid::ShowInterstitial(const SdkText& adEntry) { callStaticVoid(M::showInterstitial, {adEntry}); }
bool PerlixSDKBridgeAndroid::HasReward(const SdkText& adEntry) { return callStaticBool(M::hasReward, {adEntry}); }
void PerlixSDKBridgeAndroid::ShowReward(const SdkText& adEntry) { callStaticVoid(M::showReward, {adEntry}); }

void PerlixSDKBridgeAndroid::ShowOrReShowBanner(BANNER_POSITION position) {
    // The number is what the SDK receives, for example 2 for SAFE_TOP, so renumbering the enum
    // changes where banners appear.
    callStaticVoid(M::showOrReShowBanner, {static_cast<int32_t>(position)});
}

void PerlixSDKBridgeAndroid::HideBanner() { callStaticVoid(M::hideBanner); }
void PerlixSDKBridgeAndroid::RemoveBanner() { callStaticVoid(M::removeBanner); }

void PerlixSDKBridgeAndroid::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    callStaticVoid(M::setBannerBackgroundColor, {red, green, blue, alpha});
}

SdkTextMap PerlixSDKBridgeAndroid::GetLoadingStatusSummary() {
    const SdkText reply = callStaticString(M::getLoadingStatusSummary);
    if (!reply) throw PerlixSDKBridgeError("GetLoadingStatusSummary: the SDK answered nothing");
    nlohmann::ordered_json j;
    try {
        // An empty reply is not valid JSON and ends in the catch below, so callers see the
        // bridge's own error type rather than the library's.
        j = nlohmann::ordered_json::parse(*reply);
    } catch (const nlohmann::json::exception& e) {
        throw PerlixSDKBridgeError(std::string("GetLoadingStatusSummary: the answer is not JSON (") + e.what() + ")");
    }
    // Needed before the loop, because items() also walks arrays: ["a"] would otherwise yield an
    // entry with the key "0".
    if (!j.is_object())
        throw PerlixSDKBridgeError(std::string("GetLoadingStatusSummary: expected a JSON object, found ") + j.type_name());
    SdkTextMap summary;
    for (const auto& [key, value] : j.items()) {
        // {"a":"ready","b":null} gives "ready" for a and an absent text for b. A number such as
        // {"a":1} raises, and the entries copied so far are lost with it, so the caller never gets
        // a partial summary.
        if (value.is_string()) summary[key] = value.get<std::string>();
        else if (value.is_null()) summary[key] = std::nullopt;
        else
            throw PerlixSDKBridgeError("GetLoadingStatusSummary: the value of \"" + key + "\" is " + value.type_name() +
                                       ", not a text");
    }
    return summary;
}

bool PerlixSDKBridgeAndroid::isLogin() { return callStaticBool(M::isLogin); }
int64_t PerlixSDKBridgeAndroid::getGameAccountId() { return parseStrictInt64(callStaticString(M::getGameAccountId)); }
SdkText PerlixSDKBridgeAndroid::getSessionToken() { return callStaticString(M::getSessionToken); }
void PerlixSDKBridgeAndroid::Logout() { callStaticVoid(M::logout); }
void PerlixSDKBridgeAndroid::SignOut() { callStaticVoid(M::signOut); }

void PerlixSDKBridgeAndroid::UploadRoleLogin(const SdkText& serverId, const SdkText& serverName, const SdkText& roleId,
                                             const SdkText& roleName) {
    // The arguments are matched by position and share one type, so the compiler will not notice if
    // two are swapped.
    callStaticVoid(M::uploadRoleLogin, {serverId, serverName, roleId, roleName});
}

void PerlixSDKBridgeAndroid::autoLoginAsync(bool platformLogin) { callStaticVoid(M::autoLoginAsync, {platformLogin}); }
void PerlixSDKBridgeAndroid::checkLoginAsync() { callStaticVoid(M::checkLoginAsync); }

void PerlixSDKBridgeAndroid::loginWithTypeAsync(LOGIN_TYPE loginType) {
    // Login types are sent as the text from loginTypeName, not as a number like the banner
    // position, so that function decides what the SDK receives here and in the bind and unbind
    // calls.
    callStaticVoid(M::loginWithTypeAsync, {loginTypeName(loginType)});
}
void PerlixSDKBridgeAndroid::bindWithTypeAsync(LOGIN_TYPE loginType) {
    callStaticVoid(M::bindWithTypeAsync, {loginTypeName(loginType)});
}
void PerlixSDKBridgeAndroid::unbindWithTypeAsync(LOGIN_TYPE loginType) {
    callStaticVoid(M::unbindWithTypeAsync, {loginTypeName(loginType)});
}

void PerlixSDKBridgeAndroid::getUserInfoAsync() { callStaticVoid(M::getUserInfoAsync); }
void PerlixSDKBridgeAndroid::getBindTransferCode() { callStaticVoid(M::getBindTransferCode); }
void PerlixSDKBridgeAndroid::generateTransferCode() { callStaticVoid(M::generateTransferCode); }
void PerlixSDKBridgeAndroid::bindTransferCode(const SdkText& transferCode) {
    callStaticVoid(M::bindTransferCode, {transferCode});
}
void PerlixSDKBridgeAndroid::bindTransferCodeAndReLogin(const SdkText& transferCode) {
    callStaticVoid(M::bindTransferCodeAndReLogin, {transferCode});
}

void PerlixSDKBridgeAndroid::shareFacebookAsync(const SdkText& url, const std::optional<engine::native::Bytes>& image) {
    // An absent image is still passed as the second argument, so the call has two arguments either
    // way.
    callStaticVoid(M::shareFacebookAsync, {url, image});
}
