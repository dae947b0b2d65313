#pragma once
// The record of the LightningStrike skill; it has no fields beyond the shared ones.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class LightningStrikeAsset : public SkillAssetOf<LightningStrikeAsset> {};
