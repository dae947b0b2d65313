#pragma once
// A slow finger drag through the input system: pressed, moved evenly, held still, lifted; then a
// pause while what was dragged settles (a scrolled list's inertia, a turned page).
#include "engine/core/Core.h"

namespace vessim {

class PointerSwipe {
public:
    void start(engine::Vector2 from, engine::Vector2 to);
    // Feeds this frame's part; true while the drag or its settling runs.
    bool update();
    // Drags a scrolled list so that `item`, now outside its viewport `view`, comes towards the
    // viewport's middle: the finger starts on the item's side and moves across the view.
    void scrollTowards(const engine::GameObject* item, const engine::GameObject* view);

private:
    static constexpr int kMoveFrames = 40;
    static constexpr int kHoldFrames = 10;
    static constexpr int kSettleFrames = 90;

    engine::Vector2 from_, to_;
    int frame_ = 0;
    bool active_ = false;
};

}  // namespace vessim
