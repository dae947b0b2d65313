#pragma once
// The record of the RollingLog skill; it has no fields beyond the shared ones.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class RollingLogAsset : public SkillAssetOf<RollingLogAsset> {};
