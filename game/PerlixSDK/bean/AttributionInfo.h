/*
 * Carries the install attribution as five nullable texts and converts it to and from JSON through
 * the shared field list.
 */
#pragma once
#include <optional>
#include <string>

#include "PerlixSDK/bean/SdkJson.h"

// Install attribution.
struct AttributionInfo {
    static constexpr const char* typeName = "AttributionInfo";
    SdkText attrid;
    SdkText network;
    SdkText campaign;
    SdkText adgroup;
    SdkText creative;

    // The quoted names are the JSON keys: renaming one makes texts stored by earlier runs leave
    // that field null.
    static void fields(auto& self, auto& v) {
        v("attrid", self.attrid);
        v("network", self.network);
        v("campaign", self.campaign);
        v("adgroup", self.adgroup);
        v("creative", self.creative);
    }
    std::string ToJson() const { return writeSdkRecord(*this); }
    static std::optional<AttributionInfo> FromJson(const SdkText& json) { return readSdkRecord<AttributionInfo>(json); }
};
