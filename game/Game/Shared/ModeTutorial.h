#pragma once
// The one-time tutorial of a game mode: shown once per install, one second after the mode's scene
// starts, while the mode's controller is held still (its meta-featuring flag is on from the moment
// the tutorial is scheduled until it ends or is skipped).
#include <string>

#include "Kestrum/Utility/ModeControllers.h"

class ModeTutorial {
public:
    static constexpr float START_DELAY = 1.f;

    // False when the tutorial was shown before (nothing changes then).
    static bool start(const std::string& resourceName, ControlledMode mode, engine::Transform* parent);
};
