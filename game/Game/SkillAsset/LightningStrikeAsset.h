#pragma once
// The record of the LightningStrike skill; it has no fields beyond the shared ones.
#include "Game/SkillAsset/SkillAsset.h"

class LightningStrikeAsset : public SkillAssetOf<LightningStrikeAsset> {};
