/*
 * Keeps the current language code beside the localisation engine's own choice, so that comparisons
 * and name lookups need no engine call. init copies the engine's code, and setCurrentLanguage
 * updates the copy only after the engine has accepted the switch.
 */
#include "Helper/LanguageHelper.h"

#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

const std::vector<LanguageInfo>& LanguageHelper::listLanguage() {
    static const std::vector<LanguageInfo> languages{
        {"en", "English"},  {"fr", "Fran\u00e7ais"}, {"de", "Deutsch"},
        {"es", "Espa\u00f1ol"}, {"pt", "Portugu\u00eas"}, {"it", "Italiano"},
        {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"}, {"tr", "T\u00fcrk\u00e7e"}, {"pl", "Polski"},
    };
    return languages;
}

void LanguageHelper::init() {
    whenRestarted<LanguageHelper>(&reset);
    currentLangCode_ = engine::Localization::currentLanguage();
}

bool LanguageHelper::isCurrentLanguage(const std::string& code) { return code == currentLangCode_; }

std::string LanguageHelper::getCurrentLanguageName() {
    for (const LanguageInfo& info : listLanguage())
        if (info.code == currentLangCode_) return info.localizedName;
    // Relies on English staying the first entry of the list.
    return listLanguage().front().localizedName;
}

void LanguageHelper::setCurrentLanguage(const std::string& code) {
    bool offered = false;
    for (const LanguageInfo& info : listLanguage()) offered = offered || info.code == code;
    // The list is checked first, so a code that is not offered never reaches the engine.
    if (!offered || !engine::Localization::setCurrentLanguage(code)) {
        engine::Log::error("language not offered: " + code);
        return;
    }
    // reset writes "en", so the new code is assigned after this call.
    whenRestarted<LanguageHelper>(&reset);
    currentLangCode_ = code;
}
