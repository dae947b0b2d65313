#include "Helper/UserLevelHelper.h"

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
    int64_t previous = 0;
    int32_t i = 0;
    while (true) {
        if (i + 1 >= maxLevel()) return static_cast<float>(maxLevel());
        const int64_t threshold = getXpOfLevel(i + 2);
        ++i;
        if (xp < threshold)
            return static_cast<float>(i) + static_cast<float>(xp - previous) / static_cast<float>(threshold - previous);
        previous = threshold;
    }
}
