#pragma once
#include <stdexcept>

// A reply of the native SDK that cannot be read.
struct PerlixSDKBridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
