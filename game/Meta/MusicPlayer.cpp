/*
 * Plays the clip described by soundBuilder on an AudioSource, either shortly after each enable or
 * when playClip is called by hand. The volume is the music setting times the request's scale, and
 * it is reapplied on volume events while the component is enabled.
 */
#include "Meta/MusicPlayer.h"

#include "Helper/GameSetting.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TExtension.h"
#include "Kestrum/Utility/SoundManager.h"

void MusicPlayer::onAttached() {
    if (auto* own = getComponent<engine::AudioSource>()) own->setPlayOnAwake(false);
}

void MusicPlayer::awake() {
    if (!audioSource) audioSource = getComponent<engine::AudioSource>();
}

void MusicPlayer::onEnable() {
    EventRegister::StartEventListener<UpdateMusicVolumeEvent>(this);
    if (playManually) return;
    // hasPlayed_ is not reset on disable, so a playOnce player stays silent when enabled again.
    if (playOnce && hasPlayed_) return;
    TExtension::invokeDelayed(this, 0.f, [this] { playClip(); });
}

void MusicPlayer::onDisable() { EventRegister::StopEventListener<UpdateMusicVolumeEvent>(this); }

float MusicPlayer::targetVolume() const { return GameSetting::music() * (soundBuilder ? soundBuilder->volumeScale : 1.f); }

void MusicPlayer::playClip(float fadeDuration) {
    if (!soundBuilder || !soundBuilder->clip) return;
    // Set before the source is checked, so the player counts as played even if the source is
    // missing or already sounding.
    hasPlayed_ = true;
    engine::AudioSource* source = audioSource.get();
    if (!source || source->isPlaying()) return;
    source->setClip(soundBuilder->clip);
    // With a music setting of 0.5 and a volumeScale of 0.8, the source gets 0.4.
    source->setVolume(targetVolume());
    source->setLoop(soundBuilder->loop);
    if (soundBuilder->delay != 0.f) source->playDelayed(soundBuilder->delay);
    else source->play();
    SoundManager::fadeInFromSilence(source, fadeDuration, gameObject());
}

void MusicPlayer::pause(float fadeOutDuration) {
    SoundManager::fadeOutAndPause(audioSource.get(), fadeOutDuration, gameObject());
}

void MusicPlayer::setLoop(bool isLoop) {
    if (auto* source = audioSource.get()) source->setLoop(isLoop);
}

float MusicPlayer::getLength() const {
    if (!soundBuilder || !soundBuilder->clip) return 0.f;
    return soundBuilder->clip->length;
}

void MusicPlayer::OnEvent(UpdateMusicVolumeEvent) {
    if (!soundBuilder) return;
    if (auto* source = audioSource.get()) source->setVolume(targetVolume());
}
