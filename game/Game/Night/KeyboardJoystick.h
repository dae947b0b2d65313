#pragma once
// The user's survivor steered by the arrow keys (or W A S D) the engine reports.
#include <vector>

#include "Game/Night/IJoystick.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"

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
