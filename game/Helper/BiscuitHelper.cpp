/*
 * Holds the biscuit count in memory, loaded by init, and writes it back on every change, so init
 * must run before the first update.
 */
#include "Helper/BiscuitHelper.h"

#include <string>

#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY(HelperText::KEY_BISCUITS);
}

void BiscuitHelper::init() {
    whenRestarted<BiscuitHelper>(&reset);
    biscuits_ = storedCount(KEY);
}

void BiscuitHelper::update(int32_t amount) {
    if (amount == 0) return;
    whenRestarted<BiscuitHelper>(&reset);
    // Without the loaded count, this sum would overwrite the stored one.
    biscuits_ = saturatingAdd(biscuits_, amount);
    engine::Prefs::setInt(KEY, biscuits_);
    engine::Prefs::save();
}
