#pragma once
// The record of the Hurricane skill: several hits per cast. The magic book's hit-count and interval
// lines of this skill read 0.
#include "Records/SkillAsset/SkillAsset.h"
#include "Records/SkillAsset/RepeatedHitSkillAsset.h"

class HurricaneAsset : public RepeatedHitSkillAsset<HurricaneAsset, false> {};
