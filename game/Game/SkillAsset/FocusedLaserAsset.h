#pragma once
// The record of the FocusedLaser skill: several hits per cast, which the magic book shows.
#include "Game/SkillAsset/SkillAsset.h"

class FocusedLaserAsset : public RepeatedHitSkillAsset<FocusedLaserAsset, true> {};
