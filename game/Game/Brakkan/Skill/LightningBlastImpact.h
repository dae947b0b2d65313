#pragma once
// The thunder bomb's blast: a short damaging burst with its sound.
#include "Game/Brakkan/HeroWeapons.h"
#include "engine/audio/AudioClip.h"

class LightningBlastImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    engine::AudioClipRef explosionSound;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "LightningBlastImpact"; }
};
