#pragma once
// Taps on widgets through the input system, as a finger does: pressed on one frame, lifted two
// frames later, then a short gap before the next tap. The automated players press windows' and
// pages' buttons through it, so what they press goes through the same hit tests a person's touch does.
#include <cstdint>
#include <string_view>
#include <utility>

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
    // The screen rectangle of a widget: its lower-left and upper-right corners as the screen has them.
    static std::pair<engine::Vector2, engine::Vector2> screenBox(const engine::GameObject* go);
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

}  // namespace vessim
