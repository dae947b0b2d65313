/*
 * These tests cover stage progress and the features that hang on it: progression chests, the
 * survival pass, the home buttons with their red dots, raids and the rampart. Stage and stamina
 * helpers are called directly, and the tests then read the resulting status from the pass helper
 * or from a newly built home button. Stamina spent on stages feeds the pass, where 30 points make
 * one level, and the number of cleared stages decides which home buttons appear. Several tests
 * restart the game to show which changes were saved.
 */
#include <gtest/gtest.h>

#include <array>

#include "Helper/CrystalHelper.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RaidHelper.h"
#include "Helper/RampartHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Meta/AchievementMeta.h"
#include "Meta/SurvivalPassMeta.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupSurvivalPass.h"
#include "ProgressTestSupport.h"

namespace {
using namespace progress_test;
using P = SurvivalPassHelper;

class StageAndPassTest : public ProgressTest {
protected:
    // Each call creates a new object with its own component, so the button decides its visibility
    // from the progress at that moment. Tests that change progress call it again instead of
    // relying on an earlier button.
    template <class Meta>
    Meta* homeButton() {
        return engine::GameObject::create("Button")->addComponent<Meta>();
    }
    bool passDot() { return homeButton<SurvivalPassMeta>()->hasNotification(); }
};

TEST_F(StageAndPassTest, FreshProfileAndSelection) {
    bootGame();
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    EXPECT_EQ(StageHelper::totalStageCleared(), 0);
    EXPECT_TRUE(StageHelper::isReachedToStage(GameMode::Day, 0));
    EXPECT_FALSE(StageHelper::isStagePassed(GameMode::Day, 0));
    // The day number is the reached index plus one, so index 0 reads as day 1.
    EXPECT_EQ(StageHelper::reachedDayNumber(), 1);

    StageHelper::setSelectingStageIndex(GameMode::Day, 3);
    StageHelper::setReached(GameMode::Day, 4);
    StageHelper::setReached(GameMode::None, 9);  // no ladder: nothing changes
    StageHelper::setSelectingStageIndex(GameMode::None, 7);
    EXPECT_EQ(StageHelper::getReachedIndex(GameMode::None), 0);
    // No ladder is no selectable mode: it reads as the nearest one, now as at the next start.
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Day);
    StageHelper::setSelectingGameMode(GameMode::Day);
    StageHelper::setStageDefenseTime(2, 75);

    restartGame();
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Day);
    EXPECT_EQ(StageHelper::selectingStageIndex(), 3);
    EXPECT_EQ(StageHelper::reachedDayIndex(), 4);
    // A stage counts as passed only when the reached index lies beyond it: with index 4 reached,
    // stage 3 is passed. The total of 4 below is the day index 4 plus the night index 0.
    EXPECT_TRUE(StageHelper::isStagePassed(GameMode::Day, 3));
    EXPECT_EQ(StageHelper::totalStageCleared(), 4);
    EXPECT_EQ(StageHelper::getStageDefenseTime(2), 75);

    bool dayRun = true;
    StageHelper::setSelectingGameMode(GameMode::Night);
    // With Night selected, only the installed check can make isModeDaySelected answer true, and it
    // is asked only when the argument is true.
    StageHelper::setDayRunCheck([&dayRun] { return dayRun; });
    EXPECT_FALSE(StageHelper::isModeDaySelected(false));
    EXPECT_TRUE(StageHelper::isModeDaySelected(true));  // a day stage is being played
    // The stored check refers to the local dayRun, so it has to be removed before that variable
    // goes out of scope.
    StageHelper::setDayRunCheck(nullptr);
}

TEST_F(StageAndPassTest, ProgressionChests) {
    bootGame();
    struct Case {
        int chest;
        GameMode mode;
        float needed;
    };
    // In day mode the three chests need 0, half and full clearance, and an index past the last,
    // such as 5, still needs full clearance. Other modes ask for nothing.
    const std::array<Case, 6> table = {{{0, GameMode::Day, 0.f}, {1, GameMode::Day, 0.5f}, {2, GameMode::Day, 1.f},
                                        {5, GameMode::Day, 1.f}, {1, GameMode::Night, 0.f}, {2, GameMode::None, 0.f}}};
    for (const Case& c : table) EXPECT_FLOAT_EQ(StageHelper::getClearancePercentForProgressionChest(c.chest, c.mode), c.needed);

    // The calls below that omit the mode use the selected one, so Day must be selected before they
    // write. The reads with Night then show that each mode keeps its own percentages and claims.
    StageHelper::setSelectingGameMode(GameMode::Day);
    StageHelper::setStageRetainedPercent(3, 0.51f);
    StageHelper::setIsStageProgressionChestClaimed(3, 0);
    EXPECT_FLOAT_EQ(StageHelper::getStageRetainedPercent(3), 0.51f);
    EXPECT_FLOAT_EQ(StageHelper::getStageRetainedPercent(3, GameMode::Night), 0.f);
    EXPECT_TRUE(StageHelper::isStageProgressionChestClaimed(3, 0));
    EXPECT_FALSE(StageHelper::isStageProgressionChestClaimed(3, 0, GameMode::Night));
    EXPECT_FALSE(StageHelper::isStageProgressionChestClaimed(3, 1));

    EXPECT_EQ(StageHelper::dayChestRewards().size(), 3u);
    EXPECT_EQ(StageHelper::nightChestRewards()[1], PackageItem(PackageRewardType::Gold, 800));
    EXPECT_EQ(StageHelper::randomGemGradeWeights().Count(), 4);
    ASSERT_EQ(StageHelper::survivedPlayersByStage().size(), 27u);
    // The values must fall from stage 9 to 10 and from 10 to 11. Valid indexes run from 0 to 26,
    // and anything outside, including -1, reads as 0 instead of reaching past the table.
    EXPECT_LT(StageHelper::getSurvivedPlayers(10), StageHelper::getSurvivedPlayers(9));
    EXPECT_GT(StageHelper::getSurvivedPlayers(10), StageHelper::getSurvivedPlayers(11));
    EXPECT_FLOAT_EQ(StageHelper::getSurvivedPlayers(26), 0.083f);
    EXPECT_FLOAT_EQ(StageHelper::getSurvivedPlayers(27), 0.f);
    EXPECT_FLOAT_EQ(StageHelper::getSurvivedPlayers(-1), 0.f);
}

TEST_F(StageAndPassTest, SixStageEntriesOpenTheFirstLevel) {
    bootGame();
    EXPECT_EQ(P::getPassFreeRewardStatus(0), P::STATUS_LOCKED);
    EXPECT_FALSE(passDot());
    // Five entries at cost 5 spend 25 of the starting 30 stamina and feed the same 25 to the pass.
    // Calling onSpendStamina directly then adds 4 and 1 without touching the balance, which puts
    // the total just below and exactly on the 30 needed.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(StaminaHelper::tryToConsume(StaminaHelper::getStaminaCost(0), false));
    P::onSpendStamina(4);  // 29
    EXPECT_EQ(P::getPassFreeRewardStatus(0), P::STATUS_LOCKED);
    EXPECT_EQ(P::currentLevelStaminaProgress(), 29);
    P::onSpendStamina(1);
    EXPECT_EQ(P::nextPassIndexRounded(), 1);
    for (auto status : {P::getPassFreeRewardStatus(0), P::getPassVipRewardStatus(0), P::getPassPremiumRewardStatus(0)})
        EXPECT_EQ(status, P::STATUS_CLAIMABLE);
    EXPECT_TRUE(passDot());

    // Six entries at cost 5 make the level too.
    P::resetSurvivalPass();
    // Only 5 stamina is left after the first five entries, so the balance is topped up before six
    // more are paid for. Without this the second entry would be refused.
    StaminaHelper::update(100);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));
    EXPECT_EQ(P::getPassFreeRewardStatus(0), P::STATUS_CLAIMABLE);
    EXPECT_EQ(P::getPassFreeRewardStatus(1), P::STATUS_LOCKED);
    P::onSpendStamina(7 * 5);  // cost 7 five times: 35 more, 5 carried into the next level
    EXPECT_EQ(P::nextPassIndexRounded(), 2);
    EXPECT_EQ(P::currentLevelStaminaProgress(), 5);
    // The unrounded index keeps the fraction: 65 spent is two levels of 30 and 5 more, about 2.17.
    EXPECT_FLOAT_EQ(P::nextPassIndex(), 65.f / 30.f);
}

TEST_F(StageAndPassTest, TracksAndTheirUnlock) {
    ToastRecorder toasts;
    bootGame();
    P::onSpendStamina(90);  // levels 0, 1, 2 reached
    // The index is inclusive, so levels 0 to 2 of the free track are now claimed and only the two
    // paid tracks have anything left.
    P::setLastClaimedPassFreeIndex(2);
    EXPECT_EQ(P::getPassFreeRewardStatus(2), P::STATUS_CLAIMED);
    EXPECT_EQ(P::getPassVipRewardStatus(0), P::STATUS_CLAIMABLE);  // the status ignores the lock
    EXPECT_FALSE(passDot());                                      // a locked track lights nothing

    // One crystal below the price, the payment fails with a toast and the pack must stay locked.
    // One more crystal makes the exact price of 300 and leaves 0. The unlock itself takes no
    // payment, so callers must make it depend on tryToConsume.
    CrystalHelper::update(299, true);
    if (CrystalHelper::tryToConsume(P::VIP_PRICE_CRYSTALS)) P::setPurchasedVipPack();
    EXPECT_FALSE(P::isPurchasedVipPack());
    EXPECT_EQ(toasts.toasts.size(), 1u);
    CrystalHelper::update(1, true);
    if (CrystalHelper::tryToConsume(P::VIP_PRICE_CRYSTALS)) P::setPurchasedVipPack();
    EXPECT_TRUE(P::isPurchasedVipPack());
    EXPECT_EQ(CrystalHelper::value(), 0);
    // Unlocking the track makes the levels reached before the purchase count at once.
    EXPECT_TRUE(passDot());

    P::setPurchasedPremiumPack();
    // A reset clears the purchases as well as the spent stamina and the claims, where -1 means
    // that no level has been claimed. The restart shows that the cleared state was saved.
    P::resetSurvivalPass();
    restartGame();
    EXPECT_FALSE(P::isPurchasedVipPack());
    EXPECT_FALSE(P::isPurchasedPremiumPack());
    EXPECT_EQ(P::spentStamina(), 0);
    EXPECT_EQ(P::lastClaimedPassFreeIndex(), -1);
    EXPECT_EQ(P::lastClaimedPassVipIndex(), -1);
    EXPECT_EQ(P::lastClaimedPassPremiumIndex(), -1);
}

TEST_F(StageAndPassTest, LevelsPastThePassNeverLightTheDot) {
    useSmallDatabase();  // a pass of two levels
    bootGame();
    P::onSpendStamina(300);  // ten levels reached
    P::setLastClaimedPassFreeIndex(1);  // both authored levels claimed
    // Stamina pays for ten levels, but the count stops at the two the pass has. Without that cap
    // the dot would stay lit for levels nobody can claim.
    EXPECT_EQ(P::claimableLevelCount(), 2);
    EXPECT_FALSE(passDot());
    P::setLastClaimedPassFreeIndex(0);
    EXPECT_TRUE(passDot());
}

TEST_F(StageAndPassTest, HomeButtonsShowOnceEnoughStagesAreCleared) {
    // The recorder places the global canvas, which the clicks further down need to open their
    // popups.
    WindowRecorder windows;
    bootGame();
    StageHelper::setReached(GameMode::Day, 1);
    StageHelper::setReached(GameMode::Night, 2);  // 3 cleared
    auto* pass = homeButton<SurvivalPassMeta>();
    auto* achievements = homeButton<AchievementMeta>();
    // With 1 day and 2 night stages the total is 3, enough for the achievement button but one
    // short of the pass button. At the end of the test, 2 hides the achievement button too.
    EXPECT_FALSE(pass->gameObject()->activeSelf());
    EXPECT_FALSE(pass->isNotificationEnabled());
    EXPECT_TRUE(achievements->gameObject()->activeSelf());
    EXPECT_TRUE(achievements->isNotificationEnabled());

    StageHelper::setReached(GameMode::Night, 3);  // the fourth
    pass = homeButton<SurvivalPassMeta>();
    EXPECT_TRUE(pass->gameObject()->activeSelf());
    EXPECT_TRUE(pass->isNotificationEnabled());
    // The red-dot node on the button asks the button.
    auto* node = pass->gameObject()->addComponent<NotificationNode>();
    node->refreshNotification();
    EXPECT_FALSE(node->hasNotification());
    P::onSpendStamina(30);
    // The node keeps its last answer until it is refreshed, so it is asked again after the 30
    // stamina completes a level.
    node->refreshNotification();
    EXPECT_TRUE(node->hasNotification());
    pass->onClick();
    achievements->onClick();
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupSurvivalPass>());
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupAchievement>());

    // The reached index can also be lowered, which brings the total down to 0 + 2.
    StageHelper::setReached(GameMode::Night, 0);
    StageHelper::setReached(GameMode::Day, 2);
    EXPECT_FALSE(homeButton<AchievementMeta>()->gameObject()->activeSelf());
}

TEST_F(StageAndPassTest, RaidsAndRampart) {
    bootGame();
    EXPECT_FALSE(RaidHelper::getRaidCountData(GameMode::None).has_value());
    RaidHelper::countRaid(GameMode::None);
    struct Left {
        int32_t freeCount, adCount;
    };
    // The first raid of the day is the free one.
    for (const Left& expected : {Left{1, 3}, Left{0, 3}, Left{0, 2}, Left{0, 1}, Left{0, 0}}) {
        // Each expected pair is read before the raid of that round is counted. The last round also
        // counts a raid when nothing is left.
        const auto data = RaidHelper::getRaidCountData(GameMode::Night);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->freeCount, expected.freeCount);
        EXPECT_EQ(data->adCount, expected.adCount);
        RaidHelper::countRaid(GameMode::Night);
    }
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Day)->freeCount, 1);  // each mode has its own row

    ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, true);
    // The privilege pass replaces the counters with the largest 32-bit integer and no ad raids,
    // even though the night row was just used up.
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 2147483647);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->adCount, 0);

    EXPECT_EQ(RampartHelper::rampartLevel(), 0);
    RampartHelper::increaseRampartLevel();
    EXPECT_EQ(RampartHelper::getRampartLevelUpgradePrice(), 100);
    EXPECT_EQ(RampartHelper::getRampartUnlockPriceGold(), 1000);
    restartGame();
    EXPECT_EQ(RampartHelper::rampartLevel(), 1);
    EXPECT_TRUE(ProductPackageHelper::isPurchasedPrivilegePass());
    // The clock moves just past midnight and the pass is switched off, since otherwise the
    // unlimited count would hide whether the used-up row was refilled.
    at(0, 0, 1, 11);
    ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, false);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Night)->freeCount, 1);  // a new day
}

}  // namespace
