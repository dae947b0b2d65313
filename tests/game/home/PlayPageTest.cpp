// The play page: the stage choice and its info panel, the start button's stamina, the raid and its
// payment, the chest-due rule and the players-survived figure.
#include "Game/Home/ILvBattlePlayMode.h"
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/UiButtonRaid.h"
#include "Game/Home/UiStageDayNight.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Records/StageAsset.h"
#include "Records/EnemyWave.h"
#include "Records/StageAssetNight.h"
#include "Records/BossSpawningTimer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/RaidHelper.h"
#include "Helper/NightRecordLoader.h"
#include "HomeTestSupport.h"
#include "Popup/PopupListPackageReward.h"
#include "Game/Night/Windows/PopupReady.h"

namespace {

using hometest::EnterLog;
using hometest::HomeTest;

// The listener lives exactly as long as the object: it registers in the constructor and
// unregisters in the destructor, so a test that leaves early leaves no registration behind. Events
// raised before it is built are not counted.
struct ModeChanges : EventListener<OnGameModeChangedEvent> {
    int heard = 0;
    ModeChanges() { EventRegister::StartEventListener<OnGameModeChangedEvent>(this); }
    ~ModeChanges() override { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }
    void OnEvent(OnGameModeChangedEvent) override { ++heard; }
};

TEST(ChestRule, AChestIsDueAboveItsThresholdOrAtFullClearanceUnlessClaimed) {
    // The rule the rows pin down: not claimed, and either percent strictly above threshold or
    // percent at 1. So 0.5 against 0.5 is not due, while 1 against 1 is, though it is not above
    // its threshold.
    struct Case {
        bool claimed;
        float percent, threshold;
        bool due;
    };
    const Case cases[] = {
        {false, 0.5f, 0.5f, false},  // exactly at the threshold, below 1: not yet
        {false, 0.51f, 0.5f, true},  {false, 0.f, 0.f, false},  {false, 0.01f, 0.f, true},
        {false, 1.f, 1.f, true},     // full clearance opens every chest
        {true, 1.f, 0.f, false},     {false, 0.99f, 1.f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ILvBattlePlayMode::isChestDue(c.claimed, c.percent, c.threshold), c.due)
            << c.claimed << " " << c.percent << " " << c.threshold;
}

TEST(SurvivedFigure, StaysTheSameAllMonthAndChangesWithTheMonth) {
    // The date is a number of the form yyyymmdd, and the figure depends on its month part:
    // 20260301 and 20260331 both give 202603, and 20260401 gives 202604.
    const int64_t march = ItemStageInfo::playersSurvived(0, 20260301, GameMode::Night);
    EXPECT_EQ(march, ItemStageInfo::playersSurvived(0, 20260331, GameMode::Night));
    EXPECT_NE(march, ItemStageInfo::playersSurvived(0, 20260401, GameMode::Night));
    // 103.5 * 202603 is 20969410.5, and the cast drops the half, leaving 20969410. Rounding up
    // instead would be off by one.
    EXPECT_EQ(march, static_cast<int64_t>(103.5 * 202603));
    // The day figure is taken from the night figure after its truncation and truncated again:
    // 20969410 * 0.87654 gives 18380526.
    EXPECT_EQ(ItemStageInfo::playersSurvived(0, 20260301, GameMode::Day), static_cast<int64_t>(march * 0.87654));
    EXPECT_EQ(ItemStageInfo::playersSurvived(400, 20260301, GameMode::Night), 0);
}

TEST_F(HomeTest, ANightSelectionIsSavedAndFillsTheInfoPanelWithTheFirstFiveMonsters) {
    openHome(0, 5);
    seconds(1.f);  // the lists are placed and input is ready
    UiStageDayNight* stages = UiStageDayNight::instance();
    ASSERT_NE(stages, nullptr);
    ASSERT_TRUE(stages->isInputReady);
    // Built after the home has opened, so the count below covers the glide alone and no mode event
    // of the opening.
    ModeChanges changes;
    // The list glides to the fourth night; when it stops, its focused stage is applied and saved.
    stages->listOf(GameMode::Night)->selectContentId(3, true);
    seconds(1.f);
    EXPECT_EQ(changes.heard, 1);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 3);
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    stages->onItemPlayModeSelected(GameMode::Night, 3, true);  // the same selection again
    EXPECT_EQ(changes.heard, 1);

    // The expected ids are rebuilt from the night's boss timers: timer order, duplicates dropped,
    // cut off at five. Timers for ids 7, 7, 9 would give 7, 9. Assets are numbered from 1 and
    // selections from 0, hence asset 4 for index 3.
    std::vector<int32_t> expected;
    if (const auto stage = NightRecordLoader::getStageAssetNight(4))
        for (const BossSpawningTimer& t : stage->listBossTimer)
            if (expected.size() < 5 && std::find(expected.begin(), expected.end(), t.bossId) == expected.end())
                expected.push_back(t.bossId);
    ASSERT_NE(ItemStageInfo::instance(), nullptr);
    EXPECT_EQ(ItemStageInfo::instance()->listMonsterId, expected);
    // Without this, a missing asset or one with no timers would leave both lists empty and the
    // comparison above would pass without proving anything.
    EXPECT_FALSE(expected.empty());
    // The selection survives a new visit.
    openHome(0, 5);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 3);
}

// A day stage lists its first three distinct enemies in wave order; the special ones (ids from
// 1000) are never listed.
TEST(DayMonsters, TheFirstThreeDistinctOrdinaryEnemiesInWaveOrder) {
    auto stage = [](std::vector<std::vector<int32_t>> waves) {
        StageAsset s;
        for (const auto& ids : waves) {
            EnemyWave wave;
            for (int32_t id : ids) wave.listWaveStep.push_back({id, 1});
            s.listWave.push_back(wave);
        }
        return s;
    };
    struct Case {
        const char* what;
        StageAsset stage;
        std::vector<int32_t> ids;
    };
    // The third row in steps: 1000 is skipped, 4 is taken, 1500 is skipped, 999 is taken because
    // it lies just below the limit, the second 4 is a repeat, and 6 fills the third place. Skipped
    // and repeated ids do not use up a place.
    const Case cases[] = {
        {"repeats are listed once", stage({{2, 2, 1}, {1, 2}}), {2, 1}},
        {"the list stops at three", stage({{1, 2}, {3, 4, 5}}), {1, 2, 3}},
        {"special enemies are skipped", stage({{1000, 4}, {1500, 999, 4, 6}}), {4, 999, 6}},
        {"only special enemies", stage({{1000}, {1001}}), {}},
        {"no waves", StageAsset{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemStageInfo::dayMonsterIds(c.stage), c.ids) << c.what;
}

TEST_F(HomeTest, ADaySelectionFillsTheInfoPanelWithThatStagesEnemies) {
    openHome(6, 0);
    seconds(1.f);
    UiStageDayNight* stages = UiStageDayNight::instance();
    ASSERT_NE(stages, nullptr);
    // The day list glides to the fifth day; when it stops, the day and that stage are selected.
    stages->listOf(GameMode::Day)->selectContentId(4, true);
    seconds(1.f);
    ASSERT_EQ(StageHelper::selectingGameMode(), GameMode::Day);
    ASSERT_EQ(StageHelper::selectingDayIndex(), 4);
    ItemStageInfo* info = ItemStageInfo::instance();
    ASSERT_NE(info, nullptr);
    const auto fifth = StageAsset::load(5);
    ASSERT_TRUE(fifth);
    const std::vector<int32_t> expected = ItemStageInfo::dayMonsterIds(*fifth);
    ASSERT_EQ(expected.size(), 3u) << "the fifth day has more than three kinds of enemy";
    EXPECT_EQ(info->listMonsterId, expected);
    // One day icon per id, drawn from that enemy's picture; the night icons stay as they were.
    ASSERT_EQ(info->listItemMonsterDay.size(), 3u);
    for (size_t k = 0; k < expected.size(); ++k) {
        ILvStageMonster* icon = info->listItemMonsterDay[k].get();
        EXPECT_TRUE(icon->gameObject()->activeSelf()) << k;
        const EnemyAsset* enemy = EnemyDatabase::find(expected[k]);
        ASSERT_NE(enemy, nullptr);
        if (!enemy->icon.empty()) EXPECT_EQ(icon->imageIcon->sprite().name(), enemy->icon) << k;
    }
    // Another day stage, another list.
    stages->listOf(GameMode::Day)->selectContentId(0, true);
    seconds(1.f);
    EXPECT_EQ(info->listMonsterId, ItemStageInfo::dayMonsterIds(*StageAsset::load(1)));
    // The first day shows one enemy where the fifth showed three. The icon objects are reused, so
    // those beyond the new list must be switched off, or the fifth day's enemies would stay on the
    // panel.
    EXPECT_TRUE(info->listItemMonsterDay[0]->gameObject()->activeSelf());
    EXPECT_FALSE(info->listItemMonsterDay[1]->gameObject()->activeSelf());
}

// The info panel's clear mark reads the day ladder in both modes: a fully kept night shows it only
// while its number is also below the furthest day.
TEST_F(HomeTest, TheInfoPanelsClearMarkOfANightFollowsTheDayLadder) {
    struct Case {
        int reachedDay;
        float retained;
        bool shown;
    };
    // The ladder comparison fits the zero-based index 2: with the furthest day at 3, 2 < 3 shows
    // the mark, and with it at 2 there is none. The retained share must be whole as well, as the
    // 0.5 row shows.
    const Case cases[] = {
        {0, 1.f, false},   // the night is kept whole, but no day lies beyond it
        {3, 1.f, true},
        {3, 0.5f, false},  // half kept: no mark whatever the day
        {2, 1.f, false},   // the day ladder stops at the night's own number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reached day " + std::to_string(c.reachedDay) + " kept " + std::to_string(c.retained));
        // The mode has to be set first, because the retained share is stored for whichever mode is
        // selected at that moment. The three settings come before openHome, so that the page is
        // built from them.
        StageHelper::setSelectingGameMode(GameMode::Night);
        StageHelper::setStageRetainedPercent(2, c.retained);  // night 3: the selected mode's stage
        StageHelper::setSelectingStageIndex(GameMode::Night, 2);
        openHome(c.reachedDay, 5);
        seconds(1.f);
        ItemStageInfo* info = ItemStageInfo::instance();
        ASSERT_NE(info, nullptr);
        info->setStage(2);
        EXPECT_EQ(info->markerClear->activeSelf(), c.shown);
    }
}

TEST_F(HomeTest, ALockedStageBoxIsGreyEvenWhenFocusedAndCannotBeStarted) {
    openHome(0, 1);
    seconds(1.f);
    UiStageDayNight* stages = UiStageDayNight::instance();
    stages->listOf(GameMode::Night)->selectContentId(3, true);
    seconds(1.f);
    // The selection is also applied directly, so that the locked stage is the chosen one when the
    // start button's handler runs below.
    stages->onItemPlayModeSelected(GameMode::Night, 3, true);
    ILvBattlePlayMode* box = nullptr;
    for (const auto& ref : stages->listOf(GameMode::Night)->boxes())
        if (auto* b = dynamic_cast<ILvBattlePlayMode*>(ref.get()); b && b->stageIndex() == 3) box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isLocked());
    EXPECT_TRUE(box->imageStage->greyscale());
    EXPECT_TRUE(box->markerLocked->gameObject()->activeSelf());
    EnterLog entries;
    const int staminaBefore = StaminaHelper::stamina();
    PageWorld::instance()->onClickButtonEnter();
    EXPECT_EQ(entries.heard, 0);
    EXPECT_EQ(StaminaHelper::stamina(), staminaBefore);
    EXPECT_NE(toastText().find("3"), std::string::npos);
}

TEST_F(HomeTest, StartWithTooLittleStaminaOffersTheBuyWindowAndSpendsNothing) {
    windowtest::WindowRequests requests;
    // The third argument is the stamina to start with. Index 0 costs 5, so 4 is the largest whole
    // amount that still falls short.
    openHome(0, 0, 4);
    seconds(1.f);
    EnterLog entries;
    tap(find("Pages/Content/PageBattle/ButtonEnter"));
    // The buy window, by name until its class is in place.
    EXPECT_TRUE(requests.count("PopupBuyStamina") == 1 || engine::GameObject::find("PopupBuyStamina"));
    EXPECT_EQ(StaminaHelper::stamina(), 4);
    EXPECT_EQ(entries.heard, 0);
    EXPECT_FALSE(toastText().empty());
}

TEST_F(HomeTest, StartPaysTheStaminaEntersTheGameAndTheReadyWindowOpensLater) {
    windowtest::WindowRequests requests;
    openHome(0, 0, 10);
    seconds(1.f);
    EnterLog entries;
    tap(find("Pages/Content/PageBattle/ButtonEnter"));
    EXPECT_EQ(StaminaHelper::stamina(), 5);
    EXPECT_EQ(entries.heard, 1);
    seconds(2.0f);
    // The two waits bracket the opening: it must happen more than 2.0 s and at most about 2.4 s
    // after the tap.
    EXPECT_EQ(engine::GameObject::find(PopupReady::TYPE_NAME), nullptr);
    seconds(0.4f);
    EXPECT_NE(engine::GameObject::find(PopupReady::TYPE_NAME), nullptr) << "the ready window opened";
    // The run's map number counts from 1, so the first night, index 0, is map 1.
    EXPECT_EQ(RunEntry::nightMapId, 1);
}

TEST_F(HomeTest, StageCostIsFiveBelowIndexTwentyAndSevenFrom) {
    EXPECT_EQ(StaminaHelper::getStaminaCost(19), 5);
    EXPECT_EQ(StaminaHelper::getStaminaCost(20), 7);
}

TEST_F(HomeTest, AFreeRaidCreditsTheRewardsAndRevealsThemOneByOne) {
    // Three nights are reached, so the raid is for night 3, index 2, at a cost of 5: 30 becomes
    // 25.
    openHome(0, 3, 30);
    seconds(1.f);
    auto* raidGo = find("Pages/Content/PageBattle/ButtonRaidNight");
    ASSERT_NE(raidGo, nullptr);
    ASSERT_TRUE(raidGo->activeSelf());
    auto* raid = raidGo->getComponent<UiButtonRaid>();
    const auto stage = NightRecordLoader::getStageAssetNight(3);
    ASSERT_TRUE(stage);
    const int goldBefore = GoldHelper::value();
    tap(raidGo);
    EXPECT_EQ(StaminaHelper::stamina(), 25);
    auto* window = engine::GameObject::find("PopupListPackageReward");
    ASSERT_NE(window, nullptr);
    auto* list = window->getComponent<PopupListPackageReward>();
    ASSERT_FALSE(list->listReward.empty());
    int gold = 0;
    for (const PackageItem& item : list->listReward)
        if (item.rewardType == PackageRewardType::Gold) gold += item.amount;
    EXPECT_EQ(GoldHelper::value(), goldBefore + gold);  // credited on open
    auto entries = [&] { return static_cast<int>(list->gridLayout->childCount()); };
    // The gold has already been credited while the list still shows nothing: the reveal is
    // display, and the balance does not wait for it.
    EXPECT_EQ(entries(), 0);
    seconds(0.2f);
    frames(2);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 0);
    (void)raid;
}

// Either mode's raid pays the stamina of the highest cleared stage, grants that stage's rewards
// through the reward list and credits them once: closing the list adds nothing more.
TEST_F(HomeTest, ARaidGrantsTheHighestClearedStagesRewardsOnceInEitherMode) {
    struct Case {
        GameMode mode;
        const char* button;
        std::vector<PackageItem> rewards;
    };
    const auto day = StageAsset::load(3);
    const auto night = NightRecordLoader::getStageAssetNight(3);
    ASSERT_TRUE(day && night);
    const Case cases[] = {{GameMode::Day, "Pages/Content/PageBattle/ButtonRaidDay", day->listReward},
                          {GameMode::Night, "Pages/Content/PageBattle/ButtonRaidNight", night->listReward}};
    // Sums per kind make the comparison independent of the order and grouping of the items; a kind
    // that does not occur simply gives 0.
    auto total = [](const std::vector<PackageItem>& items, PackageRewardType type) {
        int sum = 0;
        for (const PackageItem& item : items) sum += item.rewardType == type ? item.amount : 0;
        return sum;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.mode));
        openHome(3, 3, 30);
        seconds(1.f);
        engine::GameObject* raidGo = find(c.button);
        ASSERT_NE(raidGo, nullptr);
        ASSERT_TRUE(raidGo->activeInHierarchy());
        // Read anew for each mode, so that what an earlier raid credited does not enter the sums.
        const int gold = GoldHelper::value();
        const int diamonds = DiamondHelper::value();
        tap(raidGo);
        EXPECT_EQ(StaminaHelper::stamina(), 30 - StaminaHelper::getStaminaCost(2));
        EXPECT_EQ(RaidHelper::getRaidCountData(c.mode)->freeCount, 0);
        engine::GameObject* window = engine::GameObject::find("PopupListPackageReward");
        ASSERT_NE(window, nullptr);
        // This is a reference into the window's component, so it must not be read once the window
        // is gone; the checks after Close use the rewards of the stage instead.
        const std::vector<PackageItem>& shown = window->getComponent<PopupListPackageReward>()->listReward;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(total(shown, PackageRewardType::Gold), total(c.rewards, PackageRewardType::Gold));
        EXPECT_EQ(total(shown, PackageRewardType::Diamond), total(c.rewards, PackageRewardType::Diamond));
        EXPECT_EQ(GoldHelper::value(), gold + total(c.rewards, PackageRewardType::Gold));
        EXPECT_EQ(DiamondHelper::value(), diamonds + total(c.rewards, PackageRewardType::Diamond));
        // The second that follows gives the window time to go away. A credit on closing would
        // raise the balances again, and the checks below would see it.
        window->getComponent<PopupListPackageReward>()->Close();
        seconds(1.f);
        EXPECT_EQ(engine::GameObject::find("PopupListPackageReward"), nullptr);
        EXPECT_EQ(GoldHelper::value(), gold + total(c.rewards, PackageRewardType::Gold)) << "credited once";
        EXPECT_EQ(DiamondHelper::value(), diamonds + total(c.rewards, PackageRewardType::Diamond));
    }
}

TEST_F(HomeTest, ARaidThatCannotBePaidGrantsNothing) {
    openHome(0, 3, 30);
    seconds(1.f);
    auto* raid = find("Pages/Content/PageBattle/ButtonRaidNight")->getComponent<UiButtonRaid>();
    // The button is refreshed while 30 stamina can still pay, and the stamina drops afterwards. So
    // raid() cannot rely on the state the button last showed and has to check the payment itself.
    raid->refresh();
    StaminaHelper::setStamina(2);  // spent meanwhile (while an ad played, say)
    const int goldBefore = GoldHelper::value();
    EXPECT_FALSE(raid->raid());
    EXPECT_EQ(GoldHelper::value(), goldBefore);
    EXPECT_EQ(StaminaHelper::stamina(), 2);
    // The free raid is kept: a failed payment must be found before the count is lowered, or the
    // player would lose the raid and get nothing for it.
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 1);
    EXPECT_EQ(engine::GameObject::find("PopupListPackageReward"), nullptr);
}

}  // namespace
