#pragma once
// One kind of soul reaper, the monster of the night, as the game database holds it. Its level stats
// come from the reaper level table times `amplifier`; only the speeds of `stat` are its own.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/BossStat.h"
#include "Kestrum/Utility/GameEvent.h"

struct SoulReaperAsset {
    int32_t id = 0;               // 1 the death reaper, 2 the nurse reaper, 3 the plant reaper
    std::string displayName;      // shown in lists and windows
    std::string description;      // shown in the monster's info window
    std::string roleplayTalent;   // localisation term of the talent line shown when picking it to play
    int32_t roleplayCost = 0;     // soul stones paid to play it in the reaper variant
    float amplifier = 1;          // multiplier of the level table's hit points and damage
    std::string icon;             // sprite name
    std::vector<BossSkillEffect> listSkillEffect;
    BossStat stat;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoulReaperAsset, id, displayName, description, roleplayTalent,
                                                roleplayCost, amplifier, icon, listSkillEffect, stat)
