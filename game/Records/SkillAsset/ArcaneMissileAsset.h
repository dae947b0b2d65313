#pragma once
// The record of the ArcaneMissile skill; it has no fields beyond the shared ones.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class ArcaneMissileAsset : public SkillAssetOf<ArcaneMissileAsset> {};
