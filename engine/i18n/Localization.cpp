/*
 * Looks up player-facing texts by key in per-language tables parsed from JSON. One shared state
 * holds the offered languages, the current one and the tables read so far. The first call that
 * needs a language fills in the list and settles the current language from the preferences or
 * $LANG, while a table is read only when a lookup first needs it. Lookups try the current
 * language, then English, and placeholder values go through the same lookup. A reload empties the
 * state, so the next use starts over.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    bool started = false;
    std::vector<std::string> languages;
    std::string current;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, Table, std::less<>> tables;
    std::set<std::string, std::less<>> warnedMissing;
    Signal<> changed;
};

// The shutdown hook is registered once, on first use. It also clears the signal, which reload()
// leaves alone, so subscribers do not outlive a shutdown.
State& state() {
    static State s;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] {
            Localization::reload();
            state().changed.clear();
        });
    }
    return s;
}

std::optional<nlohmann::json> readJson(const std::string& path) {
    try {
        return Resources::loadJson(path);
    } catch (const std::exception& e) {
        Log::notice(std::string("localisation file unreadable: ") + e.what());
        return std::nullopt;
    }
}

// Keeps the file's order and drops repeats. With ["fr", "de", "fr"] the result is en, fr, de; an
// unreadable file leaves just en.
std::vector<std::string> readLanguages() {
    std::vector<std::string> out;
    const auto doc = readJson("i18n/languages.json");
    if (doc && doc->is_array()) {
        for (const auto& v : *doc) {
            if (!v.is_string() || v.get<std::string>().empty()) {
                Log::error("i18n/languages.json: every entry must be a language code");
                continue;
            }
            const std::string code = v.get<std::string>();
            if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
        }
    } else if (doc) {
        Log::error("i18n/languages.json must be a list of language codes");
    }
    // English is the fallback of every term, so it is always offered.
    if (std::find(out.begin(), out.end(), Localization::kEnglish) == out.end())
        out.insert(out.begin(), Localization::kEnglish);
    return out;
}

// A file that is refused, unreadable or malformed is cached as an empty table, so it is tried and
// logged once until reload(). The returned reference survives later insertions because std::map
// nodes do not move; tryTranslate relies on this when it holds two tables.
const Table& table(State& s, const std::string& code) {
    if (auto it = s.tables.find(code); it != s.tables.end()) return it->second;
    Table t;
    const std::string path = "i18n/" + code + ".json";
    if (!Resources::isSafePath(path)) {
        Log::error("refused language code '" + code + "'");
    } else if (auto doc = readJson(path)) {
        if (!doc->is_object()) {
            Log::error(path + " must hold an object of terms");
        } else {
            for (const auto& [key, v] : doc->items()) {
                if (v.is_string()) t.emplace(key, v.get<std::string>());
                else Log::error(path + ": term '" + key + "' is not a text; left out");
            }
        }
    } else {
        Log::warning("no term file " + path);
    }
    return s.tables.emplace(code, std::move(t)).first->second;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void start(State& s) {
    if (s.started) return;
    // Must be set before the steps below: isOffered() and languageFromLocale() come back through
    // ready(), and would recurse without end. They also need the language list to be filled first.
    s.started = true;
    s.languages = readLanguages();
    const std::string stored = Prefs::getString(Localization::kPrefsKey, "");
    if (!stored.empty() && Localization::isOffered(stored)) {
        s.current = stored;
        return;
    }
    if (!stored.empty()) Log::warning("remembered language '" + stored + "' is no longer offered");
    const char* env = std::getenv("LANG");
    s.current = Localization::languageFromLocale(env ? env : "").value_or(Localization::kEnglish);
    // Kept as if the player had chosen it, so that a later run under another $LANG does not switch.
    Prefs::setString(Localization::kPrefsKey, s.current);
    Prefs::save();
}

State& ready() {
    State& s = state();
    start(s);
    return s;
}

}  // namespace

const std::vector<std::string>& Localization::languages() { return ready().languages; }

bool Localization::isOffered(std::string_view code) {
    const auto& langs = ready().languages;
    return std::find(langs.begin(), langs.end(), code) != langs.end();
}

const std::string& Localization::currentLanguage() { return ready().current; }

bool Localization::setCurrentLanguage(const std::string& code) {
    State& s = ready();
    if (!isOffered(code)) {
        Log::error("language '" + code + "' is not offered");
        return false;
    }
    s.current = code;
    Prefs::setString(kPrefsKey, code);
    Prefs::save();
    // Emitted last, so listeners that translate already get the new language.
    s.changed.emit();
    return true;
}

std::optional<std::string> Localization::tryTranslate(std::string_view term) {
    State& s = ready();
    const Table& cur = table(s, s.current);
    if (auto it = cur.find(term); it != cur.end()) return it->second;
    if (s.current != kEnglish) {
        const Table& en = table(s, kEnglish);
        if (auto it = en.find(term); it != en.end()) return it->second;
    }
    return std::nullopt;
}

std::string Localization::translate(std::string_view term) {
    if (auto t = tryTranslate(term)) return *t;
    State& s = state();
    // insert() reports whether the term is new, so a text asked for repeatedly warns once until
    // reload().
    if (s.warnedMissing.insert(std::string(term)).second)
        Log::warning("no translation for term '" + std::string(term) + "'");
    return std::string(term);
}

std::string Localization::translate(std::string_view term, const Params& values) {
    return fill(translate(term), values);
}

// For "Hi {[NAME]}!", open is 3 and close is 9, so the name is the 4 characters from 5, and
// scanning resumes at 11. An opening mark without a closing one ends the loop and the rest is
// copied as it stands. If a name occurs twice in the values, the first wins.
std::string Localization::fill(std::string_view text, const Params& values, bool translateValues) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{[", i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const auto v = std::find_if(values.begin(), values.end(), [&](const auto& p) { return p.first == name; });
        if (v == values.end()) {
            out.append(text.substr(open, close + 2 - open));
        } else {
            const auto translated = translateValues ? tryTranslate(v->second) : std::nullopt;
            out.append(translated ? *translated : v->second);
        }
        i = close + 2;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

std::optional<std::string> Localization::languageFromLocale(std::string_view locale) {
    // "ll_CC.encoding@modifier": drop the encoding and the modifier.
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    if (locale.empty() || locale == "C" || locale == "POSIX") return std::nullopt;
    std::string full = lower(locale);
    std::replace(full.begin(), full.end(), '_', '-');
    const std::string primary = full.substr(0, full.find('-'));
    const auto& langs = languages();
    // The full form is tried against the whole list before the primary one: "pt_BR.UTF-8" looks
    // for "pt-br", then "pt", wherever they stand in the list. The code is returned as the list
    // spells it.
    for (const std::string& want : {full, primary})
        for (const auto& code : langs)
            if (lower(code) == want) return code;
    return std::nullopt;
}

// Goes through state() and not ready(), so subscribing reads no files and picks no language.
Signal<>& Localization::languageChanged() { return state().changed; }

// Subscribers stay connected and are not notified. The stored preference is untouched, so the next
// use picks the same language again if it is still offered.
void Localization::reload() {
    State& s = state();
    s.started = false;
    s.languages.clear();
    s.current.clear();
    s.tables.clear();
    s.warnedMissing.clear();
}

}  // namespace engine
