// The lobby's castle page: the day and night panels swapped by the selected mode, the magic book
// grid built one item a frame, the section buttons and the rampart items.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/ItemMagicBook.h"
#include "Game/Home/ItemRampartAsset.h"
#include "Game/Home/PageCastle.h"
#include "Helper/RampartHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/UiBuild.h"
#include "Popup/PopupResearchMagicBook.h"

namespace {

using namespace booktest;

class CastlePageTest : public BookTest {
protected:
    PageCastle* buildPage(bool active = true) {
        engine::GameObject* page = UiBuild::element("PageCastle", local->gameObject(), {1080, 1490});
        page->setActive(active);
        return static_cast<PageCastle*>(HomeLobby::buildCastlePage(page));
    }
    // The book items of a grid row (the section stays hidden while the grid builds).
    static size_t itemsIn(const engine::Ref<engine::Transform>& row) {
        size_t n = 0;
        for (engine::Transform* child : row->children())
            if (child->gameObject()->getComponent<ItemMagicBook>()) ++n;
        return n;
    }
};

TEST_F(CastlePageTest, TheSelectedModePicksThePanelAndASwitchSwapsThemAtOnce) {
    StageHelper::setSelectingGameMode(GameMode::Night);
    PageCastle* page = buildPage();
    frames(1);
    EXPECT_EQ(PageCastle::instance(), page);
    EXPECT_FALSE(page->panelDay->gameObject()->activeSelf());
    EXPECT_TRUE(page->panelNight->gameObject()->activeSelf());
    StageHelper::setSelectingGameMode(GameMode::Day);
    OnGameModeChangedEvent::trigger();
    EXPECT_TRUE(page->panelDay->gameObject()->activeSelf());
    EXPECT_FALSE(page->panelNight->gameObject()->activeSelf());
    // A hidden page does not follow; it catches up when it shows again.
    page->gameObject()->setActive(false);
    StageHelper::setSelectingGameMode(GameMode::Night);
    OnGameModeChangedEvent::trigger();
    EXPECT_TRUE(page->panelDay->gameObject()->activeSelf());
    page->gameObject()->setActive(true);
    EXPECT_TRUE(page->panelNight->gameObject()->activeSelf());
    EXPECT_FALSE(page->panelDay->gameObject()->activeSelf());
    // The night panel is the citadel tree.
    frames(1);
    EXPECT_EQ(page->panelNight->listItem.size(), database->listTalentVessim.size());
    EXPECT_EQ(PanelTalentNight::instance(), page->panelNight.get());
}

TEST_F(CastlePageTest, TheBookGridGrowsOneItemAFrameThenSelectsTheBook) {
    // Seven skills: rows of 3, 3 and 1.
    for (HeroSkillId id : {HeroSkillId::Meteorite, HeroSkillId::Tornado, HeroSkillId::EmNet}) {
        auto s = SkillAsset::create(id);
        s->skillId = id;
        database->listSkill.push_back(s);
    }
    ASSERT_EQ(database->listSkill.size(), 7u);
    StageHelper::setSelectingGameMode(GameMode::Day);
    PageCastle* page = buildPage();
    PanelTalentDay* day = page->panelDay.get();
    ASSERT_EQ(day->listGridLayout.size(), 3u);
    frames(1);  // the first item comes with the panel's first frame
    EXPECT_EQ(itemsIn(day->listGridLayout[0]), 1u);
    EXPECT_FALSE(day->selectedButton);
    // The section buttons work while the grid builds.
    day->buttonRampart->onClick();
    EXPECT_TRUE(day->groupRampart->activeSelf());
    EXPECT_FALSE(day->groupMagicBook->activeSelf());
    frames(7);
    EXPECT_EQ(itemsIn(day->listGridLayout[0]), 3u);
    EXPECT_EQ(itemsIn(day->listGridLayout[1]), 3u);
    EXPECT_EQ(itemsIn(day->listGridLayout[2]), 1u);
    EXPECT_TRUE(day->gridBuilt());
    EXPECT_EQ(day->selectedButton.get(), day->buttonMagicBook.get());
    EXPECT_TRUE(day->buttonMagicBook->isFrameActive());
    EXPECT_FALSE(day->buttonRampart->isFrameActive());
    EXPECT_TRUE(day->groupMagicBook->activeSelf());
    EXPECT_FALSE(day->groupRampart->activeSelf());
    EXPECT_FALSE(day->groupBestiary->activeSelf());
    day->buttonBestiary->onClick();
    EXPECT_TRUE(day->groupBestiary->activeSelf());
    EXPECT_FALSE(day->buttonMagicBook->isFrameActive());
    // Research opens its window.
    day->onClickButtonResearch();
    seconds(0.5f);
    EXPECT_NE(window<PopupResearchMagicBook>(), nullptr);
}

// Switching to the night while the grid builds stops the panel's routine; back in the day, the
// grid goes on where it stopped, each skill once.
TEST_F(CastlePageTest, AModeSwitchDuringTheBuildLeavesNoSkillOut) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    PageCastle* page = buildPage();
    PanelTalentDay* day = page->panelDay.get();
    frames(2);
    StageHelper::setSelectingGameMode(GameMode::Night);
    OnGameModeChangedEvent::trigger();
    frames(5);
    EXPECT_FALSE(day->gridBuilt());
    StageHelper::setSelectingGameMode(GameMode::Day);
    OnGameModeChangedEvent::trigger();
    frames(6);
    EXPECT_TRUE(day->gridBuilt());
    EXPECT_EQ(itemsIn(day->listGridLayout[0]) + itemsIn(day->listGridLayout[1]), database->listSkill.size());
    EXPECT_EQ(day->selectedButton.get(), day->buttonMagicBook.get());
}

TEST_F(CastlePageTest, TheDayPanelsDotSaysAFreeScrollWaits) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    PageCastle* page = buildPage();
    frames(1);
    EXPECT_TRUE(page->panelDay->hasNotification());
    TimedRewardHelper::countToNextReward(TimedRewardId::MagicScrollFree, 1);
    EXPECT_FALSE(page->panelDay->hasNotification());
}

// The rampart section is offered only with rampart rows to show; with none, the other two
// section buttons share the row and a selected rampart section gives way to the book.
TEST_F(CastlePageTest, TheRampartButtonShowsOnlyWithRowsToShow) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    PageCastle* page = buildPage();
    PanelTalentDay* day = page->panelDay.get();
    frames(1);
    auto x = [](const engine::Ref<ButtonDirectorCastlePanel>& b) {
        return engine::RectTransform::cast(b->transform())->anchoredPosition().x;
    };
    EXPECT_FALSE(day->buttonRampart->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(x(day->buttonMagicBook), -x(day->buttonBestiary));
    day->setRamparts({{1, RampartType::Earthen, 0, {}}, {2, RampartType::RockFort, 3, {}}});
    ASSERT_TRUE(day->buttonRampart->gameObject()->activeSelf());
    EXPECT_EQ(day->listItemRampart.size(), 2u);
    EXPECT_EQ(day->rampartRows->childCount(), 2);
    EXPECT_FLOAT_EQ(x(day->buttonBestiary), 0.f);
    EXPECT_FALSE(day->listItemRampart[0]->isLocked());
    EXPECT_TRUE(day->listItemRampart[1]->isLocked());
    day->buttonRampart->onClick();
    EXPECT_TRUE(day->groupRampart->activeSelf());
    day->setRamparts({});
    EXPECT_FALSE(day->buttonRampart->gameObject()->activeSelf());
    EXPECT_EQ(day->rampartRows->childCount(), 0);
    EXPECT_FALSE(day->groupRampart->activeSelf());
    EXPECT_TRUE(day->groupMagicBook->activeSelf());
}

TEST_F(CastlePageTest, ARampartIsOpenFromItsUnlockLevel) {
    StageHelper::setSelectingGameMode(GameMode::Day);
    PageCastle* page = buildPage();
    frames(1);
    for (int i = 0; i < 3; ++i) RampartHelper::increaseRampartLevel();
    ASSERT_EQ(RampartHelper::rampartLevel(), 3);
    struct Case {
        int32_t levelToUnlock;
        bool locked;
    };
    for (const Case c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.levelToUnlock);
        ItemRampartAsset* item = ItemRampartAsset::build(page->panelDay->groupRampart.get());
        item->setData({1, RampartType::Earthen, c.levelToUnlock, {}});
        EXPECT_EQ(item->nodeLocked_Upgrade->isPositive(), c.locked);
        EXPECT_EQ(item->textUnlockingLevel->text(), std::to_string(c.levelToUnlock));
        EXPECT_EQ(item->frame->sprite().name(), c.locked ? page->panelDay->spriteFrameInactive : page->panelDay->spriteFrameActive);
    }
}

}  // namespace
