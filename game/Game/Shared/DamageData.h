#pragma once
// One hit on a day enemy: its amount and where it came from. A plain value: each hit is its own
// record, and the enemy's modifiers change the receiver's copy (the number shown is the damage
// after them).
#include <cstdint>

#include "Records/SkillAsset/SkillEnums.h"

struct DamageData {
    int32_t damage = 0;
    bool isCrit = false;
    HeroSkillId skillId = HeroSkillId::None;
    SkillClass skillClass = SkillClass::None;
    // From a hero skill's projectile or explosion (status ticks and the wall's reply are not).
    bool isActiveSkill = false;

    static DamageData make(int32_t damage, bool isCrit, HeroSkillId skillId, SkillClass skillClass,
                           bool isActiveSkill) {
        return DamageData{damage, isCrit, skillId, skillClass, isActiveSkill};
    }
};
