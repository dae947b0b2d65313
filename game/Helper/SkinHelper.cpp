#include "Helper/SkinHelper.h"

#include <string>

#include "Helper/HelperConstants.h"
#include "Helper/StaticReset.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY(HelperText::KEY_SKIN_ID);
}

void SkinHelper::init() {
    whenRestarted<SkinHelper>(&reset);
    skinId_ = engine::Prefs::getInt(KEY, 1);
}

void SkinHelper::setSkinId(int32_t id) {
    whenRestarted<SkinHelper>(&reset);
    skinId_ = id;
    engine::Prefs::setInt(KEY, id);
    engine::Prefs::save();
}
