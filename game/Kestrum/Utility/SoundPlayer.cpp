#include "Kestrum/Utility/SoundPlayer.h"

#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TExtension.h"

void SoundPlayer::onEnable() {
    if (playManually) return;
    if (playOnce && hasPlayed_) return;
    TExtension::invokeDelayed(this, 0.f, [this] { playClip(); });
}

void SoundPlayer::playClip(float fadeDuration) {
    if (!soundBuilder || !soundBuilder->clip) return;
    SoundManager* manager = SoundManager::instance().get();
    if (!manager) {
        engine::Log::error("SoundPlayer '" + name() + "': no sound manager to play through");
        return;
    }
    hasPlayed_ = true;
    manager->playClip(*soundBuilder);
    engine::AudioSource* source = audioSource.get();
    if (!source || fadeDuration <= 0.f) return;
    const float full = source->volume();
    source->setVolume(0.f);
    SoundManager::tweenVolume(source, full, fadeDuration, gameObject());
}

void SoundPlayer::pause(float fadeOutDuration) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (fadeOutDuration <= 0.f) {
        source->pause();
        return;
    }
    engine::Ref<engine::AudioSource> target(source);
    SoundManager::tweenVolume(source, 0.f, fadeOutDuration, gameObject())
        .onComplete([target] {
            if (target) target->pause();
        });
}
