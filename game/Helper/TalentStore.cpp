/*
 * Keeps one stored flag per talent and derives the rest from it on demand. Summing a tree asks
 * isOwned for each talent it holds, so a talent set as owned counts from the next sum on, with no
 * cache to refresh. A description is built in two halves, a term and a list of numbers, which
 * describe joins through the localisation helper.
 */
#include "Helper/TalentStore.h"

#include "Helper/LocalizationHelper.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {
// The id follows the prefix with no separator, so id 12 ends the key in "12". Changing this format
// would orphan the flags already stored.
std::string ownedKey(std::string_view prefix, int32_t id) { return std::string(prefix) + std::to_string(id); }

// Single-precision arithmetic, then a cut toward zero.
int32_t percentOf(float value) { return truncateToInt32(value * 100.f); }
}  // namespace

bool TalentStore::isOwned(std::string_view keyPrefix, int32_t talentId) {
    return PlayerPrefsX::GetBool(ownedKey(keyPrefix, talentId), false);
}

void TalentStore::setOwned(std::string_view keyPrefix, int32_t talentId) {
    PlayerPrefsX::SetBool(ownedKey(keyPrefix, talentId), true);
    // Saved at once, so an owned talent does not depend on a later save.
    engine::Prefs::save();
}

PlayerBuff TalentStore::sumOwned(std::string_view keyPrefix, const std::vector<TalentAsset>& tree) {
    PlayerBuff total;
    for (const TalentAsset& row : tree) {
        if (isOwned(keyPrefix, row.talentLeft.id)) total.addSingleBuff(row.talentLeft.buff);
        if (row.hasRight && isOwned(keyPrefix, row.talentRight.id)) total.addSingleBuff(row.talentRight.buff);
    }
    return total;
}

std::string TalentStore::descriptionTerm(PlayerBuffType type, Mode mode) {
    // Tested before the general rule because this type has its own text in tower defence, with one
    // number instead of two.
    if (type == PlayerBuffType::RefrigRate && mode == Mode::TowerDefense) return std::string(ProgressText::TERM_TALENT_REFRIG_TD);
    const std::string name = enumName(type);
    if (!enumFromName<PlayerBuffType>(name)) return {};  // a value outside the table has no description
    return std::string(ProgressText::TERM_TALENT_PREFIX) + name;
}

std::vector<int32_t> TalentStore::descriptionValues(const PlayerSingleBuff& buff, Mode mode) {
    const float v = buff.value;
    switch (buff.type) {
        case PlayerBuffType::DoorHp:
        case PlayerBuffType::TurretDmg:
        case PlayerBuffType::TurretAtkSpeed:
        case PlayerBuffType::CrucifixRate:
        case PlayerBuffType::TrapRate: return {percentOf(v)};
        case PlayerBuffType::MaxTurretCount:
        case PlayerBuffType::MaxRepairStationCount:
        case PlayerBuffType::EnergyGain:
        case PlayerBuffType::AtmGain:
        case PlayerBuffType::SirenDuration: return {truncateToInt32(v)};
        // Two numbers: a fixed base, then the base plus the bonus. The constant added must match
        // the first number, as 1 matches 0.01.
        case PlayerBuffType::MirrorRate: return {1, percentOf(v + 0.01f)};
        case PlayerBuffType::RefrigRate:
            if (mode == Mode::TowerDefense) return {percentOf(v)};
            // A bonus of 0.5 gives 20 and 70 here, but the single number 50 in tower defence.
            return {20, percentOf(v + 0.2f)};
        case PlayerBuffType::SealingPotDmg: return {10, percentOf(v + 0.1f)};
        case PlayerBuffType::BuildingAtStart:
        case PlayerBuffType::BossHpBuffTurret:
        case PlayerBuffType::BuildingOnTeamateDie:
        case PlayerBuffType::DoorBuffTurret:
        case PlayerBuffType::TurretCrit:
        case PlayerBuffType::SkillStun:
        // These types still have a term; their text is looked up with no numbers.
        case PlayerBuffType::TurretSpPerAttack: return {};
    }
    return {};
}

std::string TalentStore::describe(const PlayerSingleBuff& buff, Mode mode) {
    const std::string term = descriptionTerm(buff.type, mode);
    if (term.empty()) return {};
    std::vector<std::string> values;
    for (const int32_t n : descriptionValues(buff, mode)) values.push_back(std::to_string(n));
    return LocalizationHelper::getLocalizedText(term, values);
}
