/*
 * Schedules a mode's tutorial and raises the controller's flag while it is pending; the end
 * callback lowers it.
 */
#include "Game/Shared/ModeTutorial.h"

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/MetaFeaturing.h"

namespace {
void setFlag(ControlledMode mode, bool on) {
    // Looked up at each call, so the callback needs to capture just the mode.
    if (MetaFeaturing* controller = ModeControllers::getAs<MetaFeaturing>(mode)) controller->setMetaFeaturing(on);
}
}  // namespace

bool ModeTutorial::start(const std::string& resourceName, ControlledMode mode, engine::Transform* parent) {
    const bool scheduled =
        CanvasGlobal::loadOneTimeTutorial(resourceName, START_DELAY, parent, nullptr, [mode] { setFlag(mode, false); });
    // At once, so the controller also waits through the delay.
    if (scheduled) setFlag(mode, true);
    return scheduled;
}
