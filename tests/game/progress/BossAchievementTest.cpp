/*
 * Checks the reaper's stat and experience lookups, the selected reaper and the pieces needed to
 * fight it, and how achievement steps rise and light the red dot. The lookups are plain functions
 * of a level, while the other tests boot a game first. Their state sits behind static helpers, so
 * the steps inside a test build on each other and cannot be reordered. Two of them restart the
 * game to show that the values were saved.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "Helper/AchievementHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/BossLevelStat.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/ProgressConstants.h"
#include "Meta/AchievementMeta.h"
#include "ProgressTestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace progress_test;
using A = AchievementId;

class BossAchievementTest : public ProgressTest {};

TEST_F(BossAchievementTest, ReaperLevelTable) {
    struct Case {
        int32_t index;
        int64_t hp, damage;
    };
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    // Index 10 is the last row of the table. Past it both values grow by 1.8 a level and must come
    // out exact: 12800, 23040, 41472.
    const std::array<Case, 6> cases = {{
        {-5, 3200, 15},  // below the table: the first row
        {0, 3200, 15},
        {10, 13977600, 12800},
        {11, 25159680, 23040},  // the last row x 1.8
        {12, 45287424, 41472},  // x 1.8^2
        {2000, top, top},  // far past the int64 range: held at its limit
    }};
    for (const Case& c : cases) {
        const BossLevelStat s = BossHelper::getStatAtLevel(c.index);
        EXPECT_EQ(s.hp, c.hp) << c.index;
        EXPECT_EQ(s.damage, c.damage) << c.index;
    }

    // Levels up to 1 need 10. After level 8 the need grows by 20 a level, so 120 becomes 140 at 9
    // and 160 at 10. At two billion the sum no longer fits an int32_t and is held at its maximum.
    const std::array<std::pair<int32_t, int32_t>, 8> xp = {{{-1, 10}, {0, 10}, {1, 10}, {7, 120}, {8, 120}, {9, 140}, {10, 160}, {2000000000, 2147483647}}};
    for (auto [level, need] : xp) EXPECT_EQ(BossHelper::getXpOfLevel(level), need) << level;
}

TEST_F(BossAchievementTest, SelectedReaperAndPieces) {
    bootGame();
    EXPECT_EQ(BossHelper::currentBossId(), 1);
    EXPECT_FALSE(BossPieceHelper::isEnoughPieceForPlaying(1));
    // Adding nothing must not write the key, so an absent key still means that no piece was ever
    // stored.
    BossPieceHelper::updatePlantPiece(0);
    EXPECT_FALSE(engine::Prefs::hasKey(std::string(ProgressText::KEY_PIECES_PLANT)));

    // Two pieces are not enough and the third is, so a fight takes 3.
    BossPieceHelper::updateDeathPiece(2);
    EXPECT_FALSE(BossPieceHelper::isEnoughPieceForPlaying(1));
    BossPieceHelper::updateDeathPiece(1);
    EXPECT_TRUE(BossPieceHelper::isEnoughPieceForPlaying(1));
    EXPECT_EQ(BossPieceHelper::getPieceCount(7), 3);  // any other id counts death pieces
    BossPieceHelper::updateNursePiece(5);
    BossPieceHelper::updatePlantPiece(1);
    // 3 death, 5 nurse and 1 plant.
    EXPECT_EQ(BossPieceHelper::totalPieces(), 9);
    // Takes the 3 pieces of the given reaper: 5 - 3 = 2 here, and 1 - 3 = -2 for the plant below.
    // The death pieces stay at 3.
    BossPieceHelper::consumeForPlaying(2);
    EXPECT_EQ(BossPieceHelper::nursePieces(), 2);
    BossPieceHelper::consumeForPlaying(3);  // unchecked: the start window asks first
    EXPECT_EQ(BossPieceHelper::plantPieces(), -2);
    BossHelper::setCurrentBossId(3);

    restartGame();
    EXPECT_EQ(BossHelper::currentBossId(), 3);
    EXPECT_EQ(BossPieceHelper::deathPieces(), 3);
    EXPECT_EQ(BossPieceHelper::nursePieces(), 2);
    ASSERT_NE(BossHelper::getBossAsset(2), nullptr);
    EXPECT_EQ(BossHelper::getBossAsset(2)->id, 2);
    EXPECT_EQ(BossHelper::getBossAsset(4), nullptr);
}

TEST_F(BossAchievementTest, ProgressSetters) {
    bootGame();
    AchievementHelper::setAchivementPassNight(7);
    // A lower night after a higher one changes nothing: the best is kept, neither the last nor the
    // sum.
    AchievementHelper::setAchivementPassNight(4);
    // Ids 1 to 6 share one setter and 7 to 12 the day setter, so one call moves a whole group
    // whatever the goal of each.
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(AchievementHelper::getCurrentStep(static_cast<A>(id)), 7) << id;
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::PassDay1), 0);
    AchievementHelper::setAchivementPassDay(2);
    for (int id = 7; id <= 12; ++id) EXPECT_EQ(AchievementHelper::getCurrentStep(static_cast<A>(id)), 2) << id;

    // Kills add up, unlike nights: 3 + 4 = 7.
    AchievementHelper::setAchivementKillReaper(3);
    AchievementHelper::setAchivementKillReaper(4);
    AchievementHelper::setAchivementKillMonster(250);
    for (A id : {A::KillReaper10, A::KillReaper50, A::KillReaper100}) EXPECT_EQ(AchievementHelper::getCurrentStep(id), 7);
    for (A id : {A::KillMonster500, A::KillMonster5000, A::KillMonster50000}) EXPECT_EQ(AchievementHelper::getCurrentStep(id), 250);

    // Rare gems count towards none of the ids from 21 to 28.
    AchievementHelper::setAchivementCollectGem(GemGrade::Rare, 1);
    for (int id = 21; id <= 28; ++id) EXPECT_EQ(AchievementHelper::getCurrentStep(static_cast<A>(id)), 0) << id;
    // Mythic gems feed the CollectGemYellow steps.
    AchievementHelper::setAchivementCollectGem(GemGrade::Mythic, 1);
    AchievementHelper::setAchivementCollectGem(GemGrade::Epic, 2);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow1), 1);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemYellow10), 1);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemEpic1), 2);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemEpic10), 2);
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::CollectGemLegend1), 0);

    restartGame();
    EXPECT_EQ(AchievementHelper::getCurrentStep(A::PassNight20), 7);
}

TEST_F(BossAchievementTest, RedDotFollowsTheFirstClaimableAndNeverAClaimedOne) {
    // Has to come before bootGame(), so that the game starts with these three achievements.
    useSmallDatabase();  // PassNight1 (goal 1), PassNight3 (goal 3), UnlockHero2 (goal 2)
    bootGame();
    auto* button = engine::GameObject::create("Achievements")->addComponent<AchievementMeta>();
    EXPECT_FALSE(button->hasNotification());
    AchievementHelper::setAchivementPassNight(1);
    EXPECT_TRUE(button->hasNotification());
    // The dot goes out because PassNight1 is claimed and PassNight3 stands at 1 of 3.
    AchievementHelper::setRewardClaimed(A::PassNight1);
    EXPECT_FALSE(button->hasNotification());
    AchievementHelper::setStep(A::PassNight1, 50);  // claimed: rising further shows nothing
    EXPECT_FALSE(button->hasNotification());
    AchievementHelper::setAchivementUnlockHero();  // 1 (hero 5) + 1
    EXPECT_TRUE(button->hasNotification());
    EXPECT_TRUE(AchievementHelper::isClaimable(database->listAchievement[2]));
}

}  // namespace
