#pragma once
// The languages the game offers, in the order the settings list shows them, and the current one.
// The choice itself is remembered by the localisation engine, so the language chosen last is the
// current one at the next start.
#include <string>
#include <vector>

#include "Helper/LanguageInfo.h"

class LanguageHelper {
public:
    static const std::vector<LanguageInfo>& listLanguage();
    static const std::string& currentLangCode() { return currentLangCode_; }

    // Reads the current language from the localisation engine.
    static void init();
    // Exact, case-sensitive comparison with the current code.
    static bool isCurrentLanguage(const std::string& code);
    // The name of the current language; English's for a code not in the list.
    static std::string getCurrentLanguageName();
    // Switches every localised text on screen and remembers the choice; a code the game does not
    // offer is refused (logged) and nothing changes. The current code is switched again all the same.
    static void setCurrentLanguage(const std::string& code);

private:
    static void reset() { currentLangCode_ = "en"; }
    static inline std::string currentLangCode_ = "en";
};
