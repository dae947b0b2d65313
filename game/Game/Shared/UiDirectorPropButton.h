#pragma once
// What the prop buttons share: the tap bound to onClick, and the cooldown fill, which shows the
// share of the prop's cooldown still to run, refreshed once a second (scaled engine time) from a
// use until the cooldown is over. The survivor owns the cooldown; a button only reads it. A reaper
// night has no user survivor and so no props: the buttons remove themselves there.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class UiDirectorPropButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> cooldownFill;

    virtual void onClick() = 0;

protected:
    // Seconds of cooldown still to run; 0 once its owner is gone.
    using Remaining = std::function<float()>;

    void awake() override;
    void start() override;
    void setFill(float amount);
    // Follows the cooldown until it has run out. With endsWhenNothingRemains the tracker ends at once
    // when nothing remains; otherwise it always waits one step first.
    void trackCooldown(Remaining remaining, float fullCooldown, bool endsWhenNothingRemains = false);

private:
    static engine::Routine tracker(engine::Ref<UiDirectorPropButton> self, Remaining remaining, float fullCooldown,
                                   bool endsWhenNothingRemains);
};
