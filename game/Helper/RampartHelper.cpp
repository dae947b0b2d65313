/*
 * Keeps the level both in memory and in the preferences: an increase counts up from the copy in
 * memory and stores the result, so init has to load the saved level first.
 */
#include "Helper/RampartHelper.h"

#include <string>

#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY(ProgressText::KEY_RAMPART_LEVEL);
}

void RampartHelper::init() {
    whenRestarted<RampartHelper>(&reset);
    rampartLevel_ = storedCount(KEY);
}

void RampartHelper::increaseRampartLevel() {
    whenRestarted<RampartHelper>(&reset);
    rampartLevel_ = saturatingAdd(rampartLevel_, 1);
    engine::Prefs::setInt(KEY, rampartLevel_);
    engine::Prefs::save();
}
