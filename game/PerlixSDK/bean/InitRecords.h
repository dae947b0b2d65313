#pragma once
// The SDK's answers about start-up and the remote configuration.
// Plain records; the JSON reading and writing rules are SdkJson.h's.
#include <optional>
#include <string>
#include <vector>

#include "PerlixSDK/bean/SdkJson.h"

// The SDK's start-up answer. A failed start-up is this answer with isSuccess false.
struct InitSuccessResult {
    static constexpr const char* typeName = "InitSuccessResult";
    bool isSuccess = false;
    SdkText msg;

    static void fields(auto& self, auto& v) {
        v("isSuccess", self.isSuccess);
        v("msg", self.msg);
    }
    std::string ToJson() const { return writeSdkRecord(*this); }
    static std::optional<InitSuccessResult> FromJson(const SdkText& json) { return readSdkRecord<InitSuccessResult>(json); }
};

// One remote configuration entry.
struct OnlineParamPair {
    static constexpr const char* typeName = "OnlineParamPair";
    SdkText key;
    SdkText value;

    static void fields(auto& self, auto& v) {
        v("key", self.key);
        v("value", self.value);
    }
};

// The remote configuration answer.
struct OnlineConfigResult {
    static constexpr const char* typeName = "OnlineConfigResult";
    bool isSuccess = false;
    std::vector<OnlineParamPair> data;

    static void fields(auto& self, auto& v) {
        v("isSuccess", self.isSuccess);
        v("data", self.data);
    }
};
