// The bridge's calls into the native SDK, as the stand-in receives them, and how replies are read.
#include <climits>
#include <functional>

#include "PerlixSDK/bridge/PerlixSDKBridgeAndroid.h"
#include "PerlixSDK/bridge/PerlixSDKBridgeFactory.h"
#include "SdkTestSupport.h"

using engine::native::Args;
using engine::native::Bytes;
using engine::native::NativeError;
using engine::native::Value;
namespace M = PerlixSDKConstants::Method;

namespace {

// The tests talk to the bridge directly, without the ads adapter, so they see exactly what goes
// over to the native side and how each reply is turned into a C++ value.
class BridgeCallsTest : public sdktest::SdkTest {
protected:
    PerlixSDKBridge& bridge = PerlixSDKBridgeFactory::bridge();
};

// Like a table of expectations: the call to make, then the method name and the arguments in the
// order the native side must get them.
struct CallRow {
    const char* name;
    std::function<void(PerlixSDKBridge&)> call;
    const char* method;
    Args args;
};

TEST_F(BridgeCallsTest, EachOperationSendsItsMethodAndArgumentsInOrder) {
    CustomEvent custom;
    custom.eventName = "level_end";
    // The same variable is sent and expected, so the two floats are bit for bit equal and need no
    // tolerance.
    const float timeout = 3.5f;
    // The account id is read strictly and throws when the reply is no number. Its row needs a
    // readable reply to get as far as the checks.
    StandIn::setReply(M::getGameAccountId, Value("5"));
    // Null has two forms here. A null text goes as a null argument, but a null map is written as
    // JSON and goes as the text "null". The log calls pack name and parameters into one JSON text,
    // where no map gives null, an empty map gives {} and the order of entries is kept, z before a.
    // Login types go by name, banner positions by number.
    const std::vector<CallRow> rows = {
        {"tryLaunchOrOpenAppStore", [](auto& b) { b.tryLaunchOrOpenAppStore("pkg", "cls", SdkAnyMap{{"a", 1}}); },
         M::tryLaunchOrOpenAppStore, {"pkg", "cls", R"({"a":1})"}},
        {"tryLaunchOrOpenAppStore without data", [](auto& b) { b.tryLaunchOrOpenAppStore("pkg", std::nullopt, SdkAnyMap()); },
         M::tryLaunchOrOpenAppStore, {"pkg", nullptr, "null"}},
        {"onResume", [](auto& b) { b.onResume(); }, M::onResume, {}},
        {"onPause", [](auto& b) { b.onPause(); }, M::onPause, {}},
        {"Log without parameters", [](auto& b) { b.Log("ev", std::nullopt); }, M::log, {R"({"event_name":"ev","params":null})"}},
        {"Log with parameters", [](auto& b) { b.Log("ev", SdkTextMap{{"z", "1"}, {"a", std::nullopt}}); }, M::log,
         {R"({"event_name":"ev","params":{"z":"1","a":null}})"}},
        {"Log with a null name", [](auto& b) { b.Log(std::nullopt, SdkTextMap{}); }, M::log,
         {R"({"event_name":null,"params":{}})"}},
        {"logThirdLevel", [](auto& b) { b.logThirdLevel(7); }, M::logThirdLevel, {int32_t{7}}},
        {"logThirdEvent", [](auto& b) { b.logThirdEvent("ev", SdkTextMap{{"k", "v"}}); }, M::logThirdEvent,
         {R"({"event_name":"ev","params":{"k":"v"}})"}},
        {"logThirdEventWithCustomEvent", [&](auto& b) { b.logThirdEventWithCustomEvent(&custom); },
         M::logThirdEventWithCustomEvent, {custom.ToJson()}},
        {"GetStaticInfo", [](auto& b) { b.GetStaticInfo(); }, M::getStaticInfo, {}},
        {"GetUMPParameters", [](auto& b) { b.GetUMPParameters(); }, M::getUMPParameters, {}},
        {"IsPrivacyOptionsRequired", [](auto& b) { b.IsPrivacyOptionsRequired(); }, M::isPrivacyOptionsRequired, {}},
        {"ShowPrivacyOptionsForm", [](auto& b) { b.ShowPrivacyOptionsForm(); }, M::showPrivacyOptionsForm, {}},
        {"SetDebugGeography", [](auto& b) { b.SetDebugGeography(2); }, M::setDebugGeography, {int32_t{2}}},
        {"SetWebAdListener", [](auto& b) { b.SetWebAdListener(); }, M::setWebAdListener, {}},
        {"IsWebAdReady", [](auto& b) { b.IsWebAdReady(); }, M::isWebAdReady, {}},
        {"ShowUrl", [](auto& b) { b.ShowUrl(); }, M::showUrl, {}},
        {"ShowAppOpenWithTimeout", [&](auto& b) { b.ShowAppOpenWithTimeout(timeout); }, M::showAppOpenWithTimeout, {timeout}},
        {"HasInterstitial", [](auto& b) { b.HasInterstitial("entry"); }, M::hasInterstitial, {"entry"}},
        {"ShowInterstitial", [](auto& b) { b.ShowInterstitial("entry"); }, M::showInterstitial, {"entry"}},
        {"HasReward", [](auto& b) { b.HasReward("entry"); }, M::hasReward, {"entry"}},
        {"ShowReward with a null entry", [](auto& b) { b.ShowReward(std::nullopt); }, M::showReward, {nullptr}},
        {"banner at SAFE_BOTTOM", [](auto& b) { b.ShowOrReShowBanner(BANNER_POSITION::SAFE_BOTTOM); }, M::showOrReShowBanner,
         {int32_t{3}}},
        {"banner at TOP", [](auto& b) { b.ShowOrReShowBanner(BANNER_POSITION::TOP); }, M::showOrReShowBanner, {int32_t{0}}},
        {"HideBanner", [](auto& b) { b.HideBanner(); }, M::hideBanner, {}},
        {"RemoveBanner", [](auto& b) { b.RemoveBanner(); }, M::removeBanner, {}},
        {"the four floats of the banner colour", [](auto& b) { b.SetBannerBackgroundColor(0.1f, 0.2f, 0.3f, 0.4f); },
         M::setBannerBackgroundColor, {0.1f, 0.2f, 0.3f, 0.4f}},
        {"GetLoadingStatusSummary", [](auto& b) { b.GetLoadingStatusSummary(); }, M::getLoadingStatusSummary, {}},
        {"isLogin", [](auto& b) { b.isLogin(); }, M::isLogin, {}},
        {"getGameAccountId", [](auto& b) { b.getGameAccountId(); }, M::getGameAccountId, {}},
        {"getSessionToken", [](auto& b) { b.getSessionToken(); }, M::getSessionToken, {}},
        {"Logout", [](auto& b) { b.Logout(); }, M::logout, {}},
        {"SignOut", [](auto& b) { b.SignOut(); }, M::signOut, {}},
        {"UploadRoleLogin", [](auto& b) { b.UploadRoleLogin("s1", "Server", std::nullopt, "Role"); }, M::uploadRoleLogin,
         {"s1", "Server", nullptr, "Role"}},
        {"autoLoginAsync", [](auto& b) { b.autoLoginAsync(true); }, M::autoLoginAsync, {true}},
        {"checkLoginAsync", [](auto& b) { b.checkLoginAsync(); }, M::checkLoginAsync, {}},
        {"loginWithTypeAsync(GOOGLE_PLAY)", [](auto& b) { b.loginWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY); },
         M::loginWithTypeAsync, {"GOOGLE_PLAY"}},
        {"bindWithTypeAsync(FACEBOOK)", [](auto& b) { b.bindWithTypeAsync(LOGIN_TYPE::FACEBOOK); }, M::bindWithTypeAsync,
         {"FACEBOOK"}},
        {"unbindWithTypeAsync(GAME_CENTER)", [](auto& b) { b.unbindWithTypeAsync(LOGIN_TYPE::GAME_CENTER); },
         M::unbindWithTypeAsync, {"GAME_CENTER"}},
        {"getUserInfoAsync", [](auto& b) { b.getUserInfoAsync(); }, M::getUserInfoAsync, {}},
        {"getBindTransferCode", [](auto& b) { b.getBindTransferCode(); }, M::getBindTransferCode, {}},
        {"generateTransferCode", [](auto& b) { b.generateTransferCode(); }, M::generateTransferCode, {}},
        {"bindTransferCode", [](auto& b) { b.bindTransferCode("CODE"); }, M::bindTransferCode, {"CODE"}},
        {"bindTransferCode with a null text", [](auto& b) { b.bindTransferCode(std::nullopt); }, M::bindTransferCode, {nullptr}},
        {"bindTransferCodeAndReLogin", [](auto& b) { b.bindTransferCodeAndReLogin("CODE"); }, M::bindTransferCodeAndReLogin,
         {"CODE"}},
        {"shareFacebookAsync", [](auto& b) { b.shareFacebookAsync("https://x", Bytes{1, 2, 3}); }, M::shareFacebookAsync,
         {"https://x", Bytes{1, 2, 3}}},
        {"shareFacebookAsync with null text and null bytes", [](auto& b) { b.shareFacebookAsync(std::nullopt, std::nullopt); },
         M::shareFacebookAsync, {nullptr, nullptr}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row from an empty list, so the count of one belongs to this row alone.
        engine::native::NativeRegistry::clearCalls();
        row.call(bridge);
        // Reads the whole registry, so a stray call to another native class would spoil the count
        // too. The class name is checked below for the same reason.
        const auto calls = engine::native::NativeRegistry::calls();
        // Leaves the test when the count is wrong, before calls[0] is used.
        ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(describe(calls));
        EXPECT_EQ(calls[0].className, PerlixSDKConstants::kBridgeClass);
        EXPECT_EQ(calls[0].method, row.method);
        EXPECT_TRUE(calls[0].args == row.args) << StandIn::describeCall(calls[0]);
    }
}

TEST_F(BridgeCallsTest, InitWithConfigHandsOverTheHostObjectThenTheText) {
    bridge.initWithConfig("{}");
    const auto calls = bridgeCalls();
    // One bridge operation makes two native calls. The host object must be handed over first, and
    // the configuration follows.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, M::initHost);
    ASSERT_EQ(calls[0].args.size(), 1u);
    // The expected object is looked up independently, from the static field of the host class, and
    // must be the same one the bridge passed.
    EXPECT_EQ(calls[0].args[0].asObject(),
              engine::native::NativeClass::find(PerlixSDKConstants::kHostClass).getStaticObject(PerlixSDKConstants::kHostField));
    EXPECT_EQ(calls[1].method, M::initWithConfig);
    EXPECT_TRUE(calls[1].args == Args{"{}"});
}

TEST_F(BridgeCallsTest, ANullCustomEventSendsNothing) {
    // A null event is dropped before anything is sent, and without an exception.
    bridge.logThirdEventWithCustomEvent(nullptr);
    EXPECT_TRUE(engine::native::NativeRegistry::calls().empty());
}

TEST_F(BridgeCallsTest, IntegerRepliesOfTheAppStoreCallAreReadLeniently) {
    // Spaces around the number, a plus sign and a comma between digits are accepted, so "1,234"
    // gives 1234. A comma at either end or two in a row is not, and "3.0" is refused as well. A
    // value outside int32_t gives -1 and does not wrap: 2147483647 is read, 2147483648 is not. No
    // reply, an empty one and an unreadable one all give the same -1.
    const std::vector<std::pair<Value, int32_t>> rows = {
        {"12", 12}, {" -3 ", -3}, {"1,234", 1234}, {"+7", 7}, {"\t42\n", 42}, {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX}, {"", -1}, {Value(), -1}, {"abc", -1}, {"3000000000", -1}, {"2147483648", -1},
        {"1,", -1}, {",1", -1}, {"1,,2", -1}, {"1 2", -1}, {"12abc", -1}, {"-", -1}, {"3.0", -1},
        {"99999999999999999999999", -1},
    };
    for (const auto& [reply, expected] : rows) {
        // A missing reply has no text to dereference, so it is named separately in the trace.
        SCOPED_TRACE(reply.isNull() ? std::string("(no reply)") : "\"" + *reply.asText() + "\"");
        StandIn::setReply(M::tryLaunchOrOpenAppStore, reply);
        EXPECT_EQ(bridge.tryLaunchOrOpenAppStore("pkg", "cls", SdkAnyMap::object()), expected);
    }
}

TEST_F(BridgeCallsTest, TheAccountIdIsReadStrictlyAndExactly) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: read by way of one, it would come
    // out as 9007199254740992. This row therefore shows that the id is read as a 64-bit integer
    // throughout.
    const std::vector<std::pair<const char*, int64_t>> good = {
        {"9007199254740993", 9007199254740993}, {" 42 ", 42}, {"-5", -5}, {"+6", 6},
        {"9223372036854775807", INT64_MAX},
    };
    for (const auto& [reply, expected] : good) {
        StandIn::setReply(M::getGameAccountId, Value(reply));
        EXPECT_EQ(bridge.getGameAccountId(), expected) << reply;
    }
    // Here there is no fallback value: whatever does not read as a whole number throws. "1,234" is
    // refused although the app store call accepts it, and 9223372036854775808 is one more than
    // INT64_MAX.
    const std::vector<Value> bad = {Value(), "", "  ", "abc", "1,234", "12.0", "9223372036854775808", "1e3", "--1"};
    for (const auto& reply : bad) {
        StandIn::setReply(M::getGameAccountId, reply);
        EXPECT_THROW(bridge.getGameAccountId(), PerlixSDKBridgeError) << (reply.isNull() ? "null" : *reply.asText());
    }
}

TEST_F(BridgeCallsTest, TheLoadingSummaryIsCopiedInOrderOrRefused) {
    // The keys are deliberately not in alphabetical order. A sorted map would put alpha first and
    // fail the walk below.
    StandIn::setReply(M::getLoadingStatusSummary, Value(R"({"zeta":"ready","alpha":null,"mid":"loading"})"));
    const SdkTextMap summary = bridge.GetLoadingStatusSummary();
    ASSERT_EQ(summary.size(), 3u);
    auto it = summary.begin();
    EXPECT_EQ(it->first, "zeta");
    EXPECT_EQ(it->second, SdkText("ready"));
    ++it;
    EXPECT_EQ(it->first, "alpha");
    // A JSON null stays in the summary as an entry without a text; it is not dropped.
    EXPECT_EQ(it->second, std::nullopt);
    ++it;
    EXPECT_EQ(it->first, "mid");

    // No reply, a list, a number or an object as a value, and broken JSON all end in the bridge's
    // own error type, so a caller has one exception to catch.
    for (const Value& reply : {Value(), Value("[]"), Value(R"({"a":1})"), Value("not json"), Value(R"({"a":{}})")}) {
        StandIn::setReply(M::getLoadingStatusSummary, reply);
        EXPECT_THROW(bridge.GetLoadingStatusSummary(), PerlixSDKBridgeError);
    }
}

TEST_F(BridgeCallsTest, StaticInfoIsNoneForAnEmptyReplyAndARecordOtherwise) {
    StandIn::setReply(M::getStaticInfo, Value());
    // For this call a missing reply and an empty text are normal answers that mean no record,
    // unlike the loading summary, which throws when there is no reply.
    EXPECT_FALSE(bridge.GetStaticInfo());
    StandIn::setReply(M::getStaticInfo, Value(""));
    EXPECT_FALSE(bridge.GetStaticInfo());
    StandIn::setReply(M::getStaticInfo, Value(R"({"model":"Pixel"})"));
    const auto info = bridge.GetStaticInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, SdkText("Pixel"));
    // The reply has only a model, so this field keeps its preset -1, which tells "not reported"
    // apart from 0.
    EXPECT_EQ(info->isVpn, -1);
    StandIn::setReply(M::getStaticInfo, Value("[1]"));
    // A reply of the wrong shape throws the record's error and not the bridge's, so a handler for
    // PerlixSDKBridgeError alone is not aimed at this case.
    EXPECT_THROW(bridge.GetStaticInfo(), SdkRecordError);
    // The stand-in's own answer reads as a whole record.
    StandIn::clearReply(M::getStaticInfo);
    const auto own = bridge.GetStaticInfo();
    ASSERT_TRUE(own);
    // The 0 must have come from the reply, because an absent field would have stayed at -1.
    EXPECT_EQ(own->isVpn, 0);
    EXPECT_EQ(own->platform, SdkText("desktop"));
}

TEST_F(BridgeCallsTest, FailuresOfTheNativeCallReachTheCaller) {
    StandIn::setThrow(M::showReward, "the SDK is not ready");
    // The error raised on the native side comes through as NativeError and is not turned into a
    // bridge error.
    EXPECT_THROW(bridge.ShowReward("default"), NativeError);
    StandIn::setReply(M::isLogin, Value("yes"));  // a text where a bool is due
    // A reply of the wrong kind is not converted to false; reading it fails with the same error
    // type.
    EXPECT_THROW(bridge.isLogin(), NativeError);
}

TEST_F(BridgeCallsTest, EveryCallLooksTheClassUpAfresh) {
    // The first call shows that the class is registered and the bridge works, so the later throw
    // can only come from the class being removed.
    EXPECT_FALSE(bridge.isLogin());
    engine::native::NativeRegistry::unregisterClass(PerlixSDKConstants::kBridgeClass);
    // It is the same bridge object as before. Had it kept the class from the first call, this
    // would still succeed.
    EXPECT_THROW(bridge.isLogin(), NativeError);
    // Registers the class again. The existing bridge then works once more without being rebuilt.
    StandIn::install();
    EXPECT_NO_THROW(bridge.isLogin());
}

// The recorded calls still contain the real arguments, as other tests compare them. The hiding is
// done when a call is turned into a line of text, such as the ones used in failure messages.
TEST_F(BridgeCallsTest, DescribedCallsHideTheConfigurationAndTransferCodes) {
    bridge.initWithConfig(R"({"appKey":"s3cr3t"})");
    bridge.bindTransferCode("TCODE123");
    bridge.bindTransferCodeAndReLogin("TCODE456");
    for (const auto& line : describe(bridgeCalls())) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        // Both transfer codes begin with these letters, so one search covers the two calls.
        EXPECT_EQ(line.find("TCODE"), std::string::npos) << line;
    }
}

}  // namespace
