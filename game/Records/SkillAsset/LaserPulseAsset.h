#pragma once
// The record of the LaserPulse skill: each beam pulses `damageTimes` times, which the magic book
// shows.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class LaserPulseAsset : public RepeatedHitSkillAsset<LaserPulseAsset, true> {
public:
    bool hitsInPulses() const override { return true; }
};
