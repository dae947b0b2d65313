#pragma once
// The record of the IceBolt skill; it has no fields beyond the shared ones.
#include "Game/SkillAsset/SkillAsset.h"

class IceBoltAsset : public SkillAssetOf<IceBoltAsset> {};
