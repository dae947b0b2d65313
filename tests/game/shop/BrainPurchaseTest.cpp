// The automated survivor brain pays as the shop's buttons do: the same prices (the user's gem
// discounts included), the same payment and nothing paid for what is not placed.
#include <gtest/gtest.h>

#include "Game/Night/SurvivorBrain.h"
#include "game/shop/ShopFixture.h"

namespace {

using shoptest::ShopFixture;

class BrainPurchaseTest : public ShopFixture {};

TEST_F(BrainPurchaseTest, TheUsersBrainUpgradesAtTheRowsDiscountedPriceABotAtTheListPrice) {
    PlayerMain* user = lieDownUser(room);
    user->gemBuff.skillDmg = 0.5f;  // turret upgrade discount
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(user, RoomItemType::Turret, 0);  // the next level lists 200 gold
    auto* brain = user->gameObject()->addComponent<SurvivorBrain>();
    brain->setAiLevel(4);
    user->gold = 100;
    const RoomItemPrice rowPrice = RoomItemPurchase::computePrices(user, RoomItemType::Turret, *tile->nextItemAsset, true);
    EXPECT_EQ(rowPrice.gold, 100);
    EXPECT_TRUE(brain->tryUpgrade(tile));
    EXPECT_EQ(tile->level, 1);
    EXPECT_EQ(user->gold, 0);

    Room* botRoom = makeRoom(1, 1);
    Player* bot = lieDown(botRoom, 0);
    RoomTile* botTile = freeTiles(botRoom).front();
    botTile->initItem(bot, RoomItemType::Turret, 0);
    auto* botBrain = bot->gameObject()->addComponent<SurvivorBrain>();
    botBrain->setAiLevel(4);
    bot->gold = 199;
    EXPECT_FALSE(botBrain->tryUpgrade(botTile)) << "a bot has no gem discount";
    bot->gold = 200;
    EXPECT_TRUE(botBrain->tryUpgrade(botTile));
    EXPECT_EQ(bot->gold, 0);
}

TEST_F(BrainPurchaseTest, APurchaseThatCannotBePlacedCostsNothing) {
    Player* bot = lieDown(room, 0);
    bot->gold = 1000;
    RoomTile* tile = freeTiles(room).front();
    room->setBroken();
    EXPECT_FALSE(RoomItemPurchase::purchaseBuild(*bot, *tile, RoomItemType::Turret,
                                                 *VessimCitadelController::getItemAsset(RoomItemType::Turret, 0)));
    EXPECT_TRUE(tile->isEmpty());
    EXPECT_EQ(bot->gold, 1000);
    EXPECT_FALSE(RoomItemPurchase::purchaseUpgrade(*bot, *room->tileDoor));
    EXPECT_EQ(bot->gold, 1000);
}

}  // namespace
