#pragma once
#include <functional>
#include <optional>

#include "PerlixSDK/bean/AccountRecords.h"

// The delegates of one asynchronous account operation.
template <class Record>
struct AccountDelegates {
    using Success = std::function<void(const std::optional<Record>&)>;
    using Fail = std::function<void(const std::optional<State>&)>;
    Success success;
    Fail fail;
};
