#pragma once
// The two volumes the player chose, each a share in [0, 1]: the settings store writes them when it
// loads and when the player moves a slider, the sound service reads them whenever it plays.
class SoundVolume {
public:
    static float music() { return music_; }
    static float soundFx() { return soundFx_; }

    static void setMusic(float value) { music_ = value; }
    static void setSoundFx(float value) { soundFx_ = value; }

private:
    static inline float music_ = 1.f;
    static inline float soundFx_ = 1.f;
};
