/*
 * Checks how text is looked up, filled with values and switched between languages. Placeholders
 * are tested on terms without a translation, where the key itself becomes the text. The list of
 * offered languages is compared with the term files and flag sprites, and a full switch is
 * followed from the language helper to a live label and on through a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/LanguageHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/Localize.h"
#include "support/Headless.h"

namespace {

class LocalizationTest : public vessim::test::HeadlessTest {};

TEST_F(LocalizationTest, NumberedValuesAreNamedWithoutAOne) {
    // The first placeholder has no number, so numbering starts at 2 and a literal VALUE1 in a text
    // is never filled.
    EXPECT_EQ(LocalizationHelper::valueKey(1), "VALUE");
    EXPECT_EQ(LocalizationHelper::valueKey(2), "VALUE2");
    EXPECT_EQ(LocalizationHelper::valueKey(3), "VALUE3");

    // A term with no translation falls back to its key, and values fill their places.
    EXPECT_EQ(LocalizationHelper::getLocalizedText("Stage {[VALUE]} of {[VALUE2]}, not {[VALUE1]}", {"5", "9", "x"}),
              "Stage 5 of 9, not {[VALUE1]}");
    // With no values passed, the placeholder stays in the text as it is.
    EXPECT_EQ(LocalizationHelper::getLocalizedText("Plain {[VALUE]}"), "Plain {[VALUE]}");
    // A value that is itself a term is translated.
    engine::Localization::setCurrentLanguage("en");
    EXPECT_EQ(LocalizationHelper::getLocalizedText("{[VALUE]}!", {"LanguageName"}), "English!");
}

TEST_F(LocalizationTest, TheOfferedLanguagesMatchTheTermFilesAndHaveFlags) {
    ASSERT_EQ(LanguageHelper::listLanguage().size(), 9u);
    for (const LanguageInfo& info : LanguageHelper::listLanguage()) {
        SCOPED_TRACE(info.code);
        // A language must be present in three places: the offered terms, the display name and the
        // flag. Adding one to the list alone fails here.
        EXPECT_TRUE(engine::Localization::isOffered(info.code));
        EXPECT_FALSE(info.localizedName.empty());
        EXPECT_TRUE(ResourceLoader::getFlagSprite(info.code));
    }
}

TEST_F(LocalizationTest, ASwitchRefreshesTextsAndIsRememberedByTheNextBoot) {
    engine::GameObject::create("InitScript")->addComponent<InitScript>();
    LanguageHelper::setCurrentLanguage("en");
    std::string shown;
    auto* label = engine::GameObject::create("Label")->addComponent<engine::Localize>();
    // The label writes into a local string by reference, so the string must live as long as the
    // label can still refresh.
    label->setTarget([&shown](const std::string& text) { shown = text; });
    // Setting the term fills the label at once, without waiting for a language switch.
    label->setTerm("LanguageName");
    EXPECT_EQ(shown, "English");

    LanguageHelper::setCurrentLanguage("de");
    EXPECT_EQ(shown, "Deutsch");
    EXPECT_TRUE(LanguageHelper::isCurrentLanguage("de"));
    // Language codes are compared with case.
    EXPECT_FALSE(LanguageHelper::isCurrentLanguage("DE"));
    EXPECT_EQ(LanguageHelper::getCurrentLanguageName(), "Deutsch");

    LanguageHelper::setCurrentLanguage("xx");  // not offered: refused, nothing changes
    EXPECT_EQ(LanguageHelper::currentLangCode(), "de");
    EXPECT_EQ(shown, "Deutsch");

    h.restart();  // the switch saved the choice itself
    engine::GameObject::create("InitScript")->addComponent<InitScript>();
    // No language was chosen since the restart, so "de" can only come from the saved choice.
    EXPECT_EQ(LanguageHelper::currentLangCode(), "de");
    EXPECT_EQ(LocalizationHelper::getLocalizedText("Language"), "Sprache");
}

}  // namespace
