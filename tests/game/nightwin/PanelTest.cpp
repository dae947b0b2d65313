// The reward strip of the result windows: its paced reveal and its doubled display.
#include <gtest/gtest.h>

#include "Popup/PanelResultReward.h"
#include "game/ui/UiTestSupport.h"

namespace {

// Drives the reward strip on the engine's clock: each test makes a panel from its template, hands
// it a list and steps frames while items are added to the panel's own list. The tests read that
// list for timing and order, and each item's shown amount for the doubling. Doubling acts on items
// already in the list, so how long a test waits before it calls the doubling decides what it may
// expect.
class PanelTest : public uitest::UiTest {
protected:
    PanelResultReward* panel() {
        PanelResultReward::registerTemplates();
        engine::GameObject* go = engine::Resources::instantiate(std::string(PanelResultReward::TEMPLATE), global->canvasTransform->gameObject());
        return go ? go->getComponent<PanelResultReward>() : nullptr;
    }
    // Frames until the panel holds n items; the time it took.
    double untilItems(PanelResultReward* p, size_t n) {
        const double start = engine::Time::unscaledTimeAsDouble();
        // The limit of 120 frames ends the wait when an item does not come; the callers then fail
        // on their own size or time checks instead of hanging.
        for (int i = 0; i < 120 && p->listItemReward().size() < n; ++i) frames(1);
        return engine::Time::unscaledTimeAsDouble() - start;
    }
};

TEST_F(PanelTest, RewardsAppearOneEveryFifthOfASecondAndAnEmptyListMakesNone) {
    PanelResultReward* p = panel();
    ASSERT_NE(p, nullptr);
    const double start = engine::Time::unscaledTimeAsDouble();
    p->showReward({{PackageRewardType::Gold, 10}, {PackageRewardType::Diamond, 2}, {PackageRewardType::Crystal, 3},
                   {PackageRewardType::Stamina, 4}});
    std::vector<double> shownAt;
    for (size_t n = 1; n <= 4; ++n) {
        untilItems(p, n);
        shownAt.push_back(engine::Time::unscaledTimeAsDouble() - start);
    }
    // Item i is due 0.2 s after the one before it, so the four come at 0.2, 0.4, 0.6 and 0.8 s. An
    // arrival is noticed only at a frame's end, hence the slack of one and a half frames.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shownAt[i], 0.2 * double(i + 1), 1.5 / 60) << "item " << i;
    EXPECT_EQ(p->listItemReward()[2]->reward.rewardType, PackageRewardType::Crystal) << "in list order";
    EXPECT_TRUE(p->listItemReward()[0]->resourceIcon) << "each entry has its icon";

    PanelResultReward* empty = panel();
    empty->showReward({});
    seconds(0.5f);
    EXPECT_TRUE(empty->listItemReward().empty());
}

TEST_F(PanelTest, DoublingSkipsGemsAndShowsTheOthersTwiceAFewFramesApart) {
    PanelResultReward* p = panel();
    p->showReward({{PackageRewardType::GemEpic, 1, 0}, {PackageRewardType::Gold, 800}, {PackageRewardType::Diamond, 5}});
    // Three items need 0.6 s, so the strip is complete before the doubling.
    seconds(0.8f);
    ASSERT_EQ(p->listItemReward().size(), 3u);
    const auto& items = p->listItemReward();
    p->showDoubleReward();
    EXPECT_EQ(items[0]->shownAmount(), 1) << "the gem keeps its amount";
    EXPECT_EQ(items[1]->shownAmount(), 1600) << "gold at once";
    EXPECT_EQ(items[2]->shownAmount(), 5);
    seconds(0.1f);
    EXPECT_EQ(items[2]->shownAmount(), 5);
    // The two waits bracket the delay: 0.1 s is before 0.15 s, and 0.17 s is after it.
    seconds(0.07f);
    EXPECT_EQ(items[2]->shownAmount(), 10) << "diamonds 0.15 s later";
    EXPECT_TRUE(items[0]->isItemGem());
    EXPECT_FALSE(items[1]->isItemGem());
}

TEST_F(PanelTest, DoublingDuringTheRevealDoublesOnlyWhatIsShown) {
    PanelResultReward* p = panel();
    p->showReward({{PackageRewardType::Gold, 1}, {PackageRewardType::Gold, 2}, {PackageRewardType::Gold, 3}});
    untilItems(p, 1);
    p->showDoubleReward();
    seconds(1.f);
    ASSERT_EQ(p->listItemReward().size(), 3u);
    EXPECT_EQ(p->listItemReward()[0]->shownAmount(), 2);
    // This 2 is the second entry's own amount: the result is 2, 2, 3 and not 2, 4, 6, because
    // entries two and three were not yet made when the doubling ran.
    EXPECT_EQ(p->listItemReward()[1]->shownAmount(), 2);
    EXPECT_EQ(p->listItemReward()[2]->shownAmount(), 3);
}

}  // namespace
