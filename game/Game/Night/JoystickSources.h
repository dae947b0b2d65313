#pragma once
// A scripted direction source for the user's survivor (tests, headless runs): a list of timed
// directions, each held for its seconds of scaled time, then (0, 0) after the last. The other
// sources are KeyboardJoystick, WindowJoystick (a person's) and PathJoystick (a goal on the grid).
#include <utility>
#include <vector>

#include "Game/Night/IJoystick.h"
#include "engine/core/Core.h"

class ScriptedJoystick : public IJoystick {
public:
    struct Step {
        float seconds = 0;
        engine::Vector2 direction;
    };

    ScriptedJoystick() = default;
    explicit ScriptedJoystick(std::vector<Step> steps) { play(std::move(steps)); }

    // Starts the script now (scaled engine time).
    void play(std::vector<Step> steps);
    // Holds one direction until changed.
    void hold(engine::Vector2 direction) { play({Step{1e30f, direction}}); }
    void release() { play({}); }

    engine::Vector2 direction() const override;

private:
    std::vector<Step> steps_;
    float startTime_ = 0;
};
