// The shared reward window: it credits its list once, reveals it item by item, and redraws the
// counters when it has closed; and the stage progression chests that open into it.
#include <gtest/gtest.h>

#include "Game/Home/ItemStageProgression.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/ItemResource.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiResourceGold.h"
#include "Progress2TestSupport.h"

namespace {
using namespace p2;
using R = PackageRewardType;

class RewardWindowTest : public Progress2Test {
protected:
    const std::vector<PackageItem> three{item(R::Gold, 100), item(R::Diamond, 5), item(R::Gold, 7)};
};

TEST_F(RewardWindowTest, CreditsTheListOnceAndRevealsItItemByItem) {
    PopupListPackageReward* w = global->showPopupListPackageReward(three, "Well done", true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->textDescription->text(), "Well done");
    // Credited before anything shows.
    EXPECT_EQ(GoldHelper::value(), 107);
    EXPECT_EQ(DiamondHelper::value(), 5);
    EXPECT_TRUE(rewardEntries().empty());
    // The first entry 0.2 s and a frame after, each further one 0.1 s and a frame later.
    seconds(0.2f);
    EXPECT_EQ(rewardEntries().size(), 0u);
    frames(2);
    ASSERT_EQ(rewardEntries().size(), 1u);
    EXPECT_EQ(rewardEntries()[0]->packageReward, three[0]);
    seconds(0.1f);
    frames(1);
    EXPECT_EQ(rewardEntries().size(), 2u);
    seconds(0.5f);
    ASSERT_EQ(rewardEntries().size(), 3u);  // two Gold items, two entries: nothing merges here
    auto* icon = rewardEntries()[2]->iconHolder->gameObject()->getComponentInChildren<ItemResource>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->textAmount->text(), "7");
    EXPECT_TRUE(icon->alwaysAlignCenter);
    EXPECT_EQ(GoldHelper::value(), 107);  // however long it stays open

    // On close the counters are redrawn (the stores redraw nothing when they gain); the next
    // opening starts with an empty grid.
    UiResourceGold* gold = nullptr;
    {
        engine::Engine::BuildScope build;
        engine::GameObject* counter = UiBuild::element("GoldCounter", local->gameObject(), {200, 60});
        gold = counter->addComponent<UiResourceGold>();
        gold->textValue = UiBuild::label("Value", counter, "", {200, 60}, {0, 0}, {});
    }
    frames(1);
    EXPECT_EQ(gold->textValue->text(), "107");
    GoldHelper::update(3, true);
    EXPECT_EQ(gold->textValue->text(), "107");
    w->Close();
    seconds(0.5f);
    EXPECT_EQ(gold->textValue->text(), "110");
    EXPECT_EQ(rewardWindow(), nullptr);
    PopupListPackageReward* again = global->showPopupListPackageReward(R::Crystal, 3, "", false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->textDescription->text(), "You received");  // an empty description keeps the template's
    seconds(0.5f);
    EXPECT_EQ(rewardEntries().size(), 1u);
}

TEST_F(RewardWindowTest, ClosedEarlyItStopsRevealingButNothingIsLost) {
    PopupListPackageReward* w = global->showPopupListPackageReward(three, "", true);
    seconds(0.25f);
    w->Close();
    seconds(1.f);
    EXPECT_EQ(GoldHelper::value(), 107);
    EXPECT_EQ(rewardWindow(), nullptr);
    // Without its save option the window credits nothing.
    global->showPopupListPackageReward(three, "", false);
    seconds(1.f);
    EXPECT_EQ(rewardEntries().size(), 3u);
    EXPECT_EQ(GoldHelper::value(), 107);
    // An empty list shows no entry.
    rewardWindow()->Close();
    seconds(0.5f);
    global->showPopupListPackageReward(std::vector<PackageItem>{}, "", true);
    seconds(1.f);
    EXPECT_TRUE(rewardEntries().empty());
}

TEST_F(RewardWindowTest, AGemEntryShowsOneGemWhateverTheAmount) {
    const int32_t epic = gemNumber(GemGrade::Epic, GearType::Ring, GemEffect::CritDmg);
    global->showPopupListPackageReward({item(R::GemEpic, 4, epic)}, "", true);
    seconds(0.5f);
    ASSERT_EQ(rewardEntries().size(), 1u);
    auto* icon = rewardEntries()[0]->iconHolder->gameObject()->getComponentInChildren<ItemResource>();
    EXPECT_EQ(icon->textAmount->text(), "1");
    EXPECT_EQ(GemHelper::listCurrentInventoryGem(), (std::vector<int32_t>{epic}));
}

TEST_F(RewardWindowTest, WithoutACanvasTheRewardsAreStillCredited) {
    engine::destroy(global->gameObject());
    frames(1);
    EXPECT_EQ(PopupListPackageReward::show(three, "", true), nullptr);
    EXPECT_EQ(GoldHelper::value(), 107);
}

TEST_F(RewardWindowTest, AStageChestOpensOnceIntoTheRewardWindow) {
    ShopTemplates::registerAll();
    StageHelper::setSelectingGameMode(GameMode::Day);
    StageHelper::setStageRetainedPercent(3, 0.5f);
    engine::GameObject* go = engine::Resources::instantiate(std::string(ShopTemplates::PATH_STAGE_PROGRESSION), local->gameObject());
    auto* chest1 = go->getComponent<ItemStageProgression>();
    chest1->setData(3, 1);  // needs more than half the wall
    EXPECT_TRUE(chest1->chestClosed->activeSelf());
    EXPECT_FALSE(chest1->chestOpening->activeSelf());
    chest1->onClickChestOpening();  // not openable: nothing
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_EQ(chest1->textClearance->text(), "50% wall left");
    // Its icons show the chest's rewards: MagicRune 100, Gold 400, Blueprint 20 (three of four slots).
    EXPECT_TRUE(chest1->listItemReward[2]->gameObject()->activeSelf());
    EXPECT_FALSE(chest1->listItemReward[3]->gameObject()->activeSelf());

    StageHelper::setStageRetainedPercent(3, 0.51f);
    chest1->setData(3, 1);
    EXPECT_TRUE(chest1->chestOpening->activeSelf());
    chest1->onClickChestOpening();
    chest1->onClickChestOpening();  // a second tap in the same frame opens nothing more
    EXPECT_TRUE(chest1->chestOpened->activeSelf());
    EXPECT_FALSE(chest1->chestOpening->activeSelf());
    EXPECT_EQ(GoldHelper::value(), 400);
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::ArcaneMissile), 100);
    EXPECT_TRUE(StageHelper::isStageProgressionChestClaimed(3, 1, GameMode::Day));
    EXPECT_FALSE(StageHelper::isStageProgressionChestClaimed(3, 1, GameMode::Night));
    EventCounter<CheckNotificationEvent> checks;
    frames(2);
    EXPECT_EQ(checks.count, 1);  // one frame later
    chest1->setData(3, 1);
    EXPECT_TRUE(chest1->chestOpened->activeSelf());

    // The night chest holds its own list and shows no clearance.
    StageHelper::setSelectingGameMode(GameMode::Night);
    StageHelper::setStageRetainedPercent(0, 1.f);
    auto* night = engine::Resources::instantiate(std::string(ShopTemplates::PATH_STAGE_PROGRESSION), local->gameObject())
                      ->getComponent<ItemStageProgression>();
    night->setData(0, 0);
    EXPECT_FALSE(night->textClearance->gameObject()->activeSelf());
    EXPECT_TRUE(night->listItemReward[3]->gameObject()->activeSelf());
    night->onClickChestOpening();
    EXPECT_EQ(GoldHelper::value(), 400 + 800);
    EXPECT_EQ(DiamondHelper::value(), 150);
}

}  // namespace
