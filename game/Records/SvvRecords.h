#pragma once
// The plain records of the Brakkan mode: its enumerations, the skill records with their upgrade
// rules, upgrade steps and tracks, the hero's three stat layers, and the authored asset records
// (battle values, waves, themes). All are values: a run clones what it changes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/MinMax.h"

enum class SvvDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };
enum class SpawnShape : int32_t { Random = 0, Equally = 1, Front = 2 };
enum class PowerupType : int32_t { Coin = 0, Health = 1 };
enum class MovementAnimState : int32_t { None = 0, Idle = 1, Walk = 2, Freeze = 3 };

enum class SvvUpgradeType : int32_t {
    Speed = 0,
    HpLimit = 1,
    HealHp = 2,
    PickupRange = 3,
    DamageBoost = 4,
    ImmortalShield = 5,
    BasicAttack = 6,
    MagicMissile = 7,
    ThrowingAxe = 8,
    SpinningOrb = 9,
    ElectricWave = 10,
    Freeze = 11,
    BlackHole = 12,
    Shuriken = 13,
    ThunderBomb = 14,
    LightningBeam = 15,
    Whirlwind = 16,
};

template <>
struct EnumNames<SvvDifficulty> {
    static constexpr std::array<std::pair<SvvDifficulty, std::string_view>, 3> table{{
        {SvvDifficulty::Easy, "Easy"}, {SvvDifficulty::Normal, "Normal"}, {SvvDifficulty::Hard, "Hard"}}};
};
template <>
struct EnumNames<SpawnShape> {
    static constexpr std::array<std::pair<SpawnShape, std::string_view>, 3> table{{
        {SpawnShape::Random, "Random"}, {SpawnShape::Equally, "Equally"}, {SpawnShape::Front, "Front"}}};
};
template <>
struct EnumNames<PowerupType> {
    static constexpr std::array<std::pair<PowerupType, std::string_view>, 2> table{{
        {PowerupType::Coin, "Coin"}, {PowerupType::Health, "Health"}}};
};
template <>
struct EnumNames<SvvUpgradeType> {
    static constexpr std::array<std::pair<SvvUpgradeType, std::string_view>, 17> table{{
        {SvvUpgradeType::Speed, "Speed"},
        {SvvUpgradeType::HpLimit, "HpLimit"},
        {SvvUpgradeType::HealHp, "HealHp"},
        {SvvUpgradeType::PickupRange, "PickupRange"},
        {SvvUpgradeType::DamageBoost, "DamageBoost"},
        {SvvUpgradeType::ImmortalShield, "ImmortalShield"},
        {SvvUpgradeType::BasicAttack, "BasicAttack"},
        {SvvUpgradeType::MagicMissile, "MagicMissile"},
        {SvvUpgradeType::ThrowingAxe, "ThrowingAxe"},
        {SvvUpgradeType::SpinningOrb, "SpinningOrb"},
        {SvvUpgradeType::ElectricWave, "ElectricWave"},
        {SvvUpgradeType::Freeze, "Freeze"},
        {SvvUpgradeType::BlackHole, "BlackHole"},
        {SvvUpgradeType::Shuriken, "Shuriken"},
        {SvvUpgradeType::ThunderBomb, "ThunderBomb"},
        {SvvUpgradeType::LightningBeam, "LightningBeam"},
        {SvvUpgradeType::Whirlwind, "Whirlwind"},
    }};
};
VESSIM_ENUM_JSON(SvvDifficulty)
VESSIM_ENUM_JSON(SpawnShape)
VESSIM_ENUM_JSON(PowerupType)
VESSIM_ENUM_JSON(SvvUpgradeType)

// The eleven skill types in the hero's director order.
inline constexpr int32_t SVV_SKILL_COUNT = 11;
inline constexpr int32_t SVV_FIRST_SKILL = static_cast<int32_t>(SvvUpgradeType::BasicAttack);
inline constexpr SvvUpgradeType skillTypeAt(int32_t index) { return static_cast<SvvUpgradeType>(SVV_FIRST_SKILL + index); }
// -1 for a type that is not a skill.
inline constexpr int32_t skillIndexOf(SvvUpgradeType type) {
    const int32_t i = static_cast<int32_t>(type) - SVV_FIRST_SKILL;
    return i >= 0 && i < SVV_SKILL_COUNT ? i : -1;
}
// Tracks of the skills and of the pickup range advance; the others offer their first step again and again.
inline constexpr bool upgradeTypeLevelsUp(SvvUpgradeType type) {
    return type == SvvUpgradeType::PickupRange || skillIndexOf(type) >= 0;
}

// Seven values of a skill upgrade. Stacking adds them all: percentages of one layer add up.
struct SkillUpgrade {
    int32_t count = 0;
    float damage = 0;
    float interval = 0;
    float duration = 0;
    float range = 0;
    float speed = 0;
    int32_t goThroughCount = 0;

    SkillUpgrade() = default;
    explicit SkillUpgrade(int32_t count_) : count(count_) {}
    void stack(const SkillUpgrade& other);
    bool operator==(const SkillUpgrade&) const = default;
};
void from_json(const nlohmann::json& j, SkillUpgrade& v);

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

// One step of a track: a number for the stat and one-off kinds, a skill upgrade for the skills.
struct SkillUpgradeStep {
    SvvUpgradeType type = SvvUpgradeType::Speed;
    float numberValue = 0;
    SkillUpgrade skillValue;
};
void from_json(const nlohmann::json& j, SkillUpgradeStep& v);

// An ordered list of steps for one upgrade type. nextIndex is run state, never saved.
struct UpgradeSingleTypeAsset {
    SvvUpgradeType type = SvvUpgradeType::Speed;
    std::string icon;
    std::vector<SkillUpgradeStep> listStep;
    int32_t nextIndex = 0;

    // Only valid while not fully upgraded: callers test isFullyUpgraded first.
    const SkillUpgradeStep& getNextStep() const { return listStep.at(static_cast<size_t>(nextIndex)); }
    bool isFullyUpgraded() const { return nextIndex >= static_cast<int32_t>(listStep.size()); }
    void indexIncrement();
    void resetIndex() { nextIndex = 0; }
};
void from_json(const nlohmann::json& j, UpgradeSingleTypeAsset& v);

// A set of upgrades over the base values: four whole percentages and one skill upgrade per skill.
struct HeroUpgradeInfo {
    int32_t speedPercent = 0;
    int32_t hpPercent = 0;
    int32_t pickupRangePercent = 0;
    int32_t damageBoostPercent = 0;
    std::array<SkillUpgrade, SVV_SKILL_COUNT> skills{};

    void addUpgrade(const SkillUpgradeStep& step);
    void upgradeSpeed(const SkillUpgradeStep& step);
    void upgradeHp(const SkillUpgradeStep& step);
    void upgradePickupRange(const SkillUpgradeStep& step);
    void upgradeDamageBoost(const SkillUpgradeStep& step);
    const SkillUpgrade& skill(SvvUpgradeType type) const;
    SkillUpgrade& skill(SvvUpgradeType type);
};

// The authored base values of the hero and its eleven base skill records, director order.
struct HeroBattleAssetData {
    float speed = 3.f;
    float hp = 100.f;
    float pickupRange = 1.5f;
    float damageBoost = 0.f;  // a percentage
    std::array<HeroSkill, SVV_SKILL_COUNT> skills{};
};
void from_json(const nlohmann::json& j, HeroBattleAssetData& v);

// The run's copy of the battle asset, so that a run never changes the asset.
struct HeroBattleInfo {
    float speed = 0, hp = 0, pickupRange = 0, damageBoost = 0;
    std::array<HeroSkill, SVV_SKILL_COUNT> skills{};
    static HeroBattleInfo fromBattleAsset(const HeroBattleAssetData& asset);
};

struct MonsterWave {
    bool isGrouped = false;
    SpawnShape shape = SpawnShape::Random;
    std::string monster;  // template path
    int32_t count = 1;
    float spawnDuration = 0;
    float appearingTime = 0;
    int32_t appearingLevel = 0;
    int32_t killingXp = 1;
};
void from_json(const nlohmann::json& j, MonsterWave& v);

struct ThemeAsset {
    int32_t id = 0;
    std::string themeName;
    std::string iconPreview;
    int32_t unlockingValue = 0;
    std::string prefabGround;      // tile template path
    std::string prefabControlPad;  // joystick template path
    std::vector<std::string> listThemeObject;
};
void from_json(const nlohmann::json& j, ThemeAsset& v);
