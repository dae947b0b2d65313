/*
 * Keeps a win streak and a best round as integers in the stored preferences; each change is saved
 * at once.
 */
#include "Helper/HighScoreHelper.h"

#include <string>

#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_STREAK(HelperText::KEY_WINNING_STREAK_PVP);
const std::string KEY_ROUND(HelperText::KEY_BEST_ROUND_PARTY1);
}  // namespace

int32_t HighScoreHelper::getWinningStreakPvp() { return storedCount(KEY_STREAK); }

int32_t HighScoreHelper::increaseWinningStreakPvp() {
    // At the 32-bit maximum the streak stays put instead of wrapping to a negative number.
    const int32_t streak = saturatingAdd(getWinningStreakPvp(), 1);
    engine::Prefs::setInt(KEY_STREAK, streak);
    engine::Prefs::save();
    return streak;
}

void HighScoreHelper::resetWinningStreakPvp() {
    engine::Prefs::deleteKey(KEY_STREAK);
    engine::Prefs::save();
}

int32_t HighScoreHelper::getBestCrossedRoundParty1() { return storedCount(KEY_ROUND); }

void HighScoreHelper::checkToSetBestCrossedRoundParty1(int32_t round) {
    // An equal round writes nothing: with 12 stored, 12 returns here and 13 is stored.
    if (round <= getBestCrossedRoundParty1()) return;
    engine::Prefs::setInt(KEY_ROUND, round);
    engine::Prefs::save();
}
