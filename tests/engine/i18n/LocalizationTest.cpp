/*
 * Checks how the language is picked, switched and remembered, and how terms become text on labels.
 * The fixture writes small term files into a folder of its own, points Resources at it and reloads
 * Localization, whose state is static and therefore shared by the code under test and the labels.
 * A test that rewrites a file, the remembered choice or the asset root has to reload before it
 * looks at the result. Restarts go through h and stand for a new run of the game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/i18n/Localize.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets $LANG for one test and puts the old value back.
class ScopedLang {
public:
    // A null value unsets the variable, while "" sets it to an empty text. The old value is copied
    // into a string because the pointer from getenv may not survive the setenv that follows.
    explicit ScopedLang(const char* value) {
        if (const char* old = std::getenv("LANG")) old_ = old;
        if (value) ::setenv("LANG", value, 1);
        else ::unsetenv("LANG");
    }
    ~ScopedLang() {
        if (old_) ::setenv("LANG", old_->c_str(), 1);
        else ::unsetenv("LANG");
    }

private:
    // Empty when the variable was not set at all, so that the destructor unsets it again and does
    // not leave an empty value behind.
    std::optional<std::string> old_;
};

class LocalizationTest : public vessim::test::HeadlessTest {
protected:
    // As a member it is in place before SetUp runs, so the starting language does not depend on
    // the machine's own setting.
    ScopedLang lang{"en_GB.UTF-8"};
    // A sibling of the data folder: data folder /tmp/x gives /tmp/x-assets. The name is read from
    // h, which the base class has already built at this point.
    fs::path assets = h.dataDir().parent_path() / (h.dataDir().filename().string() + "-assets");

    void SetUp() override {
        write("i18n/languages.json", R"(["en", "fr", "pt-BR"])");
        // The later tests rest on the gaps between these files: OnlyEnglish is in en.json alone,
        // and pt-BR.json has nothing but Title. Adding a term to a file can take away the fallback
        // a test looks for.
        write("i18n/en.json", R"({"Title": "Settings", "Stage": "Stage {[VALUE]}",
            "Reward": "{[VALUE]} x {[VALUE2]}", "Gold": "gold", "OnlyEnglish": "Only in English",
            "Unlock": "Clear {[STAGE]} to unlock {[PAGE]}", "Shop": "the shop"})");
        write("i18n/fr.json", R"({"Title": "Réglages", "Stage": "Niveau {[VALUE]}", "Gold": "or",
            "Unlock": "Finissez {[STAGE]} pour ouvrir {[PAGE]}", "Shop": "la boutique"})");
        write("i18n/pt-BR.json", R"({"Title": "Configurações"})");
        const fs::path root = assets;
        // The hook holds its own copy of the path, and the direct call below serves the run
        // already in progress. Both come before the reload, which has to find the fixture's files.
        h.onBoot = [root] { Resources::setAssetRoot(root); };
        Resources::setAssetRoot(root);
        Localization::reload();
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code, remove_all reports a failure there and does not throw, so a folder
        // that can't be removed does not fail the test.
        fs::remove_all(assets, ec);
    }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((assets / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // reload reads it. Opening truncates, which lets a test replace a file written in SetUp.
        std::ofstream(assets / rel) << text;
    }
    // The Text is added before Localize, so there is one to write to when the term is set. The
    // game object owns the returned component.
    Text* label(const char* name, const char* term) {
        GameObject* go = GameObject::create(name);
        auto* text = go->addComponent<Text>();
        go->addComponent<Localize>()->setTerm(term);
        return text;
    }
};

}  // namespace

TEST_F(LocalizationTest, SwitchingLanguageRetextsEveryLocalizedTextAndIsRemembered) {
    EXPECT_EQ(Localization::currentLanguage(), "en");
    Text* title = label("Title", "Title");
    Text* stage = label("StageLabel", "Stage");
    stage->getComponent<Localize>()->setParam("VALUE", "5");
    Text* hidden = label("Hidden", "Title");
    // Switched off after it has shown the English text, which is why it still reads "Settings"
    // after the change to French.
    hidden->gameObject()->setActive(false);
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(stage->text(), "Stage 5");

    int switches = 0;
    Localization::languageChanged().add([&] { ++switches; });
    ASSERT_TRUE(Localization::setCurrentLanguage("fr"));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(title->text(), "Réglages");
    EXPECT_EQ(stage->text(), "Niveau 5");
    EXPECT_EQ(hidden->text(), "Settings");  // inactive: re-texted when it shows again
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(hidden->text(), "Réglages");

    // Setting the current language again still re-texts.
    title->setText("scribbled");
    ASSERT_TRUE(Localization::setCurrentLanguage("fr"));
    EXPECT_EQ(title->text(), "Réglages");

    // A language that is not offered changes nothing.
    EXPECT_FALSE(Localization::setCurrentLanguage("de"));
    EXPECT_EQ(Localization::currentLanguage(), "fr");
    EXPECT_TRUE(h.logged("language 'de' is not offered"));

    // The next run starts in the chosen language even without a save of its own (a crash).
    h.restart();
    EXPECT_EQ(Localization::currentLanguage(), "fr");
    // A new label is built because those made before the restart belong to the earlier run.
    EXPECT_EQ(label("Again", "Title")->text(), "Réglages");
}

TEST_F(LocalizationTest, MissingTermFallsBackToEnglishThenToTheKey) {
    ASSERT_TRUE(Localization::setCurrentLanguage("pt-BR"));
    EXPECT_EQ(Localization::translate("Title"), "Configurações");
    EXPECT_EQ(Localization::translate("OnlyEnglish"), "Only in English");
    EXPECT_EQ(Localization::translate("Nowhere/Term"), "Nowhere/Term");
    // translate hands back the key for an unknown term, so its result alone can't tell a miss from
    // a text equal to its key; tryTranslate can.
    EXPECT_EQ(Localization::tryTranslate("Nowhere/Term"), std::nullopt);
    EXPECT_TRUE(h.logged("no translation for term 'Nowhere/Term'"));
    EXPECT_EQ(label("Missing", "Nowhere/Term")->text(), "Nowhere/Term");
}

TEST_F(LocalizationTest, NamedValuesFillTheirPlacesAndATermValueIsTranslated) {
    ASSERT_TRUE(Localization::setCurrentLanguage("fr"));
    struct Case {
        const char* text;
        Localization::Params values;
        const char* want;
    } cases[] = {
        {"Stage {[VALUE]}", {}, "Stage {[VALUE]}"},
        {"{[VALUE]} x {[VALUE2]}", {{"VALUE", "3"}, {"VALUE2", "10"}}, "3 x 10"},
        {"{[VALUE2]}{[VALUE]}{[VALUE2]}", {{"VALUE", "a"}, {"VALUE2", "b"}}, "bab"},
        {"{[VALUE]} {[OTHER]}", {{"VALUE", "1"}}, "1 {[OTHER]}"},       // a place without a value stays
        {"{[VALUE]}", {{"VALUE", "{[VALUE]}"}}, "{[VALUE]}"},           // values are not filled again
        {"{[VALUE]} pièces", {{"VALUE", "Gold"}}, "or pièces"},          // a value that is a term
        {"broken {[VALUE", {{"VALUE", "1"}}, "broken {[VALUE"},
        {"", {{"VALUE", "1"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::fill(c.text, c.values), c.want) << c.text;
    // False as the last argument turns off the translation of values: "Gold" stays as it is, where
    // the case above gives "or".
    EXPECT_EQ(Localization::fill("{[VALUE]}", {{"VALUE", "Gold"}}, false), "Gold");

    Text* unlock = label("Toast", "Unlock");
    auto* l = unlock->getComponent<Localize>();
    l->setParam("STAGE", "Stage");  // itself a term, with an unfilled place of its own
    l->setParam("PAGE", "Shop");
    // STAGE's value is looked up as a term and gives "Niveau {[VALUE]}". That place stays open,
    // since inserted text is not filled again and the label has no VALUE.
    EXPECT_EQ(unlock->text(), "Finissez Niveau {[VALUE]} pour ouvrir la boutique");
    ASSERT_TRUE(Localization::setCurrentLanguage("en"));
    // The label has to keep the raw values "Stage" and "Shop", not their French texts, for the
    // switch to English to translate them anew.
    EXPECT_EQ(unlock->text(), "Clear Stage {[VALUE]} to unlock the shop");
}

TEST_F(LocalizationTest, FirstRunFollowsLangWhenOfferedElseEnglish) {
    // Letter case and the parts after the language are no obstacle: "FR_ca@euro" gives "fr". A
    // region matters when the list names one: pt_BR matches "pt-BR", but pt_PT matches nothing and
    // ends at English.
    struct Case {
        const char* lang;
        const char* want;
    } cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"fr", "fr"},       {"pt_BR.UTF-8", "pt-BR"}, {"pt_PT", "en"},
        {"de_DE.UTF-8", "en"}, {"C", "en"},        {"", "en"},               {nullptr, "en"},
        {"FR_ca@euro", "fr"},  {"../../x", "en"},
    };
    for (const auto& c : cases) {
        ScopedLang env(c.lang);
        // Without this, the language remembered from the previous case would outweigh the new
        // $LANG.
        Prefs::deleteKey(Localization::kPrefsKey);  // each case a first run
        Localization::reload();
        EXPECT_EQ(Localization::currentLanguage(), c.want) << (c.lang ? c.lang : "(unset)");
    }
    // A remembered choice outweighs $LANG.
    ScopedLang env("fr_FR.UTF-8");
    Prefs::setString(Localization::kPrefsKey, "pt-BR");
    Localization::reload();
    EXPECT_EQ(Localization::currentLanguage(), "pt-BR");
    // One that is no longer offered is forgotten.
    Prefs::setString(Localization::kPrefsKey, "xx");
    Localization::reload();
    EXPECT_EQ(Localization::currentLanguage(), "fr");
    EXPECT_TRUE(h.logged("remembered language 'xx' is no longer offered"));
}

// The language picked from $LANG on the first run is kept like a choice of the player's: a later
// run under another $LANG (or none) does not switch, until the player does.
TEST_F(LocalizationTest, FirstRunPickIsKeptByLaterRunsUnderAnotherLang) {
    {
        ScopedLang env("fr_FR.UTF-8");
        // SetUp reloaded under en_GB, so "fr" here means that the pick is made when the language
        // is first asked for, not during the reload.
        EXPECT_EQ(Localization::currentLanguage(), "fr");
    }
    for (const char* later : {"pt_BR.UTF-8", "en_US.UTF-8", "C"}) {
        SCOPED_TRACE(later);
        ScopedLang env(later);
        h.restart();  // keeps only what was saved
        EXPECT_EQ(Localization::currentLanguage(), "fr");
    }
    ASSERT_TRUE(Localization::setCurrentLanguage("pt-BR"));
    ScopedLang env("fr_FR.UTF-8");
    h.restart();
    EXPECT_EQ(Localization::currentLanguage(), "pt-BR");
}

TEST_F(LocalizationTest, BadTermFilesAreReportedAndDoNotStopTheGame) {
    // The file breaks off inside the object, so all of it is lost, "Gold" included. In pt-BR.json
    // below, one value has the wrong kind and just that term is lost.
    write("i18n/fr.json", R"({"Title": 5, "Gold": "or", )");  // malformed
    write("i18n/pt-BR.json", R"({"Title": 5, "Gold": "ouro"})");
    Localization::reload();
    ASSERT_TRUE(Localization::setCurrentLanguage("fr"));
    EXPECT_EQ(Localization::translate("Title"), "Settings");
    EXPECT_TRUE(h.logged("localisation file unreadable"));
    ASSERT_TRUE(Localization::setCurrentLanguage("pt-BR"));
    EXPECT_EQ(Localization::translate("Gold"), "ouro");
    EXPECT_EQ(Localization::translate("Title"), "Settings");
    EXPECT_TRUE(h.logged("term 'Title' is not a text"));

    // Without a language list only English is offered.
    fs::remove(assets / "i18n/languages.json");
    Localization::reload();
    // The list alone decides what is offered: fr.json and pt-BR.json are still in the folder.
    EXPECT_EQ(Localization::languages(), std::vector<std::string>{"en"});
}

TEST_F(LocalizationTest, ShippedTermFilesOfferTheirLanguagesWithEveryEngineTerm) {
    Resources::setAssetRoot(Resources::defaultAssetRoot());
    Localization::reload();
    const auto langs = Localization::languages();
    ASSERT_GE(langs.size(), 2u);
    EXPECT_EQ(langs.front(), "en");
    // Each language names itself in its own words, so no file leans on the English fallback.
    std::set<std::string> names;
    for (const auto& code : langs) {
        ASSERT_TRUE(Localization::setCurrentLanguage(code));
        EXPECT_TRUE(Localization::tryTranslate("Language")) << code;
        // A file without LanguageName would fall back to the English name. That is already in the
        // set, because "en" comes first, so the insert would fail.
        EXPECT_TRUE(names.insert(Localization::translate("LanguageName")).second) << code;
    }
    EXPECT_FALSE(h.logged("unreadable"));
    EXPECT_FALSE(h.logged("no term file"));
}
