#pragma once
// The record of the FocusedLaser skill: each beam pulses `damageTimes` times, which the magic book
// shows.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class FocusedLaserAsset : public RepeatedHitSkillAsset<FocusedLaserAsset, true> {
public:
    bool hitsInPulses() const override { return true; }
};
