#pragma once
// The record of the FlameSphere skill; it has no fields beyond the shared ones.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class FlameSphereAsset : public SkillAssetOf<FlameSphereAsset> {};
