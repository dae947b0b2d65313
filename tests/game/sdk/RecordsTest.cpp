// The SDK's result records: reading answers (defaults, errors, exact integers) and writing records.
#include <gtest/gtest.h>

#include <functional>

#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/AdRecords.h"
#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/StaticInfo.h"
#include "PerlixSDK/bean/AttributionInfo.h"
#include "PerlixSDK/bean/LOGIN_TYPE.h"

namespace {

// Texts that are no record at all, or that no record can be read from, whatever its type.
template <class T>
void expectCommonRules() {
    // The type's name goes into each failure message, because the same checks run for many record
    // types and a bare line number would not tell which one failed.
    SCOPED_TRACE(T::typeName);
    // No text and a zero-length text both read as an empty optional, not as an error, so a caller
    // can tell an absent answer from a broken one, which throws.
    EXPECT_FALSE(readSdkRecord<T>(std::nullopt));
    EXPECT_FALSE(readSdkRecord<T>(std::string()));
    // A blank such as " " is not treated like the zero-length text above: it throws. Valid JSON
    // whose top level is not an object throws too, and so does a whole object with more text
    // behind it ("{} {}").
    for (const char* bad : {" ", "\n\t", "{", "not json", "[]", "[{}]", "3", "\"text\"", "null", "true", "{} {}"})
        EXPECT_THROW(readSdkRecord<T>(std::string(bad)), SdkRecordError) << bad;
    // This holds as long as no tested record has a member called someone or n. A new field n of
    // another kind than a list would make this check throw for that record.
    EXPECT_TRUE(readSdkRecord<T>(std::string(R"({"someone":"else", "n": [1, 2]})"))) << "unknown members are ignored";
}

// One row for expectRefused: a JSON text with a member of the wrong kind or range, and the reason,
// which is used only in the failure trace.
struct BadMember {
    const char* json;
    const char* why;
};

// The record type must be named at the call, since nothing in the parameter lets the compiler
// deduce it.
template <class T>
void expectRefused(const std::vector<BadMember>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(T::typeName) + " " + row.json + ": " + row.why);
        // Text that is not JSON throws the same error, so a typing slip in a row's JSON would pass
        // here for the wrong reason. Keep each row well formed apart from the one member it is
        // about.
        EXPECT_THROW(readSdkRecord<T>(std::string(row.json)), SdkRecordError);
    }
}

TEST(SdkRecords, StartUpConfigurationAndDeviceRecords) {
    expectCommonRules<InitSuccessResult>();
    expectCommonRules<OnlineConfigResult>();
    expectCommonRules<StaticInfo>();
    expectCommonRules<AttributionInfo>();

    const auto init = InitSuccessResult::FromJson(std::string(R"({"isSuccess":true,"msg":"ready"})"));
    ASSERT_TRUE(init);
    EXPECT_TRUE(init->isSuccess);
    EXPECT_EQ(init->msg, SdkText("ready"));
    // An empty object is a record, unlike an empty text. Missing members keep their defaults:
    // false for the bool and null, not an empty text, for msg.
    const auto bare = InitSuccessResult::FromJson(std::string("{}"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->isSuccess);
    EXPECT_EQ(bare->msg, std::nullopt);

    const auto config = readSdkRecord<OnlineConfigResult>(
        std::string(R"({"isSuccess":true,"data":[{"key":"a","value":"1"},{"key":"b"}]})"));
    ASSERT_TRUE(config);
    // The second entry has no value member but still counts, so an incomplete entry is neither
    // dropped nor refused. The size is asserted first because the lines below index the list.
    ASSERT_EQ(config->data.size(), 2u);
    EXPECT_EQ(config->data[0].key, SdkText("a"));
    EXPECT_EQ(config->data[0].value, SdkText("1"));
    EXPECT_EQ(config->data[1].value, std::nullopt);

    // Without isVpn it reads -1; without model, model is the default text.
    const auto info = StaticInfo::fromJson(std::string(R"({"gameName":"Vessim","isProxy":1})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gameName, SdkText("Vessim"));
    // Missing texts of this record read as the default text, whereas the other records in this
    // test leave them null.
    EXPECT_EQ(info->model, SdkText(PerlixSDKConstants::kDefaultText));
    EXPECT_EQ(info->android_id, SdkText(PerlixSDKConstants::kDefaultText));
    // The default -1 keeps a flag that was not reported apart from one reported as 0 or 1.
    EXPECT_EQ(info->isVpn, -1);
    EXPECT_EQ(info->isProxy, 1);

    const auto attribution = AttributionInfo::FromJson(std::string(R"({"attrid":"x","network":"Organic"})"));
    ASSERT_TRUE(attribution);
    EXPECT_EQ(attribution->network, SdkText("Organic"));
    EXPECT_EQ(attribution->creative, std::nullopt);

    // A member that is present but null is refused, although the same member left out is accepted
    // and reads as null.
    expectRefused<InitSuccessResult>({{R"({"isSuccess":"true"})", "a text for a bool"},
                                      {R"({"isSuccess":1})", "a number for a bool"},
                                      {R"({"msg":null})", "a null member"},
                                      {R"({"msg":5})", "a number for a text"}});
    // A wrong member deep inside a list refuses the whole record; the reader does not return the
    // part it could read.
    expectRefused<OnlineConfigResult>({{R"({"data":{}})", "an object for a list"},
                                       {R"({"data":[1]})", "a list of numbers"},
                                       {R"({"data":[{"key":1}]})", "a wrong member inside the list"},
                                       {R"({"data":null})", "a null list"}});
    // The two numbers are the first ones past either end of the range, 2147483647 and -2147483648.
    // A reader that wrapped would turn 2147483648 into -2147483648 and so accept it.
    expectRefused<StaticInfo>({{R"({"isVpn":2147483648})", "above the 32-bit range"},
                               {R"({"isVpn":-2147483649})", "below the 32-bit range"},
                               {R"({"isVpn":1.5})", "not an integer"},
                               {R"({"isVpn":"1"})", "a text for an int"},
                               {R"({"model":["a"]})", "a list for a text"}});
    expectRefused<AttributionInfo>({{R"({"attrid":{}})", "an object for a text"}});
}

TEST(SdkRecords, AccountRecords) {
    expectCommonRules<LoginResult>();
    expectCommonRules<AutoLoginResult>();
    expectCommonRules<CheckLoginResult>();
    expectCommonRules<UserInfoResult>();
    expectCommonRules<GetBindTransferCodeResult>();
    expectCommonRules<BindTransferCodeResult>();
    expectCommonRules<GenerateTransferCodeResult>();
    expectCommonRules<SignOutResult>();
    expectCommonRules<State>();

    // 64-bit ids are exact above 2^53, where a double would round them.
    const auto login = readSdkRecord<LoginResult>(std::string(
        R"({"gameAccountId":9007199254740993,"saveGameId":"s","saveId":-9223372036854775808,"loginType":"DEVICE",)"
        R"("sessionToken":"t","isNew":true})"));
    ASSERT_TRUE(login);
    // The id is 2^53 + 1. Read through a double it would become 9007199254740992, one less, and
    // this comparison would fail.
    EXPECT_EQ(login->gameAccountId, 9007199254740993);
    EXPECT_EQ(login->saveId, INT64_MIN);
    EXPECT_EQ(login->loginType, SdkText("DEVICE"));
    EXPECT_TRUE(login->isNew);

    const auto empty = readSdkRecord<AutoLoginResult>(std::string("{}"));
    ASSERT_TRUE(empty);
    // A missing id reads as 0, so the record alone does not tell it from a reported 0.
    EXPECT_EQ(empty->gameAccountId, 0);
    EXPECT_EQ(empty->gameId, std::nullopt);
    EXPECT_FALSE(empty->isNew);

    const auto user = readSdkRecord<UserInfoResult>(std::string(
        R"({"gameId":"g","gameAccountId":9223372036854775807,"loginInfo":[{"platform":"FACEBOOK","hasLinked":true,)"
        R"("uniqeId":"fb-1","iconUrl":"","nickName":"N"}]})"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->gameAccountId, INT64_MAX);
    ASSERT_EQ(user->loginInfo.size(), 1u);
    // The key is spelled uniqeId in the JSON as well as in the field. Spelled otherwise it would
    // count as an unknown member, and the field would silently keep its default.
    EXPECT_EQ(user->loginInfo[0].uniqeId, SdkText("fb-1"));
    EXPECT_TRUE(user->loginInfo[0].hasLinked);

    const auto state = readSdkRecord<State>(std::string(R"({"code":-2147483648,"msg":"m"})"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->code, INT32_MIN);

    // Records are built in field order, as their constructors take them.
    const AutoLoginResult made{"g", 7, "s", 8, "DEVICE", true};
    // Both ids are integers with a text between them, so exchanging their places in the record
    // would still compile. The different values 7 and 8 bring such an exchange to light.
    EXPECT_EQ(made.saveId, 8);
    const CheckLoginResult check{"g", 7, "s", 8, "GOOGLE_PLAY"};
    EXPECT_EQ(check.loginType, SdkText("GOOGLE_PLAY"));

    // 9223372036854775808 is INT64_MAX + 1. The text 1e3 has a whole value, 1000, but is written
    // as a floating-point number, which is enough to refuse it for an id.
    expectRefused<LoginResult>({{R"({"gameAccountId":9223372036854775808})", "above the 64-bit range"},
                                {R"({"gameAccountId":1e3})", "a float for an id"},
                                {R"({"gameAccountId":"12"})", "a text for an id"},
                                {R"({"sessionToken":null})", "a null member"}});
    expectRefused<UserInfoResult>({{R"({"loginInfo":[{"hasLinked":"yes"}]})", "a text for a bool in the list"},
                                   {R"({"loginInfo":["x"]})", "a list of texts"}});
    // 4294967296 is 2^32, whose low 32 bits are zero. Cut down to 32 bits without a range check,
    // it would pass for code 0.
    expectRefused<State>({{R"({"code":4294967296})", "above the 32-bit range"}, {R"({"code":"1"})", "a text code"}});
    expectRefused<SignOutResult>({{R"({"code":true})", "a bool code"}});
    expectRefused<GenerateTransferCodeResult>({{R"({"transferCode":123})", "a number for the code"}});
}

TEST(SdkRecords, AdRecords) {
    expectCommonRules<SimpleAdCallbackInfo>();
    expectCommonRules<PerlixAdFailedInfo>();
    expectCommonRules<SimpleAdCallbackFailInfo>();

    const auto shown = readSdkRecord<SimpleAdCallbackInfo>(std::string(
        R"({"unitId":"u1","callbackInfo":{"revenue":0.25,"networkFirmId":"n","networkPlacement":"p","adSourceId":"s"}})"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->unitId, SdkText("u1"));
    EXPECT_DOUBLE_EQ(shown->callbackInfo.GetRevenue(), 0.25);
    EXPECT_EQ(shown->callbackInfo.GetNetworkFirmId(), SdkText("n"));
    EXPECT_EQ(shown->callbackInfo.GetNetworkPlacement(), SdkText("p"));
    EXPECT_EQ(shown->callbackInfo.GetAdSourceId(), SdkText("s"));
    // The getter is asked twice so that a first call which changes the state behind it would show
    // in the second answer.
    EXPECT_TRUE(shown->callbackInfo.GetAdditionInfo().empty());
    EXPECT_TRUE(shown->callbackInfo.GetAdditionInfo().empty());

    const auto integerRevenue = readSdkRecord<SimpleAdCallbackInfo>(std::string(R"({"callbackInfo":{"revenue":2}})"));
    ASSERT_TRUE(integerRevenue);
    // Numbers are widened in this direction: an integer is accepted where a double is expected,
    // while a float for an integer member is refused.
    EXPECT_DOUBLE_EQ(integerRevenue->callbackInfo.revenue, 2.0);

    const auto failed = readSdkRecord<PerlixAdFailedInfo>(std::string(R"({"unitId":"u","errorCode":3,"errorMsg":"no fill"})"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->errorCode, 3);

    // The rewarded play failure's code is a text.
    const auto playFail = readSdkRecord<SimpleAdCallbackFailInfo>(std::string(R"({"unitId":"u","code":"42","message":"m"})"));
    ASSERT_TRUE(playFail);
    EXPECT_EQ(playFail->code, SdkText("42"));

    expectRefused<SimpleAdCallbackInfo>({{R"({"callbackInfo":"x"})", "a text for the callback info"},
                                         {R"({"callbackInfo":{"revenue":"0.1"}})", "a text for the revenue"},
                                         {R"({"callbackInfo":null})", "a null callback info"}});
    // 3000000000 would fit an unsigned 32-bit number but is above the signed limit of 2147483647.
    expectRefused<PerlixAdFailedInfo>({{R"({"errorCode":"3"})", "a text error code"},
                                       {R"({"errorCode":3000000000})", "above the 32-bit range"}});
    expectRefused<SimpleAdCallbackFailInfo>({{R"({"code":42})", "a number for the text code"}});
}

TEST(SdkRecords, WritersWriteEveryFieldInOrder) {
    EXPECT_EQ((InitSuccessResult{true, "ok"}).ToJson(), R"({"isSuccess":true,"msg":"ok"})");
    // A null text is written empty.
    EXPECT_EQ((InitSuccessResult{}).ToJson(), R"({"isSuccess":false,"msg":""})");
    // The null campaign keeps its place as an empty text. Written JSON therefore no longer tells a
    // null text from an empty one.
    EXPECT_EQ((AttributionInfo{"a", "n", std::nullopt, "g", "c"}).ToJson(),
              R"({"attrid":"a","network":"n","campaign":"","adgroup":"g","creative":"c"})");
    const std::string info = StaticInfo{}.toJson();
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // without scanning the rest of the text.
    EXPECT_EQ(info.rfind(R"({"gameName":"default","pn":"default",)", 0), 0u) << info;
    // The closing brace belongs to the searched text, which makes these three members the last
    // ones written.
    EXPECT_NE(info.find(R"("network":"default","isVpn":-1,"isProxy":-1})"), std::string::npos) << info;

    AttributionInfo original{"id", "net", "camp", "grp", "cre"};
    const auto back = AttributionInfo::FromJson(original.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->campaign, SdkText("camp"));
    // The digits must begin right behind the 17 characters of the opening key, at index 17. That
    // shows in one check that the id is the first member, is written without quotes and has kept
    // its last digit.
    EXPECT_EQ(writeSdkRecord(LoginResult{9007199254740993, "s", 1, "DEVICE", "t", false}).find("9007199254740993"),
              std::string(R"({"gameAccountId":)").size());
}

TEST(SdkRecords, LoginTypesGoByName) {
    EXPECT_EQ(loginTypeName(LOGIN_TYPE::DEVICE), "DEVICE");
    EXPECT_EQ(loginTypeName(LOGIN_TYPE::FACEBOOK), "FACEBOOK");
    EXPECT_EQ(loginTypeName(LOGIN_TYPE::GOOGLE_PLAY), "GOOGLE_PLAY");
    EXPECT_EQ(loginTypeName(LOGIN_TYPE::GAME_CENTER), "GAME_CENTER");
    // A value without an enumerator gets its number as its name instead of failing.
    EXPECT_EQ(loginTypeName(static_cast<LOGIN_TYPE>(9)), "9");
    EXPECT_EQ(loginTypeFromName("GAME_CENTER"), LOGIN_TYPE::GAME_CENTER);
    // Names are matched with their case; a name that does not match gives null and no default
    // type.
    EXPECT_EQ(loginTypeFromName("google_play"), std::nullopt);
    // The numeric value is pinned too, so reordering the enumerators breaks this test.
    EXPECT_EQ(static_cast<int>(LOGIN_TYPE::GOOGLE_PLAY), 2);
    EXPECT_EQ(LOGIN_TYPE_HELPER::GetLoginTypeWithSyste(), LOGIN_TYPE::GOOGLE_PLAY);
}

}  // namespace
