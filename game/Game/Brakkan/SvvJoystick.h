#pragma once
// Where the hero's direction comes from: the on-screen stick a person drags, or a scripted stick
// (the automated player). A direction has length up to 1; zero is "no input".
#include "engine/core/Math.h"

class IJoystickSvv {
public:
    virtual ~IJoystickSvv() = default;
    virtual engine::Vector2 direction() const = 0;
};
