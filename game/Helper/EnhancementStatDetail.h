#pragma once
#include <cstdint>

// One stat of a skill as the book computes it.
struct EnhancementStatDetail {
    float baseValue = 0;     // the skill record's own value
    float upgradeValue = 0;  // the bonus of the enhancement steps the book level reached
    float gemValue = 0;      // the gem part
    float gemBuff = 0;       // gem rate of the stat
    int32_t gemExtraCount = 0;  // flat gem addition (ArcaneMissile penetration only)
    float sharedBuff = 0;    // bonus applied to all three parts
    float total() const { return baseValue + upgradeValue + gemValue; }
};
