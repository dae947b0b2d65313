#pragma once
// Keeps a scene's own audio source at the sound-effect volume while enabled, following each change
// of the setting. Without an authored source it takes the one on its own object.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

class SoundVolumeDispatcher : public engine::Behaviour, public EventListener<UpdateSoundFxVolumeEvent> {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void OnEvent(UpdateSoundFxVolumeEvent) override;
    const char* typeName() const override { return "SoundVolumeDispatcher"; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void applyVolume();
};
