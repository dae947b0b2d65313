#pragma once
// Full pull along a path over the scene's walkable grid to a goal: headless runs steer the user's
// survivor as a person would with the stick.
#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Night/IJoystick.h"
#include "engine/core/Core.h"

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
