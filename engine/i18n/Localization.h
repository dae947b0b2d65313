#pragma once
// Player-facing texts by term key, per language.
//
//   assets/i18n/languages.json   the offered language codes, in order: ["en", "fr", ...]
//   assets/i18n/<code>.json      one language's terms: { "term_key": "text", ... }
//
// A term missing from the current language falls back to English, then to the key itself. Named
// values are written {[NAME]} in a text; fill() puts each value in its place, and a value that is
// itself a term key is translated first.
//
// The current language is remembered in the stored preferences. On the very first run it is the
// one that $LANG names when it is offered ("fr_FR.UTF-8" picks "fr"), else English, and that pick is
// remembered (and saved) like a choice, so later runs keep it whatever $LANG says until the player
// switches. Switching the language re-texts every enabled Localize component at once (the others
// when they are enabled).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Localization {
public:
    // Values by name, in the order given.
    using Params = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kEnglish = "en";
    // Where the chosen language is remembered.
    static constexpr const char* kPrefsKey = "engine.language";

    static const std::vector<std::string>& languages();
    static bool isOffered(std::string_view code);
    static const std::string& currentLanguage();
    // Switches, remembers (saving the preferences) and re-texts; false, changing nothing, for a
    // language that is not offered. Setting the current language again still re-texts.
    static bool setCurrentLanguage(const std::string& code);

    // The current language's text, else English; none when neither has the term.
    static std::optional<std::string> tryTranslate(std::string_view term);
    // As tryTranslate, falling back to the key itself.
    static std::string translate(std::string_view term);
    static std::string translate(std::string_view term, const Params& values);
    // Puts named values into {[NAME]} places; places without a value stay as they are. Values are
    // not searched for places again.
    static std::string fill(std::string_view text, const Params& values, bool translateValues = true);

    // The offered language that a $LANG-style value names ("pt_BR.UTF-8", "de"); none otherwise.
    static std::optional<std::string> languageFromLocale(std::string_view locale);

    // After every switch.
    static Signal<>& languageChanged();

    // Forgets what was read, so the files and the remembered choice are read again (every
    // shutdown, and tests that write term files).
    static void reload();
};

}  // namespace engine
