#pragma once
// The controller of the mode scene that is running, per mode, as the pieces outside the modes reach
// it (the tutorial starters, the night's novice guide). Each mode's controller fills its slot when
// it is created and the slot reads empty once the controller is gone. What a piece needs of a
// controller it reads through an interface the controller implements (MetaFeaturing, say).
#include <cstdint>

#include "engine/core/Core.h"

enum class ControlledMode : int32_t { VessimCitadel = 0, Survivor = 1, TowerDefense = 2, Day = 3 };

class ModeControllers {
public:
    static void set(ControlledMode mode, engine::Behaviour* controller);
    static engine::Behaviour* get(ControlledMode mode);
    // The controller as the interface I; none when there is no controller or it does not offer I.
    template <class I>
    static I* getAs(ControlledMode mode) {
        return dynamic_cast<I*>(get(mode));
    }
};
