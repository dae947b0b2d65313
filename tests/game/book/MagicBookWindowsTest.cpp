// The magic book windows: level-up prices and the upgrade (paid in one save), the stat and
// enhancement rows, the linked upgrade, research for scrolls and the free scroll.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "Game/Home/ItemMagicBook.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Popup/DialogConfirmUpgradeMagicBook.h"
#include "Popup/EntryFrame.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "Popup/PopupResearchMagicBook.h"
#include "Popup/PopupSkillUpgradeSingle.h"
#include "Popup/PopupStatDetail.h"
#include "Game/Home/Windows/PopupUpgradedMagicBook.h"
#include "engine/core/Prefs.h"
#include "engine/i18n/Localization.h"

namespace {

using namespace booktest;
constexpr HeroSkillId kMissile = HeroSkillId::ArcaneMissile;

class MagicBookWindowsTest : public BookTest {
protected:
    // Opens the book of the skill at this place in the test database: 0 is ArcaneMissile, 1 is
    // FlameSphere. The wait gives the window time to open.
    PopupMagicBook* openBook(size_t skillIndex) {
        global->showPopupMagicBook(skill(skillIndex));
        seconds(0.5f);
        return window<PopupMagicBook>();
    }
    // Opens the confirmation from the upgrade button and answers it with its right button.
    void upgradeThroughTheDialog(PopupMagicBook* book) {
        // The steps go through the same buttons a player uses. A failed ASSERT ends only this
        // helper, and the calling test then fails again on the values it expected to change.
        ASSERT_TRUE(tap(book, "ButtonUpgrade"));
        seconds(0.5f);
        DialogConfirmUpgradeMagicBook* dialog = window<DialogConfirmUpgradeMagicBook>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tap(dialog, "ButtonRight"));
        seconds(0.5f);
    }
};

TEST_F(MagicBookWindowsTest, ThePriceOfEachLevelUpIsShownAndConfirmed) {
    struct Case {
        int32_t level, gold, runes;
    };
    // The cases sit at both ends of each band of five levels. Gold rises by 500 a level from 0 to
    // 4 (500 to 2500), by 1000 from 5 to 9 (3500 to 7500) and by 1500 from 10 to 14 (9000 to
    // 15000). Runes are 15 percent of the gold: 2500 gold goes with 375 runes.
    const Case cases[] = {{0, 500, 75}, {4, 2500, 375}, {5, 3500, 525}, {9, 7500, 1125}, {10, 9000, 1350}, {14, 15000, 2250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MagicBookHelper::setMagicBookLevel(kMissile, c.level);
        PopupMagicBook* book = openBook(0);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->bookLevel(), c.level);
        EXPECT_EQ(book->priceGold, c.gold);
        EXPECT_EQ(book->priceRune, c.runes);
        EXPECT_EQ(book->textPriceGold->text(), std::to_string(c.gold));
        ASSERT_TRUE(tap(book, "ButtonUpgrade"));
        seconds(0.5f);
        DialogConfirmUpgradeMagicBook* dialog = window<DialogConfirmUpgradeMagicBook>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textPriceGold->text(), std::to_string(c.gold));
        EXPECT_EQ(dialog->textPriceRune->text(), std::to_string(c.runes));
        // The confirmation is closed unanswered, so nothing is paid, and the book is closed too,
        // so that the next case opens one that reads the new level.
        dialog->Close();
        book->Close();
        seconds(0.5f);
    }
}

// The step from 4 to 5 costs 2500 gold and 375 runes, so 3000 gold leaves 500 and 400 runes leave
// 25. Level 5 is also where the second enhancement opens.
TEST_F(MagicBookWindowsTest, UpgradingFromFourToFivePaysAndUnlocksTheSecondEnhancement) {
    MagicBookHelper::setMagicBookLevel(kMissile, 4);
    MagicBookHelper::setMagicRune(kMissile, 400);
    GoldHelper::setValue(3000, true);
    PopupMagicBook* book = openBook(0);
    ASSERT_EQ(book->listItemEnhancement.size(), 3u);
    // The same row is read again after the upgrade, so the open window has to refresh its rows in
    // place. Building new ones would leave this pointer behind.
    ItemMagicBookEnhancement* second = book->listItemEnhancement[1].get();
    EXPECT_EQ(second->levelToUnlock(), 5);
    EXPECT_TRUE(second->isLocked());
    EXPECT_TRUE(second->groupUnlockedLevel->activeSelf());
    EXPECT_EQ(second->textUnlockedLevel->text(), "5");
    EXPECT_EQ(second->textEffect->color(), ItemMagicBookEnhancement::COLOR_LOCKED);
    EXPECT_EQ(second->frame->sprite().name(), std::string(EntryFrame::INACTIVE));

    upgradeThroughTheDialog(book);
    EXPECT_EQ(GoldHelper::value(), 500);
    EXPECT_EQ(MagicBookHelper::getMagicRune(kMissile), 25);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 5);
    EXPECT_EQ(book->bookLevel(), 5);
    EXPECT_FALSE(second->isLocked());
    EXPECT_FALSE(second->groupUnlockedLevel->activeSelf());
    EXPECT_EQ(second->textEffect->color(), ItemMagicBookEnhancement::COLOR_UNLOCKED);
    EXPECT_EQ(second->frame->sprite().name(), std::string(EntryFrame::ACTIVE));
    EXPECT_TRUE(book->listItemEnhancement[2]->isLocked());  // the third opens at 9
    // The open window already asks the price of the next step, from 5 to 6.
    EXPECT_EQ(book->priceGold, 3500);

    // What was paid and what was bought reached the disk together.
    restartGame();
    EXPECT_EQ(GoldHelper::value(), 500);
    EXPECT_EQ(MagicBookHelper::getMagicRune(kMissile), 25);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 5);
}

// The first level-up costs 500 gold and 75 runes. Before it, a restart must bring back 1000, 100
// and level 0; after it, 500, 25 and level 1. A mix of the two would mean that the payment and the
// level were saved apart.
TEST_F(MagicBookWindowsTest, AnUpgradeIsSavedWholeOrNotAtAll) {
    MagicBookHelper::setMagicBookLevel(kMissile, 0);
    MagicBookHelper::setMagicRune(kMissile, 100);
    GoldHelper::setValue(1000, true);
    // A crash with the confirmation open keeps everything as it was.
    PopupMagicBook* book = openBook(0);
    ASSERT_TRUE(tap(book, "ButtonUpgrade"));
    seconds(0.5f);
    restartGame();
    EXPECT_EQ(GoldHelper::value(), 1000);
    EXPECT_EQ(MagicBookHelper::getMagicRune(kMissile), 100);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 0);
    // The upgrade itself leaves nothing unsaved behind it: a crash right after it keeps all three.
    book = openBook(0);
    // The restart dropped the earlier confirmation, so the upgrade begins again from a newly
    // opened book.
    upgradeThroughTheDialog(book);
    EXPECT_FALSE(engine::Prefs::dirty());
    restartGame();
    EXPECT_EQ(GoldHelper::value(), 500);
    EXPECT_EQ(MagicBookHelper::getMagicRune(kMissile), 25);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 1);
}

// Each case is short by exactly one: 499 gold where 500 is asked, then 74 runes where 75 is asked.
// A refused upgrade must not take the part that the player could pay.
TEST_F(MagicBookWindowsTest, ShortGoldOrRunesChangeNothing) {
    struct Case {
        int32_t gold, runes;
        bool goldToast;
    };
    for (const Case c : {Case{499, 75, true}, Case{500, 74, false}}) {
        SCOPED_TRACE(c.gold);
        // Each case expects exactly one toast, so the one from the case before has to go first.
        toasts->toasts.clear();
        MagicBookHelper::setMagicBookLevel(kMissile, 0);
        MagicBookHelper::setMagicRune(kMissile, c.runes);
        GoldHelper::setValue(c.gold, true);
        PopupMagicBook* book = openBook(0);
        // The upgrade is called directly, without the confirmation window, so that its own check
        // of gold and runes is what answers.
        book->tryUpgrade();
        EXPECT_EQ(GoldHelper::value(), c.gold);
        EXPECT_EQ(MagicBookHelper::getMagicRune(kMissile), c.runes);
        EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 0);
        ASSERT_EQ(toasts->toasts.size(), 1u);
        if (c.goldToast) {
            // Leaving out the first letter matches both "Gold" and "gold". The toast for missing
            // runes is told by its life time instead.
            EXPECT_NE(toasts->toasts[0].message.find("old"), std::string::npos) << toasts->toasts[0].message;
        } else {
            EXPECT_FLOAT_EQ(toasts->toasts[0].lifeTime, 1.5f);
        }
        book->Close();
        seconds(0.5f);
    }
}

// The range grows by 0.1 a level and is shown times 100, so the gain reads "+10" and one upgrade
// takes the value from 150 to 160. The gold and runes given are more than the first level-up
// costs.
TEST_F(MagicBookWindowsTest, TheExplosionRangeReadsInPercentBeforeAndAfterAnUpgrade) {
    MagicBookHelper::setMagicRune(HeroSkillId::FlameSphere, 1000);
    GoldHelper::setValue(5000, true);
    PopupMagicBook* book = openBook(1);
    ASSERT_EQ(book->listItemStat.size(), 1u);
    ItemMagicBookStat* range = book->listItemStat[0].get();
    EXPECT_EQ(range->textCurrentValue->text(), "150");
    EXPECT_TRUE(range->textUpgradeAmount->gameObject()->activeSelf());
    EXPECT_EQ(range->textUpgradeAmount->text(), "+10");
    EXPECT_FLOAT_EQ(range->statDetail.baseValue, 150.f);
    // The row is held across the upgrade, so it must show the new value without the window being
    // opened again.
    book->tryUpgrade();
    EXPECT_EQ(range->textCurrentValue->text(), "160");
    EXPECT_EQ(range->textUpgradeAmount->text(), "+10");

    // A cooldown that falls shows no gain; the row's tap opens the parts below the row.
    PopupMagicBook* missile = openBook(0);
    // The second row is the cooldown, because the test database lists damage first and cooldown
    // after it.
    ItemMagicBookStat* cooldown = missile->listItemStat[1].get();
    EXPECT_FALSE(cooldown->textUpgradeAmount->gameObject()->activeSelf());
    // The row's height is the reference for the detail window, which must point 0.2 world units
    // below it.
    const float rowY = cooldown->transform()->position().y;
    cooldown->onClick();
    seconds(0.5f);
    PopupStatDetail* detail = window<PopupStatDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->textBasic->text().find("2"), std::string::npos) << detail->textBasic->text();
    EXPECT_NEAR(detail->pivotPoint->position().y, rowY - 0.2f, 1e-4f);
}

// Terms are joined from the last key to the first: with A, B and C, the text of C fills the slot
// in B, and that result fills the slot in A. No keys give an empty text, and a key without a
// translation is shown as it is.
TEST_F(MagicBookWindowsTest, EnhancementTextsNestTheirTermsFromTheLast) {
    const std::string doorHp = engine::Localization::translate("talent_desc_DoorHp");
    const std::string turret = engine::Localization::translate("talent_desc_TurretDmg");
    const std::string cooldown = engine::Localization::translate("skill_enh_Cooldown");
    // Builds the expected text by the same rule. It fills the first slot only and returns a text
    // without a slot unchanged.
    auto fill = [](std::string text, const std::string& value) {
        const std::string slot = "{[VALUE]}";
        const size_t at = text.find(slot);
        if (at != std::string::npos) text.replace(at, slot.size(), value);
        return text;
    };
    struct Case {
        std::vector<std::string> keys;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{"skill_enh_Cooldown"}, cooldown},
        {{"talent_desc_DoorHp", "skill_enh_Cooldown"}, fill(doorHp, cooldown)},
        {{"talent_desc_TurretDmg", "talent_desc_DoorHp", "skill_enh_Cooldown"}, fill(turret, fill(doorHp, cooldown))},
        {{"no_such_term"}, "no_such_term"},
    };
    // Without a slot in this translation, fill would hand it back unchanged and the nested cases
    // would no longer test any nesting.
    ASSERT_NE(doorHp.find("{[VALUE]}"), std::string::npos);
    for (const Case& c : cases) EXPECT_EQ(ItemMagicBookEnhancement::buildText(c.keys), c.expected);
}

// The first enhancement row of the test database links to upgrade 102, which its skill does have.
// The test follows that link, then moves the bubble, then tries the rows whose links lead nowhere.
TEST_F(MagicBookWindowsTest, ALinkOpensTheLinkedUpgradeBesideTheTap) {
    PopupMagicBook* book = openBook(0);
    ItemMagicBookEnhancement* linked = book->listItemEnhancement[0].get();
    // Left of the window's middle by more than a unit: the bubble opens to the right of the tap.
    linked->onClickLink({-2.f, 1.f, 0});
    seconds(0.5f);
    PopupSkillUpgradeSingle* single = window<PopupSkillUpgradeSingle>();
    ASSERT_NE(single, nullptr);
    // The side is chosen by how far the tap lies from the window's middle. The numbers below hold
    // only with that middle at 0.
    ASSERT_NEAR(single->transform()->position().x, 0.f, 1e-4f);
    ASSERT_NE(single->upgradeAsset, nullptr);
    EXPECT_EQ(single->upgradeAsset->id, 102);
    // The tap at -2 is more than one unit left of the middle, so the bubble's point lies 0.95 to
    // its right, at -1.05.
    EXPECT_NEAR(single->pivotPoint->position().x, -2.f + 0.95f, 1e-4f);
    EXPECT_NEAR(single->pivotPoint->position().y, 1.f, 1e-4f);
    // Otherwise to the left.
    for (const float x : {-1.f, 0.5f}) {
        single->setData(single->upgradeAsset, {x, 1.f, 0});
        EXPECT_NEAR(single->pivotPoint->position().x, x - 0.95f, 1e-4f) << x;
    }
    // This window has to be gone first, or the last check would find it and could not show that
    // the next two taps opened nothing.
    single->Close();
    seconds(0.5f);
    // No link, and a link to an upgrade the skill lacks, open nothing.
    book->listItemEnhancement[1]->onClickLink({0, 0, 0});
    book->listItemEnhancement[2]->onClickLink({0, 0, 0});
    seconds(0.5f);
    EXPECT_EQ(window<PopupSkillUpgradeSingle>(), nullptr);
}

TEST_F(MagicBookWindowsTest, TheLobbyItemOpensTheBookAndRefreshesWhenItCloses) {
    // The item is made from a template found by its path, so the templates are registered before
    // it is asked for.
    ShopTemplates::registerAll();
    engine::GameObject* go = engine::Resources::instantiate(std::string(ShopTemplates::PATH_MAGIC_BOOK), local->gameObject());
    auto* item = go->getComponent<ItemMagicBook>();
    item->setData(skill(0));
    item->onClick();
    seconds(0.5f);
    PopupMagicBook* book = window<PopupMagicBook>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->skillAsset(), skill(0));
    // The level is changed behind the open book. The item can show level 3 at the end only if it
    // reads the level again when the book closes.
    MagicBookHelper::setMagicBookLevel(kMissile, 3);
    book->Close();
    seconds(0.5f);
    EXPECT_EQ(item->textLevel->text(), MagicBookHelper::getTextLevel(kMissile, 3));
}

// ---- Research ----

class ResearchTest : public MagicBookWindowsTest {
protected:
    PopupResearchMagicBook* openResearch() {
        global->showPopupResearchMagicBook();
        seconds(0.5f);
        return window<PopupResearchMagicBook>();
    }
    // Keeps the order of the window's list, so a comparison with it checks the order of the offers
    // as well as which skills they are.
    static std::vector<HeroSkillId> offered(const PopupResearchMagicBook* popup) {
        std::vector<HeroSkillId> out;
        for (const auto& item : popup->listItem) out.push_back(item->skillAsset()->skillId);
        return out;
    }
};

// Only unlocked skills count towards the lowest level; otherwise IceBolt at level 0 would be the
// sole candidate. Among the rest the lowest level is 1, so FlameSphere and LightningChain are
// offered, ArcaneMissile at 2 is left out, and the price is 2 scrolls.
TEST_F(ResearchTest, TheLowestUnlockedLevelIsOfferedForItsPrice) {
    StageHelper::setReached(GameMode::Day, 4);  // day 5: IceBolt (day 9) stays locked at level 0
    MagicBookHelper::setMagicBookLevel(kMissile, 2);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::FlameSphere, 1);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::LightningChain, 1);
    PopupResearchMagicBook* popup = openResearch();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(offered(popup), (std::vector<HeroSkillId>{HeroSkillId::FlameSphere, HeroSkillId::LightningChain}));
    EXPECT_EQ(popup->researchLevel, 1);
    EXPECT_EQ(popup->priceScroll, 2);
    popup->Close();
    seconds(0.5f);

    // Every skill at 35 or above: nothing is offered, the price is 1, and a tap does nothing.
    for (const auto& s : database->listSkill) MagicBookHelper::setMagicBookLevel(s->skillId, 35);
    // Five scrolls are more than the price of 1, so it is the empty offer, not a lack of scrolls,
    // that stops the tap.
    MagicBookHelper::setValue(5, true);
    popup = openResearch();
    EXPECT_TRUE(popup->listItem.empty());
    EXPECT_EQ(popup->priceScroll, 1);
    popup->onClickButtonResearch();
    EXPECT_EQ(MagicBookHelper::value(), 5);
}

TEST_F(ResearchTest, ResearchPaysScrollsAndRaisesOneCandidateInOneSave) {
    MagicBookHelper::setMagicBookLevel(kMissile, 2);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::FlameSphere, 1);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::LightningChain, 1);
    MagicBookHelper::setValue(1, true);
    PopupResearchMagicBook* popup = openResearch();
    popup->onClickButtonResearch();  // 1 scroll of 2: the toast, nothing else
    EXPECT_EQ(MagicBookHelper::value(), 1);
    EXPECT_EQ(toasts->toasts.size(), 1u);
    // Both candidates began at level 1, so a sum of 2 means that neither was raised.
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(HeroSkillId::FlameSphere) + MagicBookHelper::getMagicBookLevel(HeroSkillId::LightningChain), 2);

    // Three scrolls cover the price of 2 and leave 1, which is the amount looked for after the
    // restart.
    MagicBookHelper::setValue(3, true);
    // The counter is made just before the tap, so that it counts only the event of this one
    // research.
    p2::EventCounter<OnMagicBookLevelUpdated> posted;
    ASSERT_TRUE(tap(popup, "ButtonResearch"));
    // These two checks come before any frame runs: the event is sent and the change is saved
    // within the tap itself, not later when the windows change over.
    EXPECT_EQ(posted.count, 1);
    EXPECT_FALSE(engine::Prefs::dirty());
    seconds(0.5f);
    EXPECT_EQ(window<PopupResearchMagicBook>(), nullptr);
    PopupUpgradedMagicBook* shown = window<PopupUpgradedMagicBook>();
    ASSERT_NE(shown, nullptr);
    // Either candidate may be raised, so the test takes the answer from the window and follows
    // that skill. The id is copied out because the window does not outlast the restart below.
    const HeroSkillId raised = shown->skillAsset->skillId;
    EXPECT_TRUE(raised == HeroSkillId::FlameSphere || raised == HeroSkillId::LightningChain);
    EXPECT_EQ(shown->textLevelUp->text(), "Level 1 > 2");
    restartGame();
    EXPECT_EQ(MagicBookHelper::value(), 1);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(raised), 2);
    EXPECT_EQ(MagicBookHelper::getMagicBookLevel(kMissile), 2);
}

TEST_F(ResearchTest, TheLevelUpWindowShowsTheEnhancementItUnlocked) {
    struct Case {
        int32_t level;
        size_t rows;
    };
    // Enhancements open at levels 1, 5 and 9, and the window shows only one opened by exactly the
    // level reached. Level 5 shows the second, level 1 the first, and level 6 shows none, although
    // two are open by then.
    for (const Case c : {Case{5, 1}, Case{6, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.level);
        MagicBookHelper::setMagicBookLevel(kMissile, c.level);
        global->showPopupUpgradedMagicBook(skill(0));
        seconds(0.5f);
        PopupUpgradedMagicBook* shown = window<PopupUpgradedMagicBook>();
        ASSERT_NE(shown, nullptr);
        const auto rows = shown->layoutUnlocked->gameObject()->getComponentsInChildren<ItemMagicBookEnhancement>();
        // An object marked for destruction can still be found among the children for a while, so
        // only the rows that stay are counted.
        std::vector<ItemMagicBookEnhancement*> live;
        for (auto* r : rows)
            if (!r->gameObject()->isDestroying()) live.push_back(r);
        ASSERT_EQ(live.size(), c.rows);
        if (c.rows) {
            EXPECT_FALSE(live[0]->isLocked());
        }
        shown->Close();
        seconds(0.5f);
    }
}

// The free scroll can be taken once a day. After it the button hides in the window that is still
// open, and it is back when the window is opened a day later.
TEST_F(ResearchTest, TheFreeScrollByAdHidesItsButtonUntilTheNextDay) {
    PopupResearchMagicBook* popup = openResearch();
    ASSERT_TRUE(popup->buttonGetFree->activeSelf());
    FreeAdTicketHelper::setValue(1, true);  // the ticket stands in for the watched ad
    ASSERT_TRUE(tap(popup, "ButtonGetFree"));
    EXPECT_EQ(MagicBookHelper::value(), 1);
    EXPECT_NE(rewardWindow(), nullptr);
    EXPECT_FALSE(popup->buttonGetFree->activeSelf());
    // The reward window is closed before the research window beneath it, so that the next day
    // starts with neither of them open.
    closeRewards();
    popup->Close();
    seconds(0.5f);
    p2::laterDays(1);
    popup = openResearch();
    EXPECT_TRUE(popup->buttonGetFree->activeSelf());
}

}  // namespace
