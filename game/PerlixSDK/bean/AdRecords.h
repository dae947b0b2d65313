#pragma once
// The payloads of the SDK's ad events. Plain records; reading rules are SdkJson.h's.
#include <cstdint>

#include "PerlixSDK/bean/SdkJson.h"

// Revenue and network data of one ad event.
struct CallbackInfo {
    static constexpr const char* typeName = "CallbackInfo";
    double revenue = 0;
    SdkText networkFirmId;
    SdkText networkPlacement;
    SdkText adSourceId;

    static void fields(auto& self, auto& v) {
        v("revenue", self.revenue);
        v("networkFirmId", self.networkFirmId);
        v("networkPlacement", self.networkPlacement);
        v("adSourceId", self.adSourceId);
    }

    double GetRevenue() const { return revenue; }
    const SdkText& GetNetworkFirmId() const { return networkFirmId; }
    const SdkText& GetNetworkPlacement() const { return networkPlacement; }
    const SdkText& GetAdSourceId() const { return adSourceId; }
    // Always a new, empty map: the SDK sends no additional information.
    SdkTextMap GetAdditionInfo() const { return {}; }
};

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
