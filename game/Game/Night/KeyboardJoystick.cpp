/*
 * Turns the held keys into one direction by adding their pulls from a fixed table, read afresh on
 * each call.
 */
#include "Game/Night/KeyboardJoystick.h"

#include <algorithm>

#include "engine/input/Input.h"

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
    // Left and A together give -2, clamped to -1; Left and Right cancel to 0. Up and Right give
    // (1, 1), which is not scaled to length 1.
    return {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}
