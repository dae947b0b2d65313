#pragma once
// The record of the Frostnova skill: several hits per cast, which the magic book shows.
#include "Game/SkillAsset/SkillAsset.h"

class FrostnovaAsset : public RepeatedHitSkillAsset<FrostnovaAsset, true> {};
