#pragma once
#include <stdexcept>

// The invalid-operation error of a posting whose listener list changed under it.
struct EventListChangedError : std::logic_error {
    using std::logic_error::logic_error;
};
