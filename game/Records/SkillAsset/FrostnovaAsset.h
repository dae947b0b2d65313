#pragma once
// The record of the Frostnova skill: its frost field pulses `damageTimes` times, which the magic book
// shows. `damage` is the burst's hit and `rangeDamage` one field hit.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class FrostnovaAsset : public RepeatedHitSkillAsset<FrostnovaAsset, true> {
public:
    bool hitsInPulses() const override { return true; }
};
