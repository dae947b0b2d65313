#pragma once
// The chosen ground theme of the Brakkan mode, a stored id, and the unlocked flags of themes.
#include <cstdint>

#include "Records/SvvRecords.h"
#include "Records/ThemeAsset.h"

class ThemeHelperSurvivor {
public:
    static void init();
    static int32_t currentThemeId() { return currentThemeId_; }
    static void setCurrentThemeId(int32_t id);
    // First theme with that id; none when absent.
    static const ThemeAsset* getThemeAsset(int32_t id);
    // The theme of the id, or the first theme of the list when no theme has it (a stored id may
    // name a theme a later build removed).
    static const ThemeAsset* getThemeAssetOrFirst(int32_t id);
    static int32_t getThemeIndex(int32_t id);
    static void setThemeUnlocked(int32_t id);
    static bool isThemeUnlocked(int32_t id);

private:
    static void reset() { currentThemeId_ = 0; }
    static inline int32_t currentThemeId_ = 0;
};
