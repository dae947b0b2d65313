#pragma once
// The payloads of the SDK's ad events. Plain records; reading rules are SdkJson.h's.
#include <cstdint>

#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bean/CallbackInfo.h"

// The payload of ad events that carry callback info.
struct SimpleAdCallbackInfo {
    static constexpr const char* typeName = "SimpleAdCallbackInfo";
    SdkText unitId;
    CallbackInfo callbackInfo;

    static void fields(auto& self, auto& v) {
        v("unitId", self.unitId);
        v("callbackInfo", self.callbackInfo);
    }
};

// The payload of load and play failures.
struct PerlixAdFailedInfo {
    static constexpr const char* typeName = "PerlixAdFailedInfo";
    SdkText unitId;
    int32_t errorCode = 0;
    SdkText errorMsg;

    static void fields(auto& self, auto& v) {
        v("unitId", self.unitId);
        v("errorCode", self.errorCode);
        v("errorMsg", self.errorMsg);
    }
};

// The payload of a failed rewarded play; its code is a text.
struct SimpleAdCallbackFailInfo {
    static constexpr const char* typeName = "SimpleAdCallbackFailInfo";
    SdkText unitId;
    SdkText code;
    SdkText message;

    static void fields(auto& self, auto& v) {
        v("unitId", self.unitId);
        v("code", self.code);
        v("message", self.message);
    }
};
