#pragma once
// A stick whose direction its owner sets.
#include "Game/Brakkan/SvvJoystick.h"
#include "engine/core/Math.h"

class ScriptedJoystickSvv final : public IJoystickSvv {
public:
    engine::Vector2 direction() const override { return direction_; }
    void setDirection(engine::Vector2 d) { direction_ = d; }

private:
    engine::Vector2 direction_{};
};
