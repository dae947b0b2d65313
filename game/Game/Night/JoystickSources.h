#pragma once
// The direction sources of the user's survivor.
//   ScriptedJoystick   a list of timed directions (tests, headless runs): each step holds its
//                      direction for its seconds of scaled time, then (0, 0) after the last
//   KeyboardJoystick   the arrow keys the engine reports
//   WindowJoystick     the on-screen stick or the keyboard, whichever moved last
//   PathJoystick       full pull along a path over the scene's walkable grid to a goal (headless
//                      runs steering the user's survivor as a person would with the stick)
#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Night/IJoystick.h"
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

class PathJoystick : public IJoystick {
public:
    // A waypoint closer than this counts as reached.
    static constexpr float REACH_DISTANCE = 0.08f;

    // Steers `body` (the survivor's transform).
    explicit PathJoystick(engine::Transform* body) : body_(body) {}

    // Asks the active path grid for a path from where the body stands to `goal` (straight there
    // without a grid); the pull starts when the answer comes, on the next frame. The path's last
    // point is the goal itself.
    void goTo(engine::Vector2 goal);
    void stop();
    // A goal is set and its last point not yet reached (a path still being searched counts).
    bool hasGoal() const;
    engine::Vector2 goal() const { return goal_; }

    // Towards the next waypoint, at full pull; (0, 0) while the path is searched and once the last
    // point is reached.
    engine::Vector2 direction() const override;

private:
    struct Route {
        bool answered = false;
        std::vector<engine::Vector2> points;
        size_t next = 0;
    };
    engine::Ref<engine::Transform> body_;
    // A new goal makes a new route, so that the answer to an older request finds no route to fill.
    std::shared_ptr<Route> route_;
    engine::Vector2 goal_;
};
