#pragma once
// The SDK's answers of the account services: logins, the user's linked platform accounts,
// transfer codes, sign-out, and State, the failure answer of every account operation (also the
// result of the privacy options form and of a failed share). Plain records, built in field order
// (`AutoLoginResult{gameId, gameAccountId, ...}`); reading and writing rules are SdkJson.h's.
// `loginType` is the login type's name as the SDK sends it (see LOGIN_TYPE.h).
#include <cstdint>
#include <vector>

#include "PerlixSDK/bean/SdkJson.h"

struct LoginResult {
    static constexpr const char* typeName = "LoginResult";
    int64_t gameAccountId = 0;
    SdkText saveGameId;
    int64_t saveId = 0;
    SdkText loginType;
    SdkText sessionToken;
    bool isNew = false;

    static void fields(auto& self, auto& v) {
        v("gameAccountId", self.gameAccountId);
        v("saveGameId", self.saveGameId);
        v("saveId", self.saveId);
        v("loginType", self.loginType);
        v("sessionToken", self.sessionToken);
        v("isNew", self.isNew);
    }
};

struct AutoLoginResult {
    static constexpr const char* typeName = "AutoLoginResult";
    SdkText gameId;
    int64_t gameAccountId = 0;
    SdkText saveGameId;
    int64_t saveId = 0;
    SdkText loginType;
    bool isNew = false;

    static void fields(auto& self, auto& v) {
        v("gameId", self.gameId);
        v("gameAccountId", self.gameAccountId);
        v("saveGameId", self.saveGameId);
        v("saveId", self.saveId);
        v("loginType", self.loginType);
        v("isNew", self.isNew);
    }
};

struct CheckLoginResult {
    static constexpr const char* typeName = "CheckLoginResult";
    SdkText gameId;
    int64_t gameAccountId = 0;
    SdkText saveGameId;
    int64_t saveId = 0;
    SdkText loginType;

    static void fields(auto& self, auto& v) {
        v("gameId", self.gameId);
        v("gameAccountId", self.gameAccountId);
        v("saveGameId", self.saveGameId);
        v("saveId", self.saveId);
        v("loginType", self.loginType);
    }
};

// One platform account of the user. The member `uniqeId` is spelled so by the SDK.
struct PlatformAccountInfo {
    static constexpr const char* typeName = "PlatformAccountInfo";
    SdkText platform;
    bool hasLinked = false;
    SdkText uniqeId;
    SdkText iconUrl;
    SdkText nickName;

    static void fields(auto& self, auto& v) {
        v("platform", self.platform);
        v("hasLinked", self.hasLinked);
        v("uniqeId", self.uniqeId);
        v("iconUrl", self.iconUrl);
        v("nickName", self.nickName);
    }
};

struct UserInfoResult {
    static constexpr const char* typeName = "UserInfoResult";
    SdkText gameId;
    int64_t gameAccountId = 0;
    SdkText saveGameId;
    int64_t saveId = 0;
    std::vector<PlatformAccountInfo> loginInfo;

    static void fields(auto& self, auto& v) {
        v("gameId", self.gameId);
        v("gameAccountId", self.gameAccountId);
        v("saveGameId", self.saveGameId);
        v("saveId", self.saveId);
        v("loginInfo", self.loginInfo);
    }
};

struct GetBindTransferCodeResult {
    static constexpr const char* typeName = "GetBindTransferCodeResult";
    SdkText gameId;
    int64_t gameAccountId = 0;

    static void fields(auto& self, auto& v) {
        v("gameId", self.gameId);
        v("gameAccountId", self.gameAccountId);
    }
};

struct BindTransferCodeResult {
    static constexpr const char* typeName = "BindTransferCodeResult";
    SdkText gameId;
    int64_t gameAccountId = 0;

    static void fields(auto& self, auto& v) {
        v("gameId", self.gameId);
        v("gameAccountId", self.gameAccountId);
    }
};

struct GenerateTransferCodeResult {
    static constexpr const char* typeName = "GenerateTransferCodeResult";
    SdkText transferCode;

    static void fields(auto& self, auto& v) { v("transferCode", self.transferCode); }
};

struct SignOutResult {
    static constexpr const char* typeName = "SignOutResult";
    int32_t code = 0;
    SdkText msg;

    static void fields(auto& self, auto& v) {
        v("code", self.code);
        v("msg", self.msg);
    }
};

struct State {
    static constexpr const char* typeName = "State";
    int32_t code = 0;
    SdkText msg;

    static void fields(auto& self, auto& v) {
        v("code", self.code);
        v("msg", self.msg);
    }
};
