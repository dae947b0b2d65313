#include "Helper/TdLevelHelper.h"

#include <algorithm>

#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

void TdLevelHelper::reset() {
    loaded_ = false;
    reached_ = 1;
}

void TdLevelHelper::init() {
    whenRestarted<TdLevelHelper>(&TdLevelHelper::reset);
    // A damaged or hand-edited value below 1 still leaves level 1 open; past the last level, the
    // last was won.
    reached_ = storedInt(KEY_REACHED, 1, 1, MAX_LEVEL + 1);
    loaded_ = true;
}

int32_t TdLevelHelper::reached() {
    if (!loaded_) init();
    return reached_;
}

bool TdLevelHelper::isLocked(int32_t level) { return std::min(reached(), MAX_LEVEL) < level; }

void TdLevelHelper::setReachedLevel(int32_t level) {
    if (level <= reached()) return;
    reached_ = level;
    engine::Prefs::setInt(KEY_REACHED, level);
    engine::Prefs::save();
}
