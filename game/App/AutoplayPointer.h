#pragma once
// Taps on widgets through the input system, as a finger does: pressed on one frame, lifted two
// frames later, then a short gap before the next tap. The automated players press windows' and
// pages' buttons through it, so what they press goes through the same hit tests a person's touch does.
#include <cstdint>
#include <string_view>

#include "engine/core/Core.h"

namespace vessim {

class PointerTapper {
public:
    static constexpr int64_t kLiftFrames = 2;
    static constexpr int64_t kGapFrames = 20;

    // Lifts the finger when it is due; call once per frame before deciding what to tap.
    void update();
    // A tap is under way, or the gap after it still runs.
    bool busy() const;
    void tap(const engine::GameObject* go);
    // Waits `frames` before the next tap may start.
    void pause(int64_t frames);

    // The screen point at the centre of a widget.
    static engine::Vector2 screenCentre(const engine::GameObject* go);
    // The whole of `go` lies inside `area`'s rectangle on screen (a list item inside its viewport),
    // so a finger that taps its centre hits it.
    static bool isShownWithin(const engine::GameObject* go, const engine::GameObject* area);
    // The child at `path` under root when it is active in the hierarchy; none otherwise.
    static engine::GameObject* activeChild(engine::GameObject* root, std::string_view path);
    // The object of that name when it is active in the hierarchy; none otherwise.
    static engine::GameObject* findActive(std::string_view name);

private:
    int64_t nextAt_ = 0;
    int64_t upAt_ = 0;
    engine::Vector2 tapAt_;
};

// A slow finger drag through the input system: pressed, moved evenly, held still, lifted; then a
// pause while what was dragged settles (a scrolled list's inertia, a turned page).
class PointerSwipe {
public:
    static constexpr int kMoveFrames = 40;
    static constexpr int kHoldFrames = 10;
    static constexpr int kSettleFrames = 90;

    void start(engine::Vector2 from, engine::Vector2 to);
    // Feeds this frame's part; true while the drag or its settling runs.
    bool update();
    // Drags a scrolled list so that `item`, now outside its viewport `view`, comes towards the
    // viewport's middle: the finger starts on the item's side and moves across the view.
    void scrollTowards(const engine::GameObject* item, const engine::GameObject* view);

private:
    engine::Vector2 from_, to_;
    int frame_ = 0;
    bool active_ = false;
};

}  // namespace vessim
