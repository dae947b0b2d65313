#pragma once
// The record of the LightningBall skill. No director plays it; it stands in the database and on the
// magic-book pages like any other, and answers its own hit count and interval.
#include <cstdint>

#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class LightningBallAsset : public RepeatedHitSkillAsset<LightningBallAsset, true> {
public:
    enum class EnhancementType : int32_t { None = 0, Damage = 1, Cooldown = 2 };
};
