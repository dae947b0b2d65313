/*
 * Holds the fixed roster of survivor heroes and remembers which are owned and which one is played.
 * The roster is built once on first use, and the lookups by id search it. The current id is cached
 * after init and saved when changed, while ownership is read from the preferences on each query.
 * Names and descriptions in the roster are localization terms, not display text.
 */
#include "Helper/CharacterHelperSvv.h"
#include "Helper/CharacterInfoSvv.h"

#include "Helper/SkillHelperSurvivor.h"
#include "Helper/HeroHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_CURRENT(CharacterHelperSvv::KEY_HERO_CURRENT);
// One flag per hero, keyed by id, so changing a hero's id would detach it from what players own.
std::string ownedKey(int32_t id) { return std::string(CharacterHelperSvv::KEY_HERO_OWNED_PREFIX) + std::to_string(id); }
constexpr std::string_view FORMAT_TALENT = "{0}\n{1}: {2}";

// Builds one roster entry. The term names follow from the id, and the talent is both recorded as
// the type and entered in the skill buff with SkillUpgrade(1), so the two agree.
CharacterInfoSvv row(int32_t id, SvvUpgradeType talent, PlayerBuffSvv buff, std::optional<Currency> price) {
    CharacterInfoSvv info;
    info.id = id;
    info.name = std::string(CharacterHelperSvv::TERM_HERO_NAME_PREFIX) + std::to_string(id);
    info.description = std::string(CharacterHelperSvv::TERM_HERO_DESCRIPTION_PREFIX) + std::to_string(id);
    info.talentType = talent;
    info.buff = buff;
    info.currency = price;
    info.skillBuff.skill(talent) = SkillUpgrade(1);
    return info;
}

// Each hero gets one buff field and one talent. The order matters: the first entry, hero 2, is the
// fallback of getPlayerInfoOrFirst and has no price, and the others follow by rising price, from
// 100 to 600 diamonds, not by id.
std::vector<CharacterInfoSvv> buildRoster() {
    using T = SvvUpgradeType;
    PlayerBuffSvv hp, heal, pickup, exp, speed, damage, recover;
    hp.hp = 0.15f;
    heal.healHpOnLevelUp = 0.5f;
    pickup.pickupRange = 0.18f;
    exp.expGain = 0.2f;
    speed.speed = 0.17f;
    damage.damage = 0.15f;
    recover.recoverHp = 0.05f;
    return {
        row(2, T::Shuriken, hp, std::nullopt),
        row(5, T::Whirlwind, heal, Currency::diamond(100)),
        row(3, T::ThrowingAxe, pickup, Currency::diamond(200)),
        row(1, T::Freeze, exp, Currency::diamond(300)),
        row(6, T::LightningBeam, speed, Currency::diamond(400)),
        row(4, T::BlackHole, damage, Currency::diamond(500)),
        row(7, T::MagicMissile, recover, Currency::diamond(600)),
    };
}
}  // namespace

void CharacterHelperSvv::init() {
    whenRestarted<CharacterHelperSvv>(&reset);
    // The check passed along accepts only ids on the roster, so a stored id of a hero that no
    // longer exists is not taken as valid.
    currentPlayerId_ = storedId(KEY_CURRENT, DEFAULT_PLAYER_ID, [](int32_t id) { return getPlayerInfo(id) != nullptr; });
}

const std::vector<CharacterInfoSvv>& CharacterHelperSvv::listPlayerInfo() {
    // Never changed after it is built, so pointers and references handed out by the lookups stay
    // valid while the game runs.
    static const std::vector<CharacterInfoSvv> roster = buildRoster();
    return roster;
}

// Gives null for an id that is not on the roster; callers that need some hero use
// getPlayerInfoOrFirst.
const CharacterInfoSvv* CharacterHelperSvv::getPlayerInfo(int32_t id) {
    for (const auto& c : listPlayerInfo())
        if (c.id == id) return &c;
    return nullptr;
}

const CharacterInfoSvv& CharacterHelperSvv::getPlayerInfoOrFirst(int32_t id) {
    if (const CharacterInfoSvv* info = getPlayerInfo(id)) return *info;
    return listPlayerInfo().front();
}

bool CharacterHelperSvv::isOwned(int32_t id) { return PlayerPrefsX::GetBool(ownedKey(id), false); }

// Only marks the hero as owned; taking the price is left to the caller.
void CharacterHelperSvv::setOwned(int32_t id) {
    PlayerPrefsX::SetBool(ownedKey(id), true);
    engine::Prefs::save();
}

// Checks neither the roster nor ownership, so the caller must pass a hero that may be played.
void CharacterHelperSvv::setCurrentPlayerId(int32_t id) {
    whenRestarted<CharacterHelperSvv>(&reset);
    currentPlayerId_ = id;
    engine::Prefs::setInt(KEY_CURRENT, id);
    engine::Prefs::save();
}

// Draws a position in the roster and returns that entry's id, so ids need not be consecutive.
// Heroes not owned can come up too.
int32_t CharacterHelperSvv::getRandomPlayerId() {
    const auto& roster = listPlayerInfo();
    return roster[static_cast<size_t>(GameRandom::range(0, static_cast<int>(roster.size())))].id;
}

std::string CharacterHelperSvv::getCharacterName(int32_t id) { return HeroHelper::getCharacterName(id); }

// Gives two lines, the localized description and then the talent label, a colon and the title of
// the hero's skill.
std::string CharacterHelperSvv::getHeroTalentLocalized(const CharacterInfoSvv& info) {
    return TUtils::FormatString(FORMAT_TALENT, LocalizationHelper::getLocalizedText(info.description),
                                LocalizationHelper::getLocalizedText("talent"),
                                SkillHelperSurvivor::getUpgradingTitle(info.talentType));
}
