#pragma once
// The record of one hero skill of the day mode, as the game database holds it. Each skill has a
// record class of its own (ArcaneMissileAsset, FrostnovaAsset, ...) that adds its own fields; the
// database reads the class from `skillId`.
//
// Records are never changed once loaded: a skill director works on a clone. A clone copies the
// numbers and texts, shares the upgrade records (and the very upgrade list), and leaves out the four
// magic-book fields.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/SkillAsset/SkillEnhancementAsset.h"
#include "Records/SkillAsset/EnhancementStatEachLevel.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Records/SkillAsset/SkillUpgradeAsset.h"

class SkillAsset {
public:
    virtual ~SkillAsset() = default;

    HeroSkillId skillId = HeroSkillId::None;
    SkillClass skillClass = SkillClass::None;  // copied into every hit
    std::string displayName;                   // localisation term
    std::string description;                   // localisation term
    std::string sprite;
    int32_t unlockLevel = 0;  // reached day number from which a run may unlock the skill
    float damage = 0;
    float cooldown = 0;             // seconds between base shots
    float projectileLifetime = 0;   // seconds
    float projectileSpeed = 0;      // world units per second
    int32_t penetration = 0;        // further enemies a projectile may pass through
    float damageRange = 0;          // explosion radius; 0 = no explosion
    float rangeDamage = 0;          // area damage
    float explosionDuration = 0;    // seconds
    float releaseInterval = 0;      // seconds between a base shot and each extra release
    std::shared_ptr<SkillUpgradeAsset> unlockingSkillAsset;  // one of listUpgradeAsset
    std::shared_ptr<SkillUpgradeList> listUpgradeAsset = std::make_shared<SkillUpgradeList>();

    // Magic book.
    std::vector<SkillStatType> listEnhancementStat;
    std::vector<SkillEnhancementAsset> listEnhancementAsset;
    std::map<SkillStatType, float> mapEnhancementStatPerStep;
    std::vector<EnhancementStatEachLevel> listEnhancementPerStep;

    // A new empty record of this record's class.
    virtual std::shared_ptr<SkillAsset> createInstance() const = 0;
    virtual float getDamageInterval() const { return 0; }
    virtual int32_t getDamageTimes() const { return 0; }
    virtual std::shared_ptr<SkillAsset> clone() const;
    // Whether the skill's objects hit in pulses of their own count: such a record must hold at least
    // one pulse, since a pulse object without one never ends and never goes back to its pool.
    virtual bool hitsInPulses() const { return false; }

    // A new empty record of the class of that skill; none for None, Grenade and unknown values.
    static std::shared_ptr<SkillAsset> create(HeroSkillId skillId);
    // Reads one record; throws nlohmann::json errors naming the field when it does not read.
    static std::shared_ptr<SkillAsset> fromJson(const nlohmann::json& j);

protected:
    // The class's own fields, after the shared ones.
    virtual void readOwnFields(const nlohmann::json& /*j*/) {}
};
