#pragma once
// A source of a steering direction: the on-screen stick, the keyboard, or a script. The user's
// survivor reads one each frame; x and y are each in [-1, 1], (0, 0) when released.
#include "engine/core/Math.h"

class IJoystick {
public:
    virtual ~IJoystick() = default;
    virtual engine::Vector2 direction() const = 0;
};
