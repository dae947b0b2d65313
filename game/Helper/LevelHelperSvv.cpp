#include "Helper/LevelHelperSvv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_XP(HelperText::KEY_USER_XP);
// Threshold of level b + 1, computed wide so huge stored values cannot overflow.
double threshold(int64_t b) { return 50.0 * double(b) * double(b) + 50.0; }

// The whole level b of xp: the first b with xp < threshold(b), found directly and mended by one
// either way, so no value walks the curve step by step.
int64_t wholeLevel(int64_t xp) {
    if (xp <= 0) return 1;
    int64_t b = std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(std::max(0.0, (double(xp) - 50.0) / 50.0))));
    while (b > 1 && double(xp) < threshold(b - 1)) --b;
    while (double(xp) >= threshold(b)) ++b;
    return b;
}
}  // namespace

float LevelHelperSvv::xpToLevel(int64_t xp) {
    if (xp <= 0) return 1.f;
    const int64_t b = wholeLevel(xp);
    const double t = threshold(b);
    const double p = b == 1 ? 0.0 : threshold(b - 1);
    // The share is taken in double so that values near the top of the range keep a finite share.
    const double share = std::clamp((double(xp) - p) / (t - p), 0.0, 1.0);
    return static_cast<float>(double(b) + share);
}

int32_t LevelHelperSvv::xpToLevelRounded(int64_t xp) {
    return static_cast<int32_t>(std::min<int64_t>(wholeLevel(xp), INT32_MAX));
}

float LevelHelperSvv::getXpOfLevel(int32_t level) {
    if (level < 2) return 0.f;
    const float l = static_cast<float>(level - 1);
    return 50.f * l * l + 50.f;
}

void LevelHelperSvv::initLevel() {
    whenRestarted<LevelHelperSvv>(&reset);
    level_ = xpToLevel(getCurrentXp());
}

int64_t LevelHelperSvv::getCurrentXp() { return std::max<int64_t>(0, engine::Prefs::getLong(KEY_XP, 0)); }

void LevelHelperSvv::setXpToLocal(int64_t xp) {
    whenRestarted<LevelHelperSvv>(&reset);
    engine::Prefs::setLong(KEY_XP, xp);
    level_ = xpToLevel(xp);
    engine::Prefs::save();
}

void LevelHelperSvv::updateXp(int64_t amount) {
    if (amount <= 0) return;
    const int64_t now = getCurrentXp();
    setXpToLocal(now > INT64_MAX - amount ? INT64_MAX : now + amount);
}

int32_t LevelHelperSvv::levelInt() { return static_cast<int32_t>(std::floor(level_)); }
float LevelHelperSvv::getCurrentLevelPercentage() { return level_ - std::floor(level_); }
int32_t LevelHelperSvv::getStadiumIndexAccordingToLevel(int32_t userLevel) { return std::min(userLevel / 5, 9); }
