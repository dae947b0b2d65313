#pragma once
// The record of the EmNet skill: each net pulses `damageTimes` times. The magic book's hit-count and
// interval lines of this skill read 0.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class EmNetAsset : public RepeatedHitSkillAsset<EmNetAsset, false> {
public:
    bool hitsInPulses() const override { return true; }
};
