#pragma once
// The direction sources of the user's survivor.
//   ScriptedJoystick   a list of timed directions (tests, headless runs): each step holds its
//                      direction for its seconds of scaled time, then (0, 0) after the last
//   KeyboardJoystick   the arrow keys the engine reports
//   WindowJoystick     the on-screen stick or the keyboard, whichever moved last
#include <vector>

#include "Game/IJoystick.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"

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

class KeyboardJoystick : public IJoystick {
public:
    struct KeyDirection {
        engine::KeyCode key;
        engine::Vector2 direction;
    };
    // The keys that steer and their pull; held keys add up, each axis clamped to [-1, 1].
    static const std::vector<KeyDirection>& keys();

    engine::Vector2 direction() const override;
};

class WindowJoystick : public IJoystick {
public:
    explicit WindowJoystick(engine::Joystick* stick) : stick_(stick) {}

    engine::Vector2 direction() const override;

private:
    engine::Ref<engine::Joystick> stick_;
    KeyboardJoystick keyboard_;
    // Which source moved last; read-only callers still see the newest one.
    mutable bool keyboardLast_ = false;
    mutable engine::Vector2 lastStick_;
    mutable engine::Vector2 lastKeys_;
};
