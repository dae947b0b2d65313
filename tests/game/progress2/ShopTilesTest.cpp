// The game-currency shop tiles: charging by currency, ads, daily limits, free claims and the
// first diamond purchase, each purchase granted through the reward window and announced once.
#include <gtest/gtest.h>

#include "Game/Home/ItemGetFreePerDay.h"
#include "Game/Home/ItemPackageNonIapDailyLimit.h"
#include "Game/Home/ItemPackageNonIapDiamond.h"
#include "Game/Home/ShopTemplates.h"
#include "Helper/BlueprintHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Progress2TestSupport.h"

namespace {
using namespace p2;

class ShopTilesTest : public Progress2Test {
protected:
    EventCounter<OnProductPackageRewarded> rewarded;
};

TEST_F(ShopTilesTest, ATileChargesItsPriceByCurrencyAndGrantsThePackage) {
    auto* gold = tile<ItemPackageNonIap>(ShopTemplates::PATH_PACKAGE, PackageType::Gold2);  // 50 diamonds
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->textPrice->text(), UiHelper::formatNumberLong(50, "", ""));
    ASSERT_NE(gold->iconItem.get(), nullptr);
    EXPECT_EQ(gold->iconItem->textAmount->text(), "100");  // the first item's own amount
    gold->showPackage();  // a refresh replaces the headline icon
    frames(1);
    EXPECT_EQ(gold->iconHolder->childCount(), 1);

    gold->onClick();  // no diamonds: the store's toast, nothing granted
    EXPECT_TRUE(toasted("Not enough"));
    EXPECT_EQ(rewarded.count, 0);
    EXPECT_EQ(rewardWindow(), nullptr);
    DiamondHelper::setValue(60, true);
    gold->onClick();
    EXPECT_EQ(DiamondHelper::value(), 10);
    EXPECT_EQ(GoldHelper::value(), 150);
    EXPECT_EQ(rewarded.count, 1);
    ASSERT_NE(rewardWindow(), nullptr);
    closeRewards();

    // Crystal and gold prices come from their stores; Free (and any other currency) from diamonds.
    CrystalHelper::setValue(10, true);
    tile<ItemPackageNonIap>(ShopTemplates::PATH_PACKAGE, PackageType::ShopGearBlueprint)->onClick();
    EXPECT_EQ(CrystalHelper::value(), 0);
    int32_t blueprints = 0;
    for (int g = 1; g <= 6; ++g) blueprints += BlueprintHelper::getBlueprint(static_cast<GearType>(g));
    EXPECT_EQ(blueprints, 5);
    closeRewards();
    auto* free = tile<ItemPackageNonIap>(ShopTemplates::PATH_PACKAGE, PackageType::ShopRuneStone);
    EXPECT_EQ(free->textPrice->text(), "");  // only diamonds, gold and crystals show a price
    free->onClick();
    EXPECT_EQ(DiamondHelper::value(), 3);
    EXPECT_EQ(rewarded.count, 3);
}

TEST_F(ShopTilesTest, AnAdPricedTileGrantsOnlyAfterTheAd) {
    auto* gold1 = tile<ItemPackageNonIap>(ShopTemplates::PATH_PACKAGE, PackageType::Gold1);
    EXPECT_EQ(gold1->textPrice->text(), "Free (ad)");  // says how it is paid, never an empty price
    EXPECT_EQ(gold1->adItemId(), "shop_Gold");
    gold1->onClick();  // no ticket and no ad ready: the gate says so, nothing granted
    frames(2);
    EXPECT_EQ(GoldHelper::value(), 0);
    EXPECT_EQ(rewarded.count, 0);
    FreeAdTicketHelper::setValue(1, true);
    gold1->onClick();
    EXPECT_EQ(GoldHelper::value(), 1000);
    EXPECT_EQ(FreeAdTicketHelper::value(), 0);
    EXPECT_EQ(rewarded.count, 1);
}

TEST_F(ShopTilesTest, TheFirstDiamondPurchaseDoublesAndTheSecondDoesNot) {
    CrystalHelper::setValue(100, true);
    auto* small = tile<ItemPackageNonIapDiamond>(ShopTemplates::PATH_DIAMOND, PackageType::Diamond1);
    auto* big = tile<ItemPackageNonIapDiamond>(ShopTemplates::PATH_DIAMOND, PackageType::Diamond2);
    EXPECT_TRUE(small->groupX2->activeSelf());
    EXPECT_TRUE(big->groupX2->activeSelf());
    small->onClick();
    EXPECT_EQ(DiamondHelper::value(), 200);  // 100 x 2
    EXPECT_EQ(GoldHelper::value(), 80);      // every item of the package twice
    EXPECT_TRUE(toasted("doubled"));
    EXPECT_FALSE(small->groupX2->activeSelf());
    closeRewards();
    toasts->toasts.clear();
    // One flag for every diamond tile: the other tile no longer doubles, its mark goes at its refresh.
    big->onClick();
    EXPECT_EQ(DiamondHelper::value(), 500);
    EXPECT_FALSE(toasted("doubled"));
    EXPECT_FALSE(big->groupX2->activeSelf());
    EXPECT_EQ(rewarded.count, 2);
    restartGame();
    EXPECT_TRUE(ProductPackageHelper::isPurchasedPackageDiamond());
}

TEST_F(ShopTilesTest, AMagicRuneTileRefusesTheEleventhPurchaseOfTheDay) {
    GoldHelper::setValue(5000, true);
    auto* runes = tile<ItemPackageNonIapDailyLimit>(ShopTemplates::PATH_DAILY_LIMIT, PackageType::ShopMagicRune);
    EXPECT_EQ(runes->timedRewardId, TimedRewardId::PackageMagicRune);
    EXPECT_EQ(runes->textLimit->text(), "Left today: 10");
    for (int i = 0; i < 10; ++i) runes->onClick();
    EXPECT_EQ(runes->textLimit->text(), "Left today: 0");
    EXPECT_EQ(MagicBookHelper::getMagicRune(HeroSkillId::ArcaneMissile), 500);
    EXPECT_FALSE(toasted("No more"));
    runes->onClick();  // the eleventh: a toast, no charge
    EXPECT_TRUE(toasted("No more"));
    EXPECT_EQ(GoldHelper::value(), 4000);
    EXPECT_EQ(rewarded.count, 10);
    // The next day the limit is whole again.
    laterDays(1);
    runes->showPackage();
    EXPECT_EQ(runes->textLimit->text(), "Left today: 10");
}

TEST_F(ShopTilesTest, TheGoldFreeTileOffersItsAdClaimThenSellsAtThePrice) {
    database->listProductPackage[0] = package(PackageType::Gold1, CurrencyType::Diamond, 30, {item(PackageRewardType::Gold, 1000)});
    auto* free = tile<ItemGetFreePerDay>(ShopTemplates::PATH_FREE_PER_DAY, PackageType::Gold1);
    EXPECT_EQ(free->timedRewardId, TimedRewardId::PackageGold1);
    EXPECT_TRUE(free->nodeWatchAd->isPositive());
    EXPECT_TRUE(free->hasNotification());
    EXPECT_EQ(free->itemTextFreeCount->textContent->text(), "Free 1/1");
    FreeAdTicketHelper::setValue(1, true);
    DiamondHelper::setValue(100, true);
    free->onClick();  // the free claim, paid with the ticket in place of an ad
    EXPECT_EQ(GoldHelper::value(), 1000);
    EXPECT_EQ(DiamondHelper::value(), 100);
    EXPECT_FALSE(free->nodeWatchAd->isPositive());
    EXPECT_FALSE(free->textLimit->gameObject()->activeSelf());
    EXPECT_FALSE(free->itemTextFreeCount->gameObject()->activeSelf());
    free->refreshNotification();
    EXPECT_FALSE(free->hasNotification());
    closeRewards();
    free->onClick();  // now it charges the price
    EXPECT_EQ(DiamondHelper::value(), 70);
    EXPECT_EQ(GoldHelper::value(), 2000);
    EXPECT_EQ(rewarded.count, 2);
}

}  // namespace
