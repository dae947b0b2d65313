#pragma once
// A scene's own music: one request played on the player's own source at the music volume, with an
// optional fade-in, a fade-out-and-pause, and loop control. Follows music-volume changes while
// enabled. When enabled it starts itself on the next frame unless it plays only on demand, or
// only once and has already played.
#include <optional>

#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

class MusicPlayer : public engine::Behaviour, public EventListener<UpdateMusicVolumeEvent> {
public:
    std::optional<SoundBuilder> soundBuilder;
    // Without an authored source the player takes the one on its own object (and keeps it from
    // starting by itself when loaded).
    engine::Ref<engine::AudioSource> audioSource;
    bool playManually = false;
    bool playOnce = false;

    // Set by every playClip that has a clip, even when the music was already playing.
    bool hasPlayed() const { return hasPlayed_; }

    void playClip() { playClip(0.f); }
    // Starts the music unless it is already playing; fades it in when the duration is above 0.
    void playClip(float fadeDuration);
    // Pauses at once (0 or less) or after a linear fade to silence.
    void pause(float fadeOutDuration);
    void setLoop(bool isLoop);
    bool isPlaying() const { return audioSource && audioSource->isPlaying(); }
    // Seconds of the request's clip; 0 without request or clip.
    float getLength() const;

    void OnEvent(UpdateMusicVolumeEvent) override;
    const char* typeName() const override { return "MusicPlayer"; }

protected:
    void onAttached() override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    float targetVolume() const;
    bool hasPlayed_ = false;
};
