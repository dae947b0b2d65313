#pragma once
// The record of the IceBolt skill; it has no fields beyond the shared ones.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/SkillAssetOf.h"

class IceBoltAsset : public SkillAssetOf<IceBoltAsset> {};
