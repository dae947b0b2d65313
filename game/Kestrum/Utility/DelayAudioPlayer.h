#pragma once
// Starts the audio source on its own object `delay` seconds after each enabling (the source's own
// delayed start). Added to an object, it stops that source from playing by itself when loaded.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

class DelayAudioPlayer : public engine::Behaviour {
public:
    float delay = 0.f;

    const char* typeName() const override { return "DelayAudioPlayer"; }

protected:
    void onAttached() override;
    void onEnable() override;
};
