#pragma once
// The record of the LaserPulse skill: several hits per cast, which the magic book shows.
#include "Game/SkillAsset/SkillAsset.h"

class LaserPulseAsset : public RepeatedHitSkillAsset<LaserPulseAsset, true> {};
