#pragma once
// The player's settings (music and sound-effect volumes, vibration), the count of starts of the
// game, the support id shown on the profile, and whether the intro story was presented. Loaded
// first at start-up; each setter writes its value and saves at once.
#include <cstdint>

#include "Kestrum/Utility/SoundVolume.h"

class GameSetting {
public:
    static void init();

    static float soundFx() { return SoundVolume::soundFx(); }
    static float music() { return SoundVolume::music(); }
    static bool isVibrationEnabled() { return isVibrationEnabled_; }
    static int32_t sessionCount() { return sessionCount_; }
    static int32_t supportUUID() { return supportUUID_; }

    // Store and save; post the volume event only when the value changed.
    static void setMusicVolume(float value);
    static void setSoundFxVolume(float value);
    static void setVibration(bool isEnabled);

    static bool hasPresentedTutorial();
    static void setPresentedTutorial();

    // The support id range: [100000, 10000000).
    static constexpr int32_t SUPPORT_ID_MIN = 100000;
    static constexpr int32_t SUPPORT_ID_END = 10000000;

private:
    static void reset();

    static inline bool isVibrationEnabled_ = true;
    static inline int32_t sessionCount_ = 0;
    static inline int32_t supportUUID_ = 0;
};
