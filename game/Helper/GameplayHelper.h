#pragma once
// The game-wide helper that the modes and windows share. For now it answers the skill lookup of
// the game database; entering a run and the gem buffs join it with the game-entry work.
#include <memory>

#include "Game/SkillAsset/SkillAsset.h"

class GameplayHelper {
public:
    // The first skill record of the game database with that id; none when no record has it.
    static std::shared_ptr<const SkillAsset> getSkillAsset(HeroSkillId skillId);
};
