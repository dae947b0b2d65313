// The gem chests: grade tables, the guaranteed grade every tenth chest, and the chest tile.
#include <gtest/gtest.h>

#include "Game/Home/ItemPackageGemSupplyBox.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Progress2TestSupport.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Popup/PopupOpenGemChest.h"

namespace {
using namespace p2;

// Draws gem chests through GemSupplyBoxHelper and checks the grades, the countdown to the
// guaranteed gem and its storage, then drives the shop tile from click to reward. Each chest type
// has its own countdown, which starts at 10, falls by one for each chest and starts over after the
// guaranteed one. The helper only draws gems and moves the countdown; crediting them is left to
// the caller, here the tile.
class GemSupplyBoxTest : public Progress2Test {
protected:
    // Searches from the back of the list and skips windows that are being destroyed, since a
    // closed one can still be found under the canvas for a while. Returns null when no live window
    // of that type exists, so callers assert before using it.
    template <class W>
    W* openWindow() const {
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }
    // For a gem reward the item id is the packed gem number, so the grade can be unpacked from it.
    static GemGrade gradeOf(const PackageItem& p) { return rawDataToGemId(p.itemId).grade; }
};

TEST_F(GemSupplyBoxTest, EveryTenthChestGivesTheGuaranteedGrade) {
    // A fixed seed makes the draws repeatable.
    engine::Random::seed(7);
    for (int round = 0; round < 3; ++round) {
        for (int chest = 1; chest <= 10; ++chest) {
            const auto items = GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Common, 1);
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].amount, 1);
            EXPECT_EQ(items[0].rewardType, ProductPackageHelper::gemGradeToRewardType(gradeOf(items[0])));
            EXPECT_TRUE(isValidGemNumber(items[0].itemId));
            // Earlier chests may give a Rare by luck too, so only the tenth is held to a fixed
            // grade.
            if (chest == 10) {
                EXPECT_EQ(items[0].rewardType, PackageRewardType::GemRare) << round;
            }
        }
        EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 10);
    }
    // A batch with the counter at 3: the third item is the guaranteed one, and the counter ends at 3.
    GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Sparkling, 3);
    // The counter runs 3, 2, 1, and the third chest (index 2) pays the guaranteed Epic and resets
    // it to 10. The seven chests left in the batch bring it to 10 - 7 = 3 again.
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
        // Drawing from the weights directly leaves the countdown out, so the guaranteed Rare
        // cannot distort the share.
        const GemGrade common = GemSupplyBoxHelper::gradeWeights(GemSupplyType::Common).getRandomObject();
        EXPECT_NE(common, GemGrade::Epic);
        if (common == GemGrade::Rare) ++rare;
        EXPECT_NE(GemSupplyBoxHelper::gradeWeights(GemSupplyType::Sparkling).getRandomObject(), GemGrade::Common);
    }
    // 9.9 % of 3000 is about 297, and the limits leave roughly a hundred on either side for
    // chance.
    EXPECT_GT(rare, 200);  // about 9.9 %
    EXPECT_LT(rare, 400);
}

TEST_F(GemSupplyBoxTest, DamagedCountersStartTheCycleAgain) {
    engine::Prefs::setInt("gem_supply_left_Common", -4);
    engine::Prefs::setInt("gem_supply_left_Sparkling", 500);
    // The restart reads the stored values again, so they must be saved first. Both lie outside the
    // cycle, one below and one above, and both fall back to a full 10.
    engine::Prefs::save();
    restartGame();
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Common), 10);
    EXPECT_EQ(GemSupplyBoxHelper::getCountLeftToFeature(GemSupplyType::Sparkling), 10);
}

TEST_F(GemSupplyBoxTest, TheTileOffersOneFreeChestADayForAnAd) {
    engine::GameObject* go = ShopTemplates::placeGemSupplyBox(local->gameObject(), GemSupplyType::Sparkling);
    frames(1);
    auto* tile = go->getComponent<ItemPackageGemSupplyBox>();
    EXPECT_EQ(tile->textPrice->text(), "250");
    EXPECT_EQ(tile->textCountLeft->text(), "10 more for a better gem");
    EXPECT_TRUE(tile->buttonGetFreeAd->activeSelf());

    FreeAdTicketHelper::setValue(1, true);  // the ad gate takes a ticket in place of an ad
    tile->onClickFreeAd();
    frames(1);
    auto* chestWindow = openWindow<PopupOpenGemChest>();
    ASSERT_TRUE(chestWindow);
    EXPECT_FALSE(chestWindow->nodeChestCommon_Sparkling->isPositive());  // the sparkling chest
    // Copied, because the window and its list go away before the last checks.
    const std::vector<PackageItem> chest = chestWindow->listItem;
    ASSERT_EQ(chest.size(), 1u);
    // This is the first chest of the cycle, so nothing is guaranteed beyond the lowest Sparkling
    // grade.
    EXPECT_GE(rawDataToGemId(chest[0].itemId).grade, GemGrade::Refined);
    // The tile credits the chest it opens, before the opening plays.
    EXPECT_EQ(GemHelper::listCurrentInventoryGem(), std::vector<int32_t>{chest[0].itemId});
    // The free chest counts toward the guarantee like any other: 10 becomes 9.
    EXPECT_EQ(tile->textCountLeft->text(), "9 more for a better gem");
    EXPECT_FALSE(tile->buttonGetFreeAd->activeSelf());
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(TimedRewardId::SparklingGemSupply).availableCount, 0);
    // Gives the opening time to play before the reward windows are closed.
    seconds(3.f);
    closeRewards();
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), 1u);  // shown, not credited again

    tile->onClickChest();
    frames(1);
    auto* box = openWindow<PopupGemSupplyBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gemSupplyType, GemSupplyType::Sparkling);
    // The tile redraws its count when the chest window closes.
    GemSupplyBoxHelper::setCountLeftToFeature(GemSupplyType::Sparkling, 4);
    box->Close();
    // Closing takes a moment, and the tile's text is refreshed only after it.
    seconds(0.5f);
    EXPECT_EQ(tile->textCountLeft->text(), "4 more for a better gem");
}

}  // namespace
