#include "Game/Night/JoystickSources.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/path/Pathfinder.h"

void ScriptedJoystick::play(std::vector<Step> steps) {
    steps_ = std::move(steps);
    startTime_ = engine::Time::time();
}

engine::Vector2 ScriptedJoystick::direction() const {
    float t = engine::Time::time() - startTime_;
    for (const Step& step : steps_) {
        if (t < step.seconds) return step.direction;
        t -= step.seconds;
    }
    return {0.f, 0.f};
}

const std::vector<KeyboardJoystick::KeyDirection>& KeyboardJoystick::keys() {
    static const std::vector<KeyDirection> table{
        {engine::KeyCode::LeftArrow, {-1.f, 0.f}},
        {engine::KeyCode::RightArrow, {1.f, 0.f}},
        {engine::KeyCode::UpArrow, {0.f, 1.f}},
        {engine::KeyCode::DownArrow, {0.f, -1.f}},
        {engine::KeyCode::A, {-1.f, 0.f}},
        {engine::KeyCode::D, {1.f, 0.f}},
        {engine::KeyCode::W, {0.f, 1.f}},
        {engine::KeyCode::S, {0.f, -1.f}},
    };
    return table;
}

engine::Vector2 KeyboardJoystick::direction() const {
    engine::Vector2 d;
    for (const KeyDirection& k : keys()) {
        if (!engine::Input::getKey(k.key)) continue;
        d.x += k.direction.x;
        d.y += k.direction.y;
    }
    return {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}

namespace {
bool differs(engine::Vector2 a, engine::Vector2 b) { return a.x != b.x || a.y != b.y; }
}  // namespace

engine::Vector2 WindowJoystick::direction() const {
    const engine::Vector2 stick = stick_ ? stick_->direction() : engine::Vector2{};
    const engine::Vector2 keys = keyboard_.direction();
    if (differs(keys, lastKeys_)) keyboardLast_ = true;
    if (differs(stick, lastStick_)) keyboardLast_ = false;
    lastStick_ = stick;
    lastKeys_ = keys;
    return keyboardLast_ ? keys : stick;
}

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
        if (length > REACH_DISTANCE) return {dx / length, dy / length};
        ++route->next;
    }
    return {0.f, 0.f};
}
