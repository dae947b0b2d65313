// The gem chests: grade tables, the guaranteed grade every tenth chest, and the chest tile.
#include <gtest/gtest.h>

#include "Game/Home/ItemPackageGemSupplyBox.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Progress2TestSupport.h"
#include "game/ui/WindowRequests.h"

namespace {
using namespace p2;

class GemSupplyBoxTest : public Progress2Test {
protected:
    static GemGrade gradeOf(const PackageItem& p) { return rawDataToGemId(p.itemId).grade; }
};

TEST_F(GemSupplyBoxTest, EveryTenthChestGivesTheGuaranteedGrade) {
    engine::Random::seed(7);
    for (int round = 0; round < 3; ++round) {
        for (int chest = 1; chest <= 10; ++chest) {
            const auto items = GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Common, 1);
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].amount, 1);
            EXPECT_EQ(items[0].rewardType, ProductPackageHelper::gemGradeToRewardType(gradeOf(items[0])));
            EXPECT_TRUE(isValidGemNumber(items[0].itemId));
            if (chest == 10) {
                EXPECT_EQ(items[0].rewardType, PackageRewardType::GemRare) << round;
            }
        }
        EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 10);
    }
    // A batch with the counter at 3: the third item is the guaranteed one, and the counter ends at 3.
    GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Sparkling, 3);
    const auto ten = GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Sparkling, 10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[2].rewardType, PackageRewardType::GemEpic);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 3);
    restartGame();
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 3);
    // The chests credit nothing themselves.
    EXPECT_TRUE(GemHelper::listCurrentInventoryGem().empty());
}

TEST_F(GemSupplyBoxTest, TheCommonChestNeverDrawsAnEpicAndTheSparklingNeverACommon) {
    engine::Random::seed(11);
    int rare = 0;
    for (int i = 0; i < 3000; ++i) {
        const GemGrade common = GemSupplyBoxHelper::gradeWeights(GemSupplyType::Common).getRandomObject();
        EXPECT_NE(common, GemGrade::Epic);
        if (common == GemGrade::Rare) ++rare;
        EXPECT_NE(GemSupplyBoxHelper::gradeWeights(GemSupplyType::Sparkling).getRandomObject(), GemGrade::Common);
    }
    EXPECT_GT(rare, 200);  // about 9.9 %
    EXPECT_LT(rare, 400);
}

TEST_F(GemSupplyBoxTest, DamagedCountersStartTheCycleAgain) {
    engine::Prefs::setInt("gem_supply_left_Common", -4);
    engine::Prefs::setInt("gem_supply_left_Sparkling", 500);
    engine::Prefs::save();
    restartGame();
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 10);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 10);
}

TEST_F(GemSupplyBoxTest, TheTileOffersOneFreeChestADayForAnAd) {
    windowtest::WindowRequests windows;
    windows.standIn("PopupOpenGemChest");  // the window that saves the chest's gems
    engine::GameObject* go = ShopTemplates::placeGemSupplyBox(local->gameObject(), GemSupplyType::Sparkling);
    frames(1);
    auto* tile = go->getComponent<ItemPackageGemSupplyBox>();
    EXPECT_EQ(tile->textPrice->text(), "250");
    EXPECT_EQ(tile->textCountLeft->text(), "10 more for a better gem");
    EXPECT_TRUE(tile->buttonGetFreeAd->activeSelf());

    FreeAdTicketHelper::setValue(1, true);  // the ad gate takes a ticket in place of an ad
    tile->onClickFreeAd();
    ASSERT_EQ(windows.count("PopupOpenGemChest"), 1);
    const auto [chestType, chest] = windows.data<GemSupplyType, std::vector<PackageItem>>("PopupOpenGemChest");
    EXPECT_EQ(chestType, GemSupplyType::Sparkling);
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_GE(rawDataToGemId(chest[0].itemId).grade, GemGrade::Refined);
    EXPECT_TRUE(GemHelper::listCurrentInventoryGem().empty());  // the window credits them, not the tile
    EXPECT_EQ(tile->textCountLeft->text(), "9 more for a better gem");
    EXPECT_FALSE(tile->buttonGetFreeAd->activeSelf());
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::SparklingGemSupply).availableCount, 0);
    tile->onClickChest();
    ASSERT_EQ(windows.count("PopupGemSupplyBox"), 1);
    EXPECT_EQ(std::get<0>(windows.data<GemSupplyType>("PopupGemSupplyBox")), GemSupplyType::Sparkling);

    // Without its window the chest's gems still reach the player, through the reward list.
    windows.standIn("PopupOpenGemChest", false);
    ASSERT_TRUE(windows.window("PopupOpenGemChest"));
    engine::destroy(windows.window("PopupOpenGemChest")->gameObject());
    frames(1);
    EXPECT_EQ(global->showPopupOpenGemChest(GemSupplyType::Common, GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Common, 2)),
              nullptr);
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 2u);
    EXPECT_EQ(windows.count("PopupOpenGemChest"), 2);
}

}  // namespace
