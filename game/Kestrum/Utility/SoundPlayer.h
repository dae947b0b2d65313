#pragma once
// Plays one authored request through the sound manager when its object is enabled (on the next
// frame), unless it plays only on demand, or only once and has already played.
//
// The request is a one-shot of the manager, which hands no source back. The optional audioSource
// slot names a source of the scene that the fade-in of playClip(fadeDuration) and pause() act on;
// without it both do nothing beyond the play itself.
#include <optional>

#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

class SoundPlayer : public engine::Behaviour {
public:
    std::optional<SoundBuilder> soundBuilder;
    bool playManually = false;
    bool playOnce = false;
    engine::Ref<engine::AudioSource> audioSource;

    bool hasPlayed() const { return hasPlayed_; }

    void playClip() { playClip(0.f); }
    void playClip(float fadeDuration);
    // Pauses audioSource at once (duration 0 or less) or after a linear fade to silence.
    void pause(float fadeOutDuration);

    const char* typeName() const override { return "SoundPlayer"; }

protected:
    void onEnable() override;

private:
    bool hasPlayed_ = false;
};
