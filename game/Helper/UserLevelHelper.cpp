#include "Helper/UserLevelHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The curve without the 32-bit cap, for the levels that might leave it.
int64_t wideXpOfLevel(int32_t level) {
    if (level < 2) return 0;
    if (level == 2) return 29;
    const auto power = static_cast<int64_t>(std::pow(static_cast<float>(level), 1.5f));
    return power * 30 + 5;
}

// The highest level whose start is at most xp, from 1 to maxLevel. The curve inverted in double
// precision lands on or next to the answer; the two loops settle it against the curve itself.
int32_t wholeLevel(int64_t xp) {
    if (xp < wideXpOfLevel(2)) return 1;
    const int32_t cap = UserLevelHelper::maxLevel();
    const double estimate = std::pow(std::max(static_cast<double>(xp) - 5.0, 0.0) / 30.0, 2.0 / 3.0);
    auto level = static_cast<int32_t>(std::clamp(std::floor(estimate), 2.0, static_cast<double>(cap)));
    while (level < cap && wideXpOfLevel(level + 1) <= xp) ++level;
    while (level > 2 && wideXpOfLevel(level) > xp) --level;
    return level;
}

}  // namespace

int32_t UserLevelHelper::maxLevel() {
    static const int32_t cap = [] {
        int32_t level = 2;
        while (wideXpOfLevel(level + 1) <= std::numeric_limits<int32_t>::max()) ++level;
        return level;
    }();
    return cap;
}

int32_t UserLevelHelper::getXpOfLevel(int32_t level) {
    if (level > maxLevel()) return static_cast<int32_t>(wideXpOfLevel(maxLevel()));
    return static_cast<int32_t>(wideXpOfLevel(level));
}

float UserLevelHelper::xpToLevel(int64_t xp) {
    if (xp <= 0) return 1.f;
    const int32_t level = wholeLevel(xp);
    if (level >= maxLevel()) return static_cast<float>(maxLevel());
    const int64_t previous = wideXpOfLevel(level);
    const int64_t threshold = wideXpOfLevel(level + 1);
    return static_cast<float>(level) + static_cast<float>(xp - previous) / static_cast<float>(threshold - previous);
}

int32_t UserLevelHelper::xpToLevelRounded(int64_t xp) { return wholeLevel(xp); }
