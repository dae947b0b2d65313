#pragma once
// How the SDK test screen writes a record into its log: as JSON, with the secrets masked.
#include <optional>
#include <string>

#include "PerlixSDK/PerlixSDKDemo.h"
#include "PerlixSDK/bean/AccountRecords.h"
#include "PerlixSDK/bean/SdkJson.h"

namespace sdkdemo {

template <class Record>
inline std::string recordText(const std::optional<Record>& record) {
    return record ? writeSdkRecord(*record) : std::string("null");
}

// A login's token and a generated transfer code are never written out.
inline std::string recordText(const std::optional<LoginResult>& record) {
    if (!record) return "null";
    LoginResult copy = *record;
    if (copy.sessionToken) copy.sessionToken = std::string(PerlixSDKDemo::MASK);
    return writeSdkRecord(copy);
}
inline std::string recordText(const std::optional<GenerateTransferCodeResult>& record) {
    if (!record) return "null";
    GenerateTransferCodeResult copy = *record;
    if (copy.transferCode) copy.transferCode = std::string(PerlixSDKDemo::MASK);
    return writeSdkRecord(copy);
}

}  // namespace sdkdemo
