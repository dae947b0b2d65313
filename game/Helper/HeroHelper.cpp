/*
 * Keeps the selected hero and the ownership flags in the stored preferences, and looks heroes up
 * in the list that PersistenceAsset holds. Nothing is cached here, so each query goes back to the
 * preferences or the list. Gaining a hero also changes the selection, because setOwned ends up in
 * setCurrentPlayerId.
 */
#include "Helper/HeroHelper.h"

#include "Helper/AchievementHelper.h"
#include "Helper/GameplayHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_CURRENT(ProgressText::KEY_HERO_CURRENT);
std::string ownedKey(int32_t id) { return std::string(ProgressText::KEY_HERO_OWNED_PREFIX) + std::to_string(id); }
}  // namespace

void HeroHelper::init() {}

int32_t HeroHelper::currentPlayerId() { return engine::Prefs::getInt(KEY_CURRENT, DEFAULT_HERO_ID); }

void HeroHelper::setCurrentPlayerId(int32_t id) {
    engine::Prefs::setInt(KEY_CURRENT, id);
    engine::Prefs::save();
}

const HeroAsset* HeroHelper::getPlayerInfo(int32_t id) {
    for (const auto& hero : PersistenceAsset::instance().listHero)
        if (hero.id == id) return &hero;
    return nullptr;
}

int32_t HeroHelper::getRandomPlayerId() {
    const auto& heroes = PersistenceAsset::instance().listHero;
    if (heroes.empty()) {
        engine::Log::error("HeroHelper.getRandomPlayerId: the hero list is empty; the default hero stands in");
        return DEFAULT_HERO_ID;
    }
    // The upper bound is the list size, so the index relies on range leaving that bound out: 7
    // heroes give 0 to 6.
    return heroes[static_cast<size_t>(GameRandom::range(0, static_cast<int>(heroes.size())))].id;
}

// The default hero counts as owned without a stored flag; for other ids a missing flag means not
// owned.
bool HeroHelper::isOwned(int32_t id) { return id == DEFAULT_HERO_ID || PlayerPrefsX::GetBool(ownedKey(id), false); }

void HeroHelper::setOwned(int32_t id) {
    // The flag is written before the selection because setCurrentPlayerId ends with the save.
    PlayerPrefsX::SetBool(ownedKey(id), true);
    setCurrentPlayerId(id);
    AchievementHelper::setAchivementUnlockHero();
}

std::string HeroHelper::getCharacterName(int32_t id) {
    constexpr auto& names = ProgressText::CHARACTER_NAMES;
    // Ids count from 1 and the array from 0, so id 1 reads names[0].
    if (id >= 1 && id <= static_cast<int32_t>(std::size(names))) return std::string(names[id - 1]);
    return std::string(ProgressText::CHARACTER_NAME_OTHER);
}

std::string HeroHelper::getHeroDescription(const HeroAsset& hero, GameMode gameMode) {
    return LocalizationHelper::getLocalizedText(gameMode == GameMode::Day ? hero.descriptionDay : hero.descriptionNight);
}

std::shared_ptr<const SkillAsset> HeroHelper::getInitialSkillAsset() { return GameplayHelper::getSkillAsset(HeroSkillId::ArcaneMissile); }
