#include "Helper/SvvDifficultyHelper.h"

#include <algorithm>
#include <string>

#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY = "svv_reached_difficulty";
}

// Easy is always open: a stored level below it would lock the whole mode for good. One past the last
// level means the last one was won.
void SvvDifficultyHelper::init() { (void)storedInt(KEY, 1, 1, MAX_LEVEL + 1); }

int32_t SvvDifficultyHelper::reached() { return quietStoredInt(KEY, 1, 1, MAX_LEVEL + 1); }

void SvvDifficultyHelper::setReachedLevel(int32_t level) {
    if (level <= reached()) return;
    engine::Prefs::setInt(KEY, level);
    engine::Prefs::save();
}

bool SvvDifficultyHelper::isLocked(int32_t level) { return std::min(reached(), MAX_LEVEL) < level; }
