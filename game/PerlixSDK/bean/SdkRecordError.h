#pragma once
#include <stdexcept>

// An answer of the SDK that does not read as the record it should be.
struct SdkRecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
