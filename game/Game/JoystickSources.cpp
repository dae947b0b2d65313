/*
 * Turns timed steps, held keys or the on-screen stick into a direction each time one is asked for.
 * ScriptedJoystick works from the clock alone, while WindowJoystick compares both of its sources
 * with the values seen at the previous query.
 */
#include "Game/JoystickSources.h"

#include <algorithm>

#include "engine/core/Time.h"

void ScriptedJoystick::play(std::vector<Step> steps) {
    steps_ = std::move(steps);
    startTime_ = engine::Time::time();
}

engine::Vector2 ScriptedJoystick::direction() const {
    // t shrinks by each finished step: with steps of 2 s and 3 s, 2.5 s after the start leaves
    // 0.5, which falls in the second step.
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
    // Left and A together sum to -2 and give -1; left and right cancel out. A diagonal stays at
    // full pull on both axes.
    return {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}

namespace {
bool differs(engine::Vector2 a, engine::Vector2 b) { return a.x != b.x || a.y != b.y; }
}  // namespace

engine::Vector2 WindowJoystick::direction() const {
    const engine::Vector2 stick = stick_ ? stick_->direction() : engine::Vector2{};
    const engine::Vector2 keys = keyboard_.direction();
    if (differs(keys, lastKeys_)) keyboardLast_ = true;
    // Tested after the keys, so the stick wins when both changed. Letting go is a change too.
    if (differs(stick, lastStick_)) keyboardLast_ = false;
    lastStick_ = stick;
    lastKeys_ = keys;
    return keyboardLast_ ? keys : stick;
}
