/*
 * Finds the current direction from the time since play(), using up one step's length after
 * another.
 */
#include "Game/Night/JoystickSources.h"

#include <utility>

#include "engine/core/Time.h"

void ScriptedJoystick::play(std::vector<Step> steps) {
    steps_ = std::move(steps);
    startTime_ = engine::Time::time();
}

engine::Vector2 ScriptedJoystick::direction() const {
    float t = engine::Time::time() - startTime_;
    for (const Step& step : steps_) {
        if (t < step.seconds) return step.direction;
        // With steps of 2 s and 3 s, 4 s in leaves t = 2, inside the second step.
        t -= step.seconds;
    }
    return {0.f, 0.f};
}
