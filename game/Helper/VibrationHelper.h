#pragma once
// The haptics front. The desktop has no vibrator: every call returns at once without effect.
class VibrationHelper {
public:
    static void vibrateLight() {}
    static void vibrateMedium() {}
    static void vibrateHeavy() {}
    static void vibrateContinousHeavy(float /*duration*/) {}
    static void setHapticEnabled(bool /*isEnabled*/) {}
};
