#pragma once
// The record of the RollingLog skill; it has no fields beyond the shared ones.
#include "Game/SkillAsset/SkillAsset.h"

class RollingLogAsset : public SkillAssetOf<RollingLogAsset> {};
