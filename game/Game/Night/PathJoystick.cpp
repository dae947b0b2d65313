/*
 * Turns a goal into a stick direction by following a list of waypoints. goTo puts a fresh route in
 * place, filled at once without a grid or later by the grid's answer, and direction() steps past
 * the waypoints already reached and points at the next one.
 */
#include "Game/Night/PathJoystick.h"

#include <cmath>
#include <memory>

#include "engine/path/Pathfinder.h"

void PathJoystick::goTo(engine::Vector2 goal) {
    goal_ = goal;
    route_ = std::make_shared<Route>();
    const engine::Transform* body = body_.get();
    if (!body) return;
    const engine::Vector3 at = body->position();
    engine::Pathfinder* grid = engine::Pathfinder::active();
    if (!grid) {
        route_->answered = true;
        route_->points.push_back(goal);
        return;
    }
    // Held weakly, so that a route dropped by stop() or replaced by a later goTo is gone when its
    // answer arrives.
    std::weak_ptr<Route> weak = route_;
    grid->requestPath({at.x, at.y}, goal, [weak, goal](const engine::Path& path) {
        const std::shared_ptr<Route> route = weak.lock();
        if (!route) return;
        route->answered = true;
        route->points = path.points;
        // The grid ends at the node nearest the goal; the goal itself is where the walk ends.
        if (route->points.empty()) route->points.push_back(goal);
        else route->points.back() = goal;
    });
}

void PathJoystick::stop() { route_.reset(); }

bool PathJoystick::hasGoal() const { return route_ && (!route_->answered || route_->next < route_->points.size()); }

engine::Vector2 PathJoystick::direction() const {
    const engine::Transform* body = body_.get();
    Route* route = route_.get();
    if (!body || !route) return {0.f, 0.f};
    const engine::Vector3 at = body->position();
    while (route->next < route->points.size()) {
        const engine::Vector2 to = route->points[route->next];
        const float dx = to.x - at.x, dy = to.y - at.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // The length is above zero here, so the division is defined: an offset of (3, 4) gives
        // (0.6, 0.8).
        if (length > REACH_DISTANCE) return {dx / length, dy / length};
        ++route->next;
    }
    return {0.f, 0.f};
}
