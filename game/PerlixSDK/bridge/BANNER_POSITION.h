#pragma once
// Where the SDK places a banner; sent to it as the int value.
#include <cstdint>

enum class BANNER_POSITION : int32_t { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };
