// The settings and language windows, the rating and report windows, and the two banners.
#include <gtest/gtest.h>

#include "Helper/GameSetting.h"
#include "Helper/LanguageHelper.h"
#include "Helper/RatingHelper.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/Toast.h"
#include "PopupsTestSupport.h"
#include "Popup/PopupBanners.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReport.h"
#include "Popup/PopupSelectLanguage.h"
#include "Popup/PopupSetting.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Platform.h"

namespace {

using namespace popuptest;

// Checks the settings, language, rating and report windows and the two banners by opening each
// one, tapping its controls and comparing the widgets with the stored settings or the platform's
// records. Simulated time has to be advanced for closing windows and moving banners to reach the
// state under test. Where a choice must persist, the game is restarted and the value read again,
// and window pointers from before the restart are not used afterwards.
class SettingsTest : public PopupsTest {
protected:
    PopupSetting* open() {
        global->showPopupSetting();
        frames(1);
        return window<PopupSetting>();
    }
};

TEST_F(SettingsTest, EachSwitchShowsItsSettingAndATapFlipsAndStoresIt) {
    GameSetting::setMusicVolume(0.4f);  // any volume above 0 is on
    GameSetting::setSoundFxVolume(0);
    GameSetting::setVibration(true);
    PopupSetting* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->nodeMusic->isPositive());
    EXPECT_FALSE(w->nodeSound->isPositive());
    EXPECT_TRUE(w->nodeVibration->isPositive());
    EXPECT_EQ(w->textVersion->text(), "Version " + PopupSetting::applicationVersion());

    // Each step holds the state expected after its tap, and the steps build on one another. Music
    // goes from 0.4 to 0 and then to 1: switching it on again gives full volume, not the earlier
    // one.
    struct Step {
        const char* row;
        float music, sound;
        bool vibration;
    };
    const Step steps[] = {{"RowMusic", 0, 0, true}, {"RowMusic", 1, 0, true}, {"RowSound", 1, 1, true},
                          {"RowVibration", 1, 1, false}, {"RowVibration", 1, 1, true}};
    for (const Step& s : steps) {
        ASSERT_TRUE(tap(w, std::string(s.row) + "/Button")) << s.row;
        EXPECT_EQ(GameSetting::music(), s.music) << s.row;
        EXPECT_EQ(GameSetting::soundFx(), s.sound) << s.row;
        EXPECT_EQ(GameSetting::isVibrationEnabled(), s.vibration) << s.row;
        EXPECT_EQ(w->nodeMusic->isPositive(), s.music > 0);
        EXPECT_EQ(w->nodeSound->isPositive(), s.sound > 0);
        EXPECT_EQ(w->nodeVibration->isPositive(), s.vibration);
    }
    // The restart boots the game anew, so what is read next has to come from storage.
    restartGame();
    EXPECT_EQ(GameSetting::music(), 1.f) << "stored at each tap";
    EXPECT_TRUE(GameSetting::isVibrationEnabled());
}

TEST_F(SettingsTest, ALanguageTapSwitchesEveryOpenTextAtOnceAndTheChoiceSurvivesARestart) {
    PopupSetting* w = open();
    ASSERT_EQ(textAt(w, "RowLanguage/Label"), "Language");
    EXPECT_EQ(w->textCurrentLang->text(), "English");
    ASSERT_TRUE(tap(w, "RowLanguage/ButtonLanguage"));
    frames(1);
    auto* languages = window<PopupSelectLanguage>();
    ASSERT_NE(languages, nullptr);
    const auto items = languages->layout->gameObject()->getComponentsInChildren<ILvLanguage>();
    ASSERT_EQ(items.size(), LanguageHelper::listLanguage().size());
    // The test counts on English being the first language in the list; currentItem is shared by
    // all rows and marks the active one.
    ASSERT_EQ(ILvLanguage::currentItem.get(), items[0]);
    EXPECT_TRUE(items[0]->markerActive->activeSelf());

    items[0]->onClick();  // the current language: nothing
    EXPECT_EQ(engine::Localization::currentLanguage(), "en");
    EXPECT_TRUE(items[0]->markerActive->activeSelf());

    ILvLanguage* french = nullptr;
    for (ILvLanguage* item : items)
        if (item->languageInfo.code == "fr") french = item;
    ASSERT_NE(french, nullptr);
    // An empty path makes tap() use the row itself as the button.
    ASSERT_TRUE(tap(french, ""));
    EXPECT_EQ(engine::Localization::currentLanguage(), "fr");
    EXPECT_EQ(LanguageHelper::currentLangCode(), "fr");
    EXPECT_FALSE(items[0]->markerActive->activeSelf());
    EXPECT_TRUE(french->markerActive->activeSelf());
    EXPECT_EQ(textAt(w, "RowLanguage/Label"), "Langue") << "the open settings window follows at once";
    EXPECT_EQ(w->textCurrentLang->text(), "English") << "its name follows when the list closes";

    // The settings window refreshes the language name and flag only on this close, so the checks
    // wait half a second for it.
    languages->Close();
    seconds(0.5f);
    EXPECT_EQ(w->textCurrentLang->text(), "Fran\u00e7ais");
    EXPECT_EQ(w->flagCurrentLang->sprite().name(), "Icons/Flag/fr");

    restartGame();
    EXPECT_EQ(LanguageHelper::currentLangCode(), "fr");
    w = open();
    EXPECT_EQ(textAt(w, "RowLanguage/Label"), "Langue");
}

TEST_F(SettingsTest, OnlyOfferedLanguagesNameAFlag) {
    // A code must match an offered language exactly, case included. Unknown, empty, upper-case and
    // path-like codes all fall back to the English flag, so such input never ends up in a sprite
    // path.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "Icons/Flag/fr"}, {"pl", "Icons/Flag/pl"}, {"xx", "Icons/Flag/en"}, {"../ui/popups", "Icons/Flag/en"},
        {"", "Icons/Flag/en"},   {"FR", "Icons/Flag/en"},
    };
    for (const auto& [code, flag] : cases) EXPECT_EQ(PopupSetting::flagSpriteOf(code), flag) << code;
}

// ---- Rating and report ----

class RatingTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // The platform's opened pages and review requests are counted in the tests below, so they
        // must start from zero each time.
        engine::Platform::reset();
    }
    PopupRating* open() {
        Popup* w = global->showPopupRating();
        frames(2);
        // The cast is unchecked and relies on showPopupRating() returning a PopupRating; a null
        // result stays null.
        return static_cast<PopupRating*>(w);
    }
    // One character per star from left to right, so "***.." means that three are lit.
    static std::string lit(const PopupRating* w) {
        std::string out;
        for (const auto& s : w->stars) out += s->positive->activeSelf() ? "*" : ".";
        return out;
    }
    std::string toastText() const { return global->toast->textMessage->text(); }
};

TEST_F(RatingTest, StarsLightUpToTheTappedOneAndFewStarsOnlyThank) {
    PopupRating* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(lit(w), ".....");
    // The fixture's clock stands at 10 March, and merely opening the window records that day.
    EXPECT_EQ(RatingHelper::lastDayRequestRating(), 10);
    // Submitting with no star chosen only shows a hint: the window stays and no rating is stored.
    ASSERT_TRUE(tap(w, "ButtonSubmit"));
    frames(1);
    EXPECT_NE(toastText().find("choose"), std::string::npos) << toastText();
    EXPECT_FALSE(w->gameObject()->isDestroying());
    EXPECT_FALSE(RatingHelper::alreadyRated());

    ASSERT_TRUE(tap(w, "Star3"));
    EXPECT_EQ(lit(w), "***..");
    // Tapping a lower star takes back the higher ones.
    ASSERT_TRUE(tap(w, "Star1"));
    EXPECT_EQ(lit(w), "*....");
    w->onTriggerStar(9);  // clamped to the last star
    EXPECT_EQ(lit(w), "*****");
    ASSERT_TRUE(tap(w, "Star3"));
    EXPECT_EQ(w->selectedStars, 3);

    ASSERT_TRUE(tap(w, "ButtonSubmit"));
    seconds(1.f);
    EXPECT_TRUE(RatingHelper::alreadyRated());
    EXPECT_NE(toastText().find("Thank"), std::string::npos);
    EXPECT_EQ(window<PopupRating>(), nullptr);
    EXPECT_TRUE(engine::Platform::openedUrls().empty()) << "no store for three stars";
}

TEST_F(RatingTest, FiveStarsAskTheStoreAndOpenItsPageOnceWhenTheReviewIsUnavailable) {
    PopupRating* w = open();
    // The count is taken after the window has opened, so it already includes the request made at
    // start-up and serves as the baseline for the one made on submit.
    const int32_t requestsAtStart = engine::Platform::storeReviewRequests();
    EXPECT_EQ(requestsAtStart, 1) << "the prompt is prepared when the window starts";
    frames(2);
    EXPECT_FALSE(w->reviewInfo) << "the desktop has no review";
    EXPECT_TRUE(engine::Platform::openedUrls().empty()) << "an unforced preparation opens nothing";

    ASSERT_TRUE(tap(w, "Star5"));
    ASSERT_TRUE(tap(w, "ButtonSubmit"));
    seconds(1.f);
    EXPECT_TRUE(RatingHelper::alreadyRated());
    // Submitting makes a second request, and since no review is available here, this forced one
    // falls back to the store page.
    EXPECT_EQ(engine::Platform::storeReviewRequests(), requestsAtStart + 1) << "prepared again, forced";
    ASSERT_EQ(engine::Platform::openedUrls().size(), 1u) << "the store page, once";
    EXPECT_EQ(engine::Platform::openedUrls()[0], PopupRating::storePageUrl());
    EXPECT_EQ(window<PopupRating>(), nullptr);
}

TEST_F(RatingTest, TheReportFormOpensEmptyAndSubmittingThanksAndReturnsToTheCategories) {
    global->showPopupReport();
    frames(1);
    auto* report = window<PopupReport>();
    ASSERT_NE(report, nullptr);
    // The positive state of this node stands for the list of categories and the negative one for
    // the detail form.
    EXPECT_TRUE(report->nodeButton_Detail->isPositive());
    ASSERT_TRUE(tap(report, "Categories/Button2"));
    EXPECT_FALSE(report->nodeButton_Detail->isPositive());
    EXPECT_EQ(report->textDetailTitle->text(), "The game crashed");
    report->inputTextReport->setText("my secret words");
    EXPECT_FALSE(shown(report, "Categories")) << "the categories give way to the form";
    // Choosing another category while the form is open must drop what was typed and change the
    // title.
    report->onClickButtonSuggest();
    EXPECT_EQ(report->inputTextReport->text(), "") << "a fresh form";
    EXPECT_EQ(report->textDetailTitle->text(), "Suggestion");

    report->inputTextReport->setText("my secret words");
    ASSERT_TRUE(tap(report, "Detail/ButtonSubmit"));
    frames(1);
    auto* dialog = window<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textTitle->text(), "Thank you");
    EXPECT_FALSE(report->nodeButton_Detail->isPositive()) << "the form stays until the dialog closes";
    // Closing the dialog is what brings the categories back, half a second later at most.
    dialog->onClickButtonLeft();
    seconds(0.5f);
    EXPECT_TRUE(report->nodeButton_Detail->isPositive());
    // The text a player types into the report must not turn up in the log.
    EXPECT_FALSE(h.logged("my secret words"));
}

// ---- Banners ----

TEST_F(PopupsTest, TheStatusBannerCrossesTheScreenAndClosesItselfAndNeitherBannerTakesTheBackKey) {
    PopupPuzzleTargetStatus* banner = PopupPuzzleTargetStatus::show("Three stars!");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->textStatus->text(), "Three stars!");
    EXPECT_FALSE(banner->onBackPress());
    // The y is measured from the middle of the screen, so the banner starts high above it and ends
    // below zero.
    const float start = banner->container->localPosition().y;
    EXPECT_GT(start, 960.f) << "above the screen";
    seconds(1.55f);
    EXPECT_NEAR(banner->container->localPosition().y, 0.f, 5.f) << "in the middle";
    // This makes 2.4 s in all, just before the banner closes itself; the half second further down
    // takes it past 2.5 s.
    seconds(0.85f);
    EXPECT_FALSE(banner->gameObject()->isDestroying());
    EXPECT_LT(banner->container->localPosition().y, -500.f) << "leaving through the bottom";
    seconds(0.5f);
    EXPECT_EQ(window<PopupPuzzleTargetStatus>(), nullptr) << "closed 2.5 s after its text";

    PopupGameOver* over = PopupGameOver::show();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->onBackPress());
    // Both taps must be accepted, so the buttons are active and interactable even though nothing
    // follows from them.
    ASSERT_TRUE(tap(over, "ButtonHome"));
    ASSERT_TRUE(tap(over, "ButtonRestart"));
    frames(2);
    EXPECT_FALSE(over->gameObject()->isDestroying()) << "its buttons do nothing";
}

}  // namespace
