/*
 * Builds the localised titles and description lines of survivor upgrades by choosing a text term
 * per upgrade type and filling in one formatted number. A step's description starts in
 * getSkillUpgradingDescription, which words boosts, healing and the shield directly and passes
 * skills on to getSkillValueDescription; that one joins a part for each value the step raises.
 * Nothing is stored here, so the caller supplies the current count. A type that a description does
 * not cover gives an empty string.
 */
#include "Helper/SkillHelperSurvivor.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/SaturatingCast.h"

namespace {

using T = SvvUpgradeType;

// Cuts the fraction off instead of rounding, so 12.9 shows as "12"; infinity and NaN show as "0".
std::string whole(float v) { return std::to_string(std::isfinite(v) ? truncateToInt32(v) : 0); }
// Default stream formatting keeps up to six significant digits and drops trailing zeros: 0.5 gives
// "0.5" and 2 gives "2". It serves the values whose fraction has to stay visible.
std::string asFloat(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string text(std::string_view term, std::string value) { return LocalizationHelper::getLocalizedText(term, {std::move(value)}); }

constexpr std::string_view LEADING = "svv_desc_leading";
constexpr std::string_view SEPARATOR = "svv_desc_separator";

}  // namespace

bool SkillHelperSurvivor::isSkill(SvvUpgradeType type) { return skillIndexOf(type) >= 0; }

bool SkillHelperSurvivor::canSkillLevelUp(SvvUpgradeType type) { return upgradeTypeLevelsUp(type); }

std::string SkillHelperSurvivor::getUpgradingTitle(SvvUpgradeType type) {
    const char* term = nullptr;
    switch (type) {
        case T::Speed: term = "skn_speed_boost"; break;
        case T::HpLimit: term = "skn_hp_boost"; break;
        case T::HealHp: term = "skn_healing"; break;
        case T::PickupRange: term = "skn_range_boost"; break;
        case T::DamageBoost: term = "skn_damage_boost"; break;
        case T::ImmortalShield: term = "skn_immortal_shield"; break;
        case T::BasicAttack: term = "skn_sword"; break;
        case T::MagicMissile: term = "skn_magic_missile"; break;
        case T::ThrowingAxe: term = "skn_throwing_axe"; break;
        case T::SpinningOrb: term = "skn_spinning_orb"; break;
        case T::ElectricWave: term = "skn_electric_wave"; break;
        case T::Freeze: term = "skn_freeze"; break;
        case T::BlackHole: term = "skn_black_hole"; break;
        case T::Shuriken: term = "skn_shuriken"; break;
        case T::ThunderBomb: term = "skn_thunder_bomb"; break;
        case T::LightningBeam: term = "skn_lightning_beam"; break;
        case T::Whirlwind: term = "skn_whirlwind"; break;
    }
    // A type without a case above keeps a null term and is titled with its enum name, so a missing
    // entry shows on screen instead of a null term reaching the localisation call.
    if (!term) return enumName(type);
    return LocalizationHelper::getLocalizedText(term);
}

// The type decides which field of the step is read: numberValue for boosts, healing and the
// shield, skillValue for skills. currentCount matters to skills alone.
std::string SkillHelperSurvivor::getSkillUpgradingDescription(int32_t currentCount, const SkillUpgradeStep& step) {
    switch (step.type) {
        case T::Speed:
        case T::HpLimit:
        case T::PickupRange:
        case T::DamageBoost: return getNonstakableTalentDescription(step.type, step.numberValue);
        case T::HealHp: return text("svv_desc_heal_hp", whole(step.numberValue));
        case T::ImmortalShield: return text("svv_desc_immortal_shield", whole(step.numberValue));
        default:
            if (isSkill(step.type)) return getSkillValueDescription(step.type, currentCount, step.skillValue);
            return "";
    }
}

// Values of 0 or below add no part, and the order of the checks is the order on screen. With
// damage 5 and interval 0.5 the line is the leading text, the damage part with "5", the separator
// and the interval part with "0.5".
std::string SkillHelperSurvivor::getSkillValueDescription(SvvUpgradeType type, int32_t currentCount, const SkillUpgrade& up) {
    // The parts the upgrade changes, the separator between two of them and none after the last.
    std::vector<std::string> parts;
    if (up.count > 0) parts.push_back(getUpgradeDescriptionCount(type, currentCount, up.count));
    if (up.damage > 0) parts.push_back(getUpgradeDescriptionDamage(type, up.damage));
    if (up.interval > 0) parts.push_back(getUpgradeDescriptionInterval(type, up.interval));
    if (up.duration > 0) parts.push_back(getUpgradeDescriptionDuration(type, up.duration));
    if (up.range > 0) parts.push_back(getUpgradeDescriptionRange(type, up.range));
    if (up.speed > 0) parts.push_back(getUpgradeDescriptionSpeed(type, up.speed));
    // The float parameter does not change how a small count reads: 2 becomes 2.0f and asFloat
    // prints "2".
    if (up.goThroughCount > 0) parts.push_back(getUpgradeDescriptionGoThroughCount(type, static_cast<float>(up.goThroughCount)));
    std::string out = LocalizationHelper::getLocalizedText(LEADING);
    const std::string sep = LocalizationHelper::getLocalizedText(SEPARATOR);
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? sep : std::string()) + parts[i];
    return out;
}

// A first step introduces the skill and a later one tells how many are added. For MagicMissile,
// currentCount 0 gives "ss_mmissile" without a number, while currentCount 2 with count 1 gives
// "svv_more_mmissile" with "1", the added amount and not the new total of 3.
std::string SkillHelperSurvivor::getUpgradeDescriptionCount(SvvUpgradeType type, int32_t currentCount, int32_t count) {
    switch (type) {
        // These three return before currentCount is looked at, so their text is the same at the
        // first step and at later ones.
        case T::ElectricWave: return LocalizationHelper::getLocalizedText("ss_electric_wave");
        case T::Freeze: return LocalizationHelper::getLocalizedText("ss_freeze");
        case T::LightningBeam: return LocalizationHelper::getLocalizedText("ss_lightning_beam");
        default: break;
    }
    const char* first = nullptr;
    const char* more = nullptr;
    switch (type) {
        case T::BasicAttack: first = "ss_sword"; more = "svv_more_sword"; break;
        case T::MagicMissile: first = "ss_mmissile"; more = "svv_more_mmissile"; break;
        case T::ThrowingAxe: first = "ss_throw_axe"; more = "svv_more_throw_axe"; break;
        case T::SpinningOrb: first = "ss_orb"; more = "svv_more_orb"; break;
        case T::BlackHole: first = "ss_black_hole"; more = "svv_more_black_hole"; break;
        case T::Shuriken: first = "ss_dart"; more = "svv_more_dart"; break;
        case T::ThunderBomb: first = "ss_thunder_bomb"; more = "svv_more_thunder_bomb"; break;
        case T::Whirlwind: first = "ss_whirlwind"; more = "svv_more_whirlwind"; break;
        // Returning here keeps the null first and more from being used below; each case above sets
        // both.
        default: return "";
    }
    if (currentCount == 0) return LocalizationHelper::getLocalizedText(first);
    return text(more, std::to_string(count));
}

std::string SkillHelperSurvivor::getUpgradeDescriptionDamage(SvvUpgradeType type, float damage) {
    if (!isSkill(type)) return "";
    // BlackHole and ThunderBomb have their own damage wording; the number is formatted the same
    // way for both terms.
    const bool area = type == T::BlackHole || type == T::ThunderBomb;
    return text(area ? "svv_desc_damage_area" : "svv_desc_damage", whole(damage));
}

// Uses asFloat, since whole would show an interval of 0.5 as "0".
std::string SkillHelperSurvivor::getUpgradeDescriptionInterval(SvvUpgradeType type, float interval) {
    if (!isSkill(type)) return "";
    return text("svv_desc_interval", asFloat(interval));
}

// Four types have a duration text, Freeze with a term of its own. Fractions are cut, so 2.5 shows
// as "2".
std::string SkillHelperSurvivor::getUpgradeDescriptionDuration(SvvUpgradeType type, float duration) {
    if (type == T::BlackHole || type == T::ThunderBomb || type == T::LightningBeam)
        return text("svv_desc_duration", whole(duration));
    if (type == T::Freeze) return text("svv_desc_duration_freeze", whole(duration));
    return "";
}

std::string SkillHelperSurvivor::getUpgradeDescriptionRange(SvvUpgradeType type, float range) {
    if (!isSkill(type)) return "";
    return text("svv_desc_range", whole(range));
}

std::string SkillHelperSurvivor::getUpgradeDescriptionSpeed(SvvUpgradeType type, float speed) {
    if (type != T::SpinningOrb) return "";
    return text("svv_desc_speed", whole(speed));
}

// The two types that pass through targets use separate terms.
std::string SkillHelperSurvivor::getUpgradeDescriptionGoThroughCount(SvvUpgradeType type, float goThroughCount) {
    if (type == T::Shuriken) return text("svv_desc_go_through_dart", asFloat(goThroughCount));
    if (type == T::ThrowingAxe) return text("svv_desc_go_through_axe", asFloat(goThroughCount));
    return "";
}

// Takes the count as a float and keeps its fraction, so 1.5 reads "1.5"; unlike
// getUpgradeDescriptionCount it uses one term for every skill.
std::string SkillHelperSurvivor::getUpgradeDescriptionCountTalent(SvvUpgradeType type, float count) {
    if (!isSkill(type)) return "";
    return text("svv_desc_count_talent", asFloat(count));
}

// getSkillUpgradingDescription sends these same four types here, so a new boost needs a case in
// both switches, or its description stays empty.
std::string SkillHelperSurvivor::getNonstakableTalentDescription(SvvUpgradeType type, float numberValue) {
    switch (type) {
        case T::Speed: return text("svv_desc_speed_boost", whole(numberValue));
        case T::HpLimit: return text("svv_desc_hp_boost", whole(numberValue));
        case T::PickupRange: return text("svv_desc_range_boost", whole(numberValue));
        case T::DamageBoost: return text("svv_desc_damage_boost", whole(numberValue));
        default: return "";
    }
}
