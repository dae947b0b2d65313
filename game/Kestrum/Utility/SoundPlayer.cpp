/*
 * Hands the authored request to the sound manager, while fades and pauses act on the separate
 * audioSource slot.
 */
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
    // Set only once a clip and a manager are present, so a failed attempt does not use up the
    // single play of playOnce.
    hasPlayed_ = true;
    manager->playClip(*soundBuilder);
    SoundManager::fadeInFromSilence(audioSource.get(), fadeDuration, gameObject());
}

void SoundPlayer::pause(float fadeOutDuration) {
    SoundManager::fadeOutAndPause(audioSource.get(), fadeOutDuration, gameObject());
}
