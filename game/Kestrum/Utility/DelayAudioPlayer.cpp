/*
 * Clears the source's play-on-awake flag when attached, then requests delayed playback at each
 * enabling; without a source both steps do nothing.
 */
#include "Kestrum/Utility/DelayAudioPlayer.h"

void DelayAudioPlayer::onAttached() {
    if (auto* source = getComponent<engine::AudioSource>()) source->setPlayOnAwake(false);
}

void DelayAudioPlayer::onEnable() {
    if (auto* source = getComponent<engine::AudioSource>()) source->playDelayed(delay);
}
