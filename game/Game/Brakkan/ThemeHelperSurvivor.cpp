/*
 * Keeps the chosen theme id both in a static field and in the stored preferences, and finds themes
 * by walking the shared asset list. init has to run before the id is read, or the field still
 * holds 0. Unlocked flags have no copy in memory: each read and write goes to the preferences.
 */
#include "Game/Brakkan/ThemeHelperSurvivor.h"

#include <string>

#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Helper/StaticReset.h"
#include "Helper/StoredValue.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"

namespace {
const std::string KEY_ID(SvvText::KEY_THEME_ID);
// The id is appended in decimal, so theme 3 has a key ending in "3"; another format would lose the
// flags already stored.
std::string unlockedKey(int32_t id) { return std::string(SvvText::KEY_THEME_UNLOCKED_PREFIX) + std::to_string(id); }
}  // namespace

void ThemeHelperSurvivor::init() {
    whenRestarted<ThemeHelperSurvivor>(&reset);
    // Ids are never negative; one no theme has reads as the first theme where it is used.
    currentThemeId_ = storedCount(KEY_ID, 0);
}

void ThemeHelperSurvivor::setCurrentThemeId(int32_t id) {
    whenRestarted<ThemeHelperSurvivor>(&reset);
    // The id is taken as given, with no check that a theme has it; getThemeAssetOrFirst deals with
    // an unknown one.
    currentThemeId_ = id;
    engine::Prefs::setInt(KEY_ID, id);
    engine::Prefs::save();
}

const ThemeAsset* ThemeHelperSurvivor::getThemeAsset(int32_t id) {
    for (const ThemeAsset& t : AssetHolderSurvivor::shared().listThemeAsset)
        if (t.id == id) return &t;
    return nullptr;
}

const ThemeAsset* ThemeHelperSurvivor::getThemeAssetOrFirst(int32_t id) {
    if (const ThemeAsset* t = getThemeAsset(id)) return t;
    const auto& list = AssetHolderSurvivor::shared().listThemeAsset;
    // Null is still possible here, when the list is empty.
    return list.empty() ? nullptr : &list.front();
}

int32_t ThemeHelperSurvivor::getThemeIndex(int32_t id) {
    const auto& list = AssetHolderSurvivor::shared().listThemeAsset;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return static_cast<int32_t>(i);
    // Index 0 is a real place in the list, so absence needs -1.
    return -1;
}

void ThemeHelperSurvivor::setThemeUnlocked(int32_t id) {
    PlayerPrefsX::SetBool(unlockedKey(id), true);
    engine::Prefs::save();
}

bool ThemeHelperSurvivor::isThemeUnlocked(int32_t id) { return PlayerPrefsX::GetBool(unlockedKey(id), false); }
