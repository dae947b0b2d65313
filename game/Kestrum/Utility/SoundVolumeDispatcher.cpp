/*
 * Copies the stored sound-effect volume to one audio source, on enabling and again at each change
 * event.
 */
#include "Kestrum/Utility/SoundVolumeDispatcher.h"

#include "Kestrum/Utility/SoundVolume.h"
#include "Kestrum/Utility/EventRegister.h"

void SoundVolumeDispatcher::awake() {
    if (!audioSource) audioSource = getComponent<engine::AudioSource>();
}

void SoundVolumeDispatcher::onEnable() {
    // Changes made while this component was disabled were not heard, so the current value is
    // fetched before listening resumes.
    applyVolume();
    EventRegister::StartEventListener<UpdateSoundFxVolumeEvent>(this);
}

void SoundVolumeDispatcher::onDisable() { EventRegister::StopEventListener<UpdateSoundFxVolumeEvent>(this); }

void SoundVolumeDispatcher::OnEvent(UpdateSoundFxVolumeEvent) { applyVolume(); }

void SoundVolumeDispatcher::applyVolume() {
    if (auto* source = audioSource.get()) source->setVolume(SoundVolume::soundFx());
}
