#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Records/SkillUpgrade.h"
#include "Records/SvvRecords.h"

// How strong a skill is now. The record's kind picks the upgrade rule of each value (see
// applyUpgrade); the named records below only fix the kind.
struct HeroSkill {
    SvvUpgradeType kind = SvvUpgradeType::BasicAttack;
    int32_t count = 0;
    float damage = 0;
    float interval = 0;
    float duration = 0;
    float range = 0;
    float speed = 0;
    int32_t goThroughCount = 0;

    // Changes the record in place by its kind's rule and returns it, so calls chain. The interval
    // is seconds taken off; duration, range and speed (where the kind lets them change) are
    // percentages of the current value.
    HeroSkill& applyUpgrade(const SkillUpgrade& up);
    // The base rule: every value added, the interval too.
    HeroSkill& applyUpgradeBase(const SkillUpgrade& up);
    HeroSkill clone() const { return *this; }
    bool operator==(const HeroSkill&) const = default;
};
// Reads the seven values; the kind comes from where the record sits.
void readHeroSkill(const nlohmann::json& j, HeroSkill& v, SvvUpgradeType kind);

struct SkillBasicAttack : HeroSkill { SkillBasicAttack() { kind = SvvUpgradeType::BasicAttack; } };
struct SkillMagicMissile : HeroSkill { SkillMagicMissile() { kind = SvvUpgradeType::MagicMissile; } };
struct SkillThrowAxe : HeroSkill { SkillThrowAxe() { kind = SvvUpgradeType::ThrowingAxe; } };
struct SkillSpinningOrb : HeroSkill { SkillSpinningOrb() { kind = SvvUpgradeType::SpinningOrb; } };
struct SkillElectricWave : HeroSkill { SkillElectricWave() { kind = SvvUpgradeType::ElectricWave; } };
struct SkillFreeze : HeroSkill { SkillFreeze() { kind = SvvUpgradeType::Freeze; } };
struct SkillBlackHole : HeroSkill { SkillBlackHole() { kind = SvvUpgradeType::BlackHole; } };
struct SkillShuriken : HeroSkill { SkillShuriken() { kind = SvvUpgradeType::Shuriken; } };
struct SkillThunderBomb : HeroSkill { SkillThunderBomb() { kind = SvvUpgradeType::ThunderBomb; } };
struct SkillLightningBeam : HeroSkill { SkillLightningBeam() { kind = SvvUpgradeType::LightningBeam; } };
struct SkillWhirlwind : HeroSkill { SkillWhirlwind() { kind = SvvUpgradeType::Whirlwind; } };
