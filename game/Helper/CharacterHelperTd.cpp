/*
 * Serves the character table of this mode and keeps the current selection in a static field
 * mirrored to preferences. init loads the stored id, and setCurrentPlayerId changes the field and
 * the store together. Owned marks have no copy in memory: isOwned reads a per-id key that setOwned
 * writes. Lookups and the random pick share the table that listCharacter builds on first use.
 */
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"

#include "Helper/HeroHelper.h"
#include "Helper/ProgressConstants.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_CURRENT(ProgressText::KEY_TD_CHARACTER_CURRENT);
std::string ownedKey(int32_t id) { return std::string(ProgressText::KEY_TD_CHARACTER_OWNED_PREFIX) + std::to_string(id); }

// An empty price is what makes CharacterInfoVc::isFree answer true, as for row 2.
CharacterInfoVc row(int32_t id, PlayerBuff buff, std::optional<Currency> price) {
    return {id, HeroHelper::getCharacterName(id), std::string(ProgressText::TERM_TD_CHARACTER_DESCRIPTION_PREFIX) + std::to_string(id),
            buff, price};
}

// Each buff changes one field and leaves the rest at their defaults, so a row gives exactly one
// bonus.
std::vector<CharacterInfoVc> buildTable() {
    PlayerBuff gold, door, ore, atm, holyWater, energy, burning;
    gold.goldGain = 1;
    door.doorHp = 0.1f;
    ore.oreGainRate = 0.5f;
    atm.atmOutputGainRate = 1.0f;
    holyWater.holyWaterRate = 0.5f;
    energy.energyGain = 1;
    burning.hasContinuousDmg = true;
    return {
        row(1, gold, Currency::diamond(100)),    row(2, door, std::nullopt),           row(3, ore, Currency::diamond(200)),
        row(4, atm, Currency::diamond(500)),     row(5, holyWater, Currency::diamond(500)), row(6, energy, Currency::diamond(500)),
        row(7, burning, Currency::diamond(600)),
    };
}
}  // namespace

void CharacterHelperTd::init() {
    whenRestarted<CharacterHelperTd>(&reset);
    currentPlayerId_ = engine::Prefs::getInt(KEY_CURRENT, DEFAULT_CHARACTER_ID);
}

// The id is checked against neither the table nor the owned marks. An id such as 8 would be stored
// and come back through init, and getPlayerInfo would then answer null.
void CharacterHelperTd::setCurrentPlayerId(int32_t id) {
    whenRestarted<CharacterHelperTd>(&reset);
    currentPlayerId_ = id;
    engine::Prefs::setInt(KEY_CURRENT, id);
    engine::Prefs::save();
}

void CharacterHelperTd::setOwned(int32_t id) {
    PlayerPrefsX::SetBool(ownedKey(id), true);
    engine::Prefs::save();
}

bool CharacterHelperTd::isOwned(int32_t id) { return PlayerPrefsX::GetBool(ownedKey(id), false); }

const std::vector<CharacterInfoVc>& CharacterHelperTd::listCharacter() {
    static const std::vector<CharacterInfoVc> table = buildTable();
    return table;
}

// The pointer leads into the static table, which never changes after it is built, so callers may
// keep it.
const CharacterInfoVc* CharacterHelperTd::getPlayerInfo(int32_t id) {
    for (const auto& c : listCharacter())
        if (c.id == id) return &c;
    return nullptr;
}

int32_t CharacterHelperTd::getRandomPlayerId() {
    const auto& table = listCharacter();
    // The index is used unchecked, so range must leave out its upper bound: with seven rows the
    // last index is 6.
    return table[static_cast<size_t>(GameRandom::range(0, static_cast<int>(table.size())))].id;
}

std::string CharacterHelperTd::getCharacterName(int32_t id) { return HeroHelper::getCharacterName(id); }
