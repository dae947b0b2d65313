#pragma once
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
