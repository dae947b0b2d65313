/*
 * Stores a level and a rune count for each skill, prices the level-ups and works out the stat
 * figures of a skill. getStatValue combines three sources: the skill's own data, the enhancement
 * steps reached at the given level, and the gem bonuses that fillGemBuff adds. Damage figures also
 * depend on the power points of GearHelper, so they change with the gear even when the book level
 * stays the same.
 */
#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"

#include <algorithm>

#include "Records/SkillAsset/LightningChainAsset.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/InventoryConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

// Sums are built in 64 bits and cut to the 32-bit range only here, so a huge price ends at the
// maximum instead of wrapping.
int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Sum over n = 0..level of unit x (n / 5 + 1), in the closed form the book's tables follow.
int32_t levelUpPrice(int32_t level, int64_t unit) {
    if (level < 0) level = 0;
    // Far past the 32-bit range already, and the closed form would leave the 64-bit one.
    if (level > 100000) return INT32_MAX;
    // a is the number of full groups of five levels, and r is the place within the group that has
    // been started.
    const int64_t a = level / 5;
    const int64_t r = level % 5;
    if (level < 5) return saturate(unit * (r + 1));
    // The first three terms add up the full groups, and the last adds the r + 1 levels of the
    // started one. For level 7 and unit 500, a is 1 and r is 2: 0 + 5000 - 2500 + 1000 x 3 = 5500,
    // the same as five levels at 500 and three at 1000.
    return saturate(5 * unit * ((a - 1) * (a - 2) / 2) + 10 * unit * a - 5 * unit + (unit * a + unit) * (r + 1));
}

}  // namespace

// The key ends in the enumeration value's name, so renaming a HeroSkillId value cuts it off from
// the level stored under the old name. The same holds for runeKey.
std::string MagicBookHelper::levelKey(HeroSkillId skillId) {
    return std::string(InventoryText::KEY_MAGIC_BOOK_LEVEL_PREFIX) + enumName(skillId);
}

std::string MagicBookHelper::runeKey(HeroSkillId skillId) {
    return std::string(InventoryText::KEY_MAGIC_BOOK_RUNE_PREFIX) + enumName(skillId);
}

int32_t MagicBookHelper::getMagicBookLevel(HeroSkillId skillId) {
    const int32_t level = engine::Prefs::getInt(levelKey(skillId), 0);
    // A negative stored level reads as 0, which keeps the result usable as a count in
    // getStatValue.
    return level < 0 ? 0 : level;
}

void MagicBookHelper::setMagicBookLevel(HeroSkillId skillId, int32_t level) {
    if (level < 0) {
        engine::Log::error("setMagicBookLevel refuses level " + std::to_string(level) + " for " + enumName(skillId));
        return;
    }
    engine::Prefs::setInt(levelKey(skillId), level);
    engine::Prefs::save();
}

void MagicBookHelper::increaseMagicBookLevel(HeroSkillId skillId) {
    // At the 32-bit maximum the level stays where it is; a wrapped, negative level would be
    // refused by setMagicBookLevel.
    setMagicBookLevel(skillId, saturatingAdd(getMagicBookLevel(skillId), 1));
}

int32_t MagicBookHelper::getMagicRune(HeroSkillId skillId) { return engine::Prefs::getInt(runeKey(skillId), 0); }

void MagicBookHelper::setMagicRune(HeroSkillId skillId, int32_t value, bool alsoSave) {
    engine::Prefs::setInt(runeKey(skillId), value);
    // Without alsoSave the value is set but not yet saved, so a caller can make several changes
    // and save once at the end.
    if (alsoSave) engine::Prefs::save();
}

void MagicBookHelper::updateMagicRune(HeroSkillId skillId, int32_t amount, bool alsoSave) {
    // A negative amount lowers the count, and no floor at zero is applied here.
    setMagicRune(skillId, saturatingAdd(getMagicRune(skillId), amount), alsoSave);
}

// Level 0 costs 500, and level 5 costs 5 x 500 + 1000 = 3500, because the sum runs from 0 up to
// and including the given level.
int32_t MagicBookHelper::getLevelUpPriceGold(int32_t level) { return levelUpPrice(level, 500); }

int32_t MagicBookHelper::getLevelUpPriceRune(int32_t level) { return levelUpPrice(level, 75); }

bool MagicBookHelper::isSkillUnlocked(const SkillUpgradeAsset& upgradeAsset, HeroSkillId skillId) {
    // Reaching the unlocking level exactly is enough.
    return getMagicBookLevel(skillId) >= upgradeAsset.unlockingLevel;
}

std::string MagicBookHelper::getTextLevel(HeroSkillId skillId, int32_t level) {
    // A negative level stands for the stored one, as in getStatValue.
    return UiHelper::getFormattedLevel(level < 0 ? getMagicBookLevel(skillId) : level);
}

std::string MagicBookHelper::getSkillName(const SkillAsset& skill) {
    // A skill without a display name shows its enumeration name, untranslated.
    return skill.displayName.empty() ? enumName(skill.skillId) : LocalizationHelper::getLocalizedText(skill.displayName);
}

std::string MagicBookHelper::getStatTypeLabel(SkillStatType statType) {
    using S = SkillStatType;
    switch (statType) {
        case S::Damage: return std::string(InventoryText::LABEL_DAMAGE);
        case S::Cooldown: return std::string(InventoryText::LABEL_COOLDOWN);
        case S::Penetration: return std::string(InventoryText::LABEL_PENETRATION);
        case S::RangeDamage: return std::string(InventoryText::LABEL_RANGE_DAMAGE);
        case S::DamageRange: return std::string(InventoryText::LABEL_DAMAGE_RANGE);
        case S::DamageOverTime: return std::string(InventoryText::LABEL_DAMAGE_OVER_TIME);
        case S::DamageTime: return std::string(InventoryText::LABEL_DAMAGE_TIME);
        case S::DamageInterval: return std::string(InventoryText::LABEL_DAMAGE_INTERVAL);
        case S::EjectionTime: return std::string(InventoryText::LABEL_EJECTION_TIME);
        // Other stat types get an empty label. A new type needs a case here, in getStatValue and
        // in fillGemBuff.
        default: return {};
    }
}

std::string MagicBookHelper::statValueToString(float value) {
    return TUtils::FormatString("{0:" + std::string(InventoryText::FORMAT_STAT_VALUE) + "}", value);
}

// Returns the base, upgrade and gem parts separately. The base is picked by stat type, the upgrade
// part comes from counted steps, and the bonuses are applied last.
EnhancementStatDetail MagicBookHelper::getStatValue(const SkillAsset& skill, SkillStatType statType, int32_t level) {
    if (level < 0) level = getMagicBookLevel(skill.skillId);
    EnhancementStatDetail detail;

    int32_t steps = 0;
    // A level beyond the end of the step list counts only the steps that exist.
    const size_t reached = std::min(static_cast<size_t>(level), skill.listEnhancementPerStep.size());
    // Entry i is the step to level i + 1, and only steps that name this stat count. At level 3,
    // with the stat in entries 0 and 2, steps is 2; a value of 0.5 per step then gives an upgrade
    // of 1.
    for (size_t i = 0; i < reached; ++i) {
        const auto& types = skill.listEnhancementPerStep[i].listType;
        if (std::find(types.begin(), types.end(), statType) != types.end()) ++steps;
    }
    if (const auto it = skill.mapEnhancementStatPerStep.find(statType); it != skill.mapEnhancementStatPerStep.end())
        detail.upgradeValue = it->second * static_cast<float>(steps);

    // 150 power points give a factor of 1.5. It applies to the damage stats alone; cooldown,
    // ranges and counts ignore it.
    const float power = static_cast<float>(GearHelper::powerPoint()) / 100.f;
    using S = SkillStatType;
    switch (statType) {
        case S::Cooldown: detail.baseValue = skill.cooldown; break;
        case S::Penetration: detail.baseValue = static_cast<float>(skill.penetration); break;
        case S::RangeDamage:
            detail.baseValue = power * skill.rangeDamage;
            // The upgrade is in the same unit as the base, so it needs the same factor, or the two
            // parts could not be compared.
            detail.upgradeValue *= power;
            break;
        case S::DamageRange: detail.baseValue = skill.damageRange; break;
        case S::DamageTime: detail.baseValue = static_cast<float>(skill.getDamageTimes()); break;
        case S::DamageInterval: detail.baseValue = skill.getDamageInterval(); break;
        case S::EjectionTime:
            // Only a lightning chain has a jump count; other skills keep the initial base value.
            if (const auto* chain = dynamic_cast<const LightningChainAsset*>(&skill))
                detail.baseValue = static_cast<float>(chain->ejectionsTimes);
            break;
        case S::Damage:
        case S::DamageOverTime:
            detail.baseValue = power * skill.damage;
            detail.upgradeValue *= power;
            break;
        default: break;
    }

    // Has to run before the lines below, which read the gem and shared bonuses it sets.
    fillGemBuff(detail, skill.skillId, statType);
    // The shared bonus scales all three parts; the gem part is taken on the unscaled base.
    const float m = detail.sharedBuff + 1.f;
    // Must come before the base is scaled, or the shared bonus would count twice. With base 100,
    // upgrade 40, gem bonus 0.2 and shared bonus 0.5, m is 1.5 and the parts become gem 30, base
    // 150 and upgrade 60; taken afterwards, the gem part would be 45.
    detail.gemValue = m * (detail.gemBuff * detail.baseValue + static_cast<float>(detail.gemExtraCount));
    detail.baseValue *= m;
    detail.upgradeValue *= m;
    return detail;
}

// How a case ends matters: those that return get no shared bonus, while those that break go on to
// the last line, which sets it.
void MagicBookHelper::fillGemBuff(EnhancementStatDetail& detail, HeroSkillId skillId, SkillStatType statType) {
    const GemBuffOutgame gem = GameplayHelper::gemBuffOutgame();
    using S = SkillStatType;
    using H = HeroSkillId;
    switch (statType) {
        case S::Cooldown:
            detail.gemBuff = gem.skillCd;
            return;
        case S::Penetration:
            // This bonus is a number of extra hits, not a share of the base, so it goes into the
            // count that is added flat.
            if (skillId == H::ArcaneMissile) detail.gemExtraCount = gem.arcaneMissilePenetration;
            return;
        case S::DamageRange:
            if (skillId == H::FlameSphere) detail.gemBuff = gem.flameSphereExplosionRange;
            return;
        case S::RangeDamage:
            if (skillId == H::FlameSphere) detail.gemBuff = gem.flameSphereExplosionDmg;
            // Breaks for every skill, so area damage gets the shared bonus even where no gem bonus
            // applies.
            break;
        case S::Damage:
        case S::DamageOverTime:
            switch (skillId) {
                case H::ArcaneMissile: detail.gemBuff = gem.arcaneMissileDmg; break;
                // The bonus for the element and the one for the skill add up: 0.1 and 0.2 give
                // 0.3, not 0.32.
                case H::FlameSphere: detail.gemBuff = gem.fireDmg + gem.flameSphereDmg; break;
                case H::IceBolt: detail.gemBuff = gem.iceDmg + gem.iceBoltDmg; break;
                case H::LightningStrike: detail.gemBuff = gem.lightningDmg + gem.lightningStrikeDmg; break;
                case H::RollingLog: detail.gemBuff = gem.physicalDmg; break;
                case H::LaserPulse:
                case H::FocusedLaser: detail.gemBuff = gem.laserDmg; break;
                case H::Frostnova: detail.gemBuff = gem.iceDmg; break;
                case H::Meteorite:
                case H::Grenade: detail.gemBuff = gem.explosionDmgBoost + gem.physicalDmg; break;
                case H::Tornado:
                case H::Hurricane: detail.gemBuff = gem.anemoDmg; break;
                // Skills not named above take the lightning bonus, so a new skill of another kind
                // needs its own case.
                default: detail.gemBuff = gem.lightningDmg; break;
            }
            break;
        default:
            return;  // no gem part and no shared bonus
    }
    // The two bonuses are added before getStatValue multiplies by them, so they do not compound
    // with each other.
    detail.sharedBuff = gem.skillDmg + GearHelper::powerPointBuff();
}
