/*
 * Holds one flat record of texts and two integers and turns it to and from JSON text. fields()
 * pairs each JSON name with its member in one place, and toJson and fromJson hand the record to
 * the shared writer and reader rather than naming members themselves. A new member therefore needs
 * both its declaration with a default and its line in fields().
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/bean/SdkJson.h"

// Device and app information. Texts default to the default text, isVpn and isProxy to -1.
struct StaticInfo {
    static constexpr const char* typeName = "StaticInfo";
    SdkText gameName = std::string(PerlixSDKConstants::kDefaultText);
    SdkText pn = std::string(PerlixSDKConstants::kDefaultText);
    SdkText appVersion = std::string(PerlixSDKConstants::kDefaultText);
    SdkText deviceid = std::string(PerlixSDKConstants::kDefaultText);
    SdkText platform = std::string(PerlixSDKConstants::kDefaultText);
    SdkText idfa = std::string(PerlixSDKConstants::kDefaultText);
    SdkText uid = std::string(PerlixSDKConstants::kDefaultText);
    SdkText sessionId = std::string(PerlixSDKConstants::kDefaultText);
    SdkText idfv = std::string(PerlixSDKConstants::kDefaultText);
    SdkText android_id = std::string(PerlixSDKConstants::kDefaultText);
    SdkText band = std::string(PerlixSDKConstants::kDefaultText);
    SdkText model = std::string(PerlixSDKConstants::kDefaultText);
    SdkText deviceName = std::string(PerlixSDKConstants::kDefaultText);
    SdkText systemVersion = std::string(PerlixSDKConstants::kDefaultText);
    SdkText network = std::string(PerlixSDKConstants::kDefaultText);
    // The default -1 counts as true when tested as a condition, so compare these two with a
    // number.
    int32_t isVpn = -1;
    int32_t isProxy = -1;

    // self is a template parameter, so the same list serves a const record being written and a
    // mutable one being filled.
    static void fields(auto& self, auto& v) {
        v("gameName", self.gameName);
        v("pn", self.pn);
        v("appVersion", self.appVersion);
        v("deviceid", self.deviceid);
        v("platform", self.platform);
        v("idfa", self.idfa);
        v("uid", self.uid);
        v("sessionId", self.sessionId);
        v("idfv", self.idfv);
        v("android_id", self.android_id);
        v("band", self.band);
        v("model", self.model);
        v("deviceName", self.deviceName);
        v("systemVersion", self.systemVersion);
        v("network", self.network);
        v("isVpn", self.isVpn);
        v("isProxy", self.isProxy);
    }
    std::string toJson() const { return writeSdkRecord(*this); }
    // The result can be empty, so test it before reading a member.
    static std::optional<StaticInfo> fromJson(const SdkText& json) { return readSdkRecord<StaticInfo>(json); }
};
