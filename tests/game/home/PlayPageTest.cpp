// The play page: the stage choice and its info panel, the start button's stamina, the raid and its
// payment, the chest-due rule and the players-survived figure.
#include "Game/Home/ILvBattlePlayMode.h"
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/UiButtonRaid.h"
#include "Game/Home/UiStageDayNight.h"
#include "Game/StageAssetNight.h"
#include "Game/VessimCitadelController.h"
#include "Helper/GoldHelper.h"
#include "Helper/RaidHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "HomeTestSupport.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupReady.h"

namespace {

using hometest::EnterLog;
using hometest::HomeTest;

struct ModeChanges : EventListener<OnGameModeChangedEvent> {
    int heard = 0;
    ModeChanges() { EventRegister::StartEventListener<OnGameModeChangedEvent>(this); }
    ~ModeChanges() override { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }
    void OnEvent(OnGameModeChangedEvent) override { ++heard; }
};

TEST(ChestRule, AChestIsDueAboveItsThresholdOrAtFullClearanceUnlessClaimed) {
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
    const int64_t march = ItemStageInfo::playersSurvived(0, 20260301, GameMode::Night);
    EXPECT_EQ(march, ItemStageInfo::playersSurvived(0, 20260331, GameMode::Night));
    EXPECT_NE(march, ItemStageInfo::playersSurvived(0, 20260401, GameMode::Night));
    EXPECT_EQ(march, static_cast<int64_t>(103.5 * 202603));
    EXPECT_EQ(ItemStageInfo::playersSurvived(0, 20260301, GameMode::Day), static_cast<int64_t>(march * 0.87654));
    EXPECT_EQ(ItemStageInfo::playersSurvived(400, 20260301, GameMode::Night), 0);
}

TEST_F(HomeTest, ANightSelectionIsSavedAndFillsTheInfoPanelWithTheFirstFiveMonsters) {
    openHome(0, 5);
    seconds(1.f);  // the lists are placed and input is ready
    UiStageDayNight* stages = UiStageDayNight::instance();
    ASSERT_NE(stages, nullptr);
    ASSERT_TRUE(stages->isInputReady);
    ModeChanges changes;
    // The list glides to the fourth night; when it stops, its focused stage is applied and saved.
    stages->listOf(GameMode::Night)->selectContentId(3, true);
    seconds(1.f);
    EXPECT_EQ(changes.heard, 1);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 3);
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    stages->onItemPlayModeSelected(GameMode::Night, 3, true);  // the same selection again
    EXPECT_EQ(changes.heard, 1);

    std::vector<int32_t> expected;
    if (const auto stage = ResourceLoader::getStageAssetNight(4))
        for (const BossSpawningTimer& t : stage->listBossTimer)
            if (expected.size() < 5 && std::find(expected.begin(), expected.end(), t.bossId) == expected.end())
                expected.push_back(t.bossId);
    ASSERT_NE(ItemStageInfo::instance(), nullptr);
    EXPECT_EQ(ItemStageInfo::instance()->listMonsterId, expected);
    EXPECT_FALSE(expected.empty());
    // The selection survives a new visit.
    openHome(0, 5);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 3);
}

TEST_F(HomeTest, ALockedStageBoxIsGreyEvenWhenFocusedAndCannotBeStarted) {
    openHome(0, 1);
    seconds(1.f);
    UiStageDayNight* stages = UiStageDayNight::instance();
    stages->listOf(GameMode::Night)->selectContentId(3, true);
    seconds(1.f);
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
    EXPECT_EQ(engine::GameObject::find(PopupReady::TYPE_NAME), nullptr);
    seconds(0.4f);
    EXPECT_NE(engine::GameObject::find(PopupReady::TYPE_NAME), nullptr) << "the ready window opened";
    EXPECT_EQ(VessimCitadelController::gameplayMapId, 1);
}

TEST_F(HomeTest, StageCostIsFiveBelowIndexTwentyAndSevenFrom) {
    EXPECT_EQ(StaminaHelper::getStaminaCost(19), 5);
    EXPECT_EQ(StaminaHelper::getStaminaCost(20), 7);
}

TEST_F(HomeTest, AFreeRaidCreditsTheRewardsAndRevealsThemOneByOne) {
    openHome(0, 3, 30);
    seconds(1.f);
    auto* raidGo = find("Pages/Content/PageBattle/ButtonRaidNight");
    ASSERT_NE(raidGo, nullptr);
    ASSERT_TRUE(raidGo->activeSelf());
    auto* raid = raidGo->getComponent<UiButtonRaid>();
    const auto stage = ResourceLoader::getStageAssetNight(3);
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
    EXPECT_EQ(entries(), 0);
    seconds(0.2f);
    frames(2);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 0);
    (void)raid;
}

TEST_F(HomeTest, ARaidThatCannotBePaidGrantsNothing) {
    openHome(0, 3, 30);
    seconds(1.f);
    auto* raid = find("Pages/Content/PageBattle/ButtonRaidNight")->getComponent<UiButtonRaid>();
    raid->refresh();
    StaminaHelper::setStamina(2);  // spent meanwhile (while an ad played, say)
    const int goldBefore = GoldHelper::value();
    EXPECT_FALSE(raid->raid());
    EXPECT_EQ(GoldHelper::value(), goldBefore);
    EXPECT_EQ(StaminaHelper::stamina(), 2);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 1);
    EXPECT_EQ(engine::GameObject::find("PopupListPackageReward"), nullptr);
}

}  // namespace
