#pragma once
// The user's survivor's stick in a window: the on-screen stick or the keyboard, whichever moved last.
#include "Game/Night/IJoystick.h"
#include "Game/Night/KeyboardJoystick.h"
#include "engine/core/Core.h"
#include "engine/ui/Joystick.h"

class WindowJoystick : public IJoystick {
public:
    explicit WindowJoystick(engine::Joystick* stick) : stick_(stick) {}

    engine::Vector2 direction() const override;

private:
    engine::Ref<engine::Joystick> stick_;
    KeyboardJoystick keyboard_;
    // Which source moved last; read-only callers still see the newest one.
    mutable bool keyboardLast_ = false;
    mutable engine::Vector2 lastStick_;
    mutable engine::Vector2 lastKeys_;
};
