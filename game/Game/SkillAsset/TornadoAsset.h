#pragma once
// The record of the Tornado skill: several hits per cast. The magic book's hit-count and interval
// lines of this skill read 0.
#include "Game/SkillAsset/SkillAsset.h"

class TornadoAsset : public RepeatedHitSkillAsset<TornadoAsset, false> {};
