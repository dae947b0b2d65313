#include "Helper/SvvDifficultyHelper.h"

#include <algorithm>
#include <string>

#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY = "svv_reached_difficulty";
}

void SvvDifficultyHelper::init() {
    whenRestarted<SvvDifficultyHelper>(&reset);
    // Easy is always open: a stored level below it would lock the whole mode for good. One past the
    // last level means the last one was won.
    reached_ = storedInt(KEY, 1, 1, MAX_LEVEL + 1);
}

void SvvDifficultyHelper::setReachedLevel(int32_t level) {
    whenRestarted<SvvDifficultyHelper>(&reset);
    if (level <= reached_) return;
    reached_ = level;
    engine::Prefs::setInt(KEY, level);
    engine::Prefs::save();
}

bool SvvDifficultyHelper::isLocked(int32_t level) { return std::min(reached_, MAX_LEVEL) < level; }
