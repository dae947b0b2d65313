#pragma once
// The key of one timed effect of one source on a day enemy: the effect kind selects the enemy's
// mapper, the source selects the timer inside it. As one 64-bit value the kind is the low half and
// the source the high half.
#include <cstdint>

#include "Records/SkillAsset/SkillEnums.h"
#include "Records/StatusEffectType.h"

struct EffectLinker {
    StatusEffectType effect = StatusEffectType::None;
    EffectSourceSkill skillId = EffectSourceSkill::None;

    static constexpr EffectLinker make(StatusEffectType effect, EffectSourceSkill skillId) { return {effect, skillId}; }
    constexpr uint64_t value() const {
        return static_cast<uint64_t>(static_cast<uint32_t>(effect)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(skillId)) << 32);
    }
    constexpr bool operator==(const EffectLinker&) const = default;
};
