/*
 * Compares both sources with their values at the previous call and returns the one that changed
 * last; letting go counts as a change too.
 */
#include "Game/Night/WindowJoystick.h"

namespace {
bool differs(engine::Vector2 a, engine::Vector2 b) { return a.x != b.x || a.y != b.y; }
}  // namespace

engine::Vector2 WindowJoystick::direction() const {
    const engine::Vector2 stick = stick_ ? stick_->direction() : engine::Vector2{};
    const engine::Vector2 keys = keyboard_.direction();
    if (differs(keys, lastKeys_)) keyboardLast_ = true;
    // Tested second, so the stick wins when both changed.
    if (differs(stick, lastStick_)) keyboardLast_ = false;
    lastStick_ = stick;
    lastKeys_ = keys;
    return keyboardLast_ ? keys : stick;
}
