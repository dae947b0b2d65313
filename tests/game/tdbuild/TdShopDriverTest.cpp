// The automated tower-defence player buys as a finger does: a tap on the tile's marker, a wait for
// the shop window, a tap on the offer's button (the tab first when the offer sits on another one),
// and the outcome read once the window has closed. An offer that cannot be paid is not tapped: the
// window is closed by its close button.
#include <optional>

#include "game/tdbuild/TdShopFixture.h"
#include "Autoplay/TdShopTaps.h"

namespace {

using vessim::PointerTapper;
using vessim::TdShopTaps;

// ---- the tests --------------------------------------------------------------------------------------

class TdShopDriverTest : public tdshop::TdShopFixture {
protected:
    // Runs the taps frame by frame, as the automated player's update does, until an outcome comes.
    std::optional<TdShopTaps::Outcome> drive(TdShopTaps& shop, int limitFrames = 600) {
        for (int i = 0; i < limitFrames; ++i) {
            pointer.update();
            if (auto done = shop.update(pointer)) return done;
            frames(1);
        }
        return std::nullopt;
    }
    PointerTapper pointer;
};

TEST_F(TdShopDriverTest, BuildsATurretUpgradesTheBedAndBuildsOnTheSecondTab) {
    TdPlayer* hero = heroInBed(5000, 500);
    ASSERT_NE(hero, nullptr);
    TdShopTaps shop;
    TdRoomTile* spot = emptyTiles().front();
    const int64_t turretPrice = controller->getItemAsset(TdRoomItemType::Turret, 0)->priceGold;
    ASSERT_TRUE(shop.start(spot, TdRoomItemType::Turret, TdShopTaps::Kind::Build));
    EXPECT_FALSE(shop.start(emptyTiles().back(), TdRoomItemType::Turret, TdShopTaps::Kind::Build)) << "one purchase at a time";
    auto done = drive(shop);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->placed);
    EXPECT_FALSE(done->paidWithoutPlacing);
    EXPECT_EQ(spot->itemType, TdRoomItemType::Turret);
    EXPECT_EQ(hero->gold(), 5000 - turretPrice);

    TdRoomTile* bed = room()->tileBed.get();
    const int64_t bedPrice = bed->nextItemAsset->priceGold;
    const int64_t gold = hero->gold();
    ASSERT_TRUE(shop.start(bed, TdRoomItemType::Bed, TdShopTaps::Kind::Upgrade));
    done = drive(shop);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->placed);
    EXPECT_EQ(bed->level, 1);
    EXPECT_EQ(hero->gold(), gold - bedPrice);

    TdRoomTile* mine = emptyTiles().front();
    ASSERT_TRUE(shop.start(mine, TdRoomItemType::OreCopper, TdShopTaps::Kind::Build));
    done = drive(shop);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->placed) << "the economy tab was opened first";
    EXPECT_EQ(mine->itemType, TdRoomItemType::OreCopper);
    EXPECT_EQ(window<PopupTdRoomItem>(), nullptr);
}

TEST_F(TdShopDriverTest, AnOfferThatCannotBePaidClosesTheWindowAndTakesNothing) {
    TdPlayer* hero = heroInBed(10, 0);
    ASSERT_NE(hero, nullptr);
    TdShopTaps shop;
    TdRoomTile* spot = emptyTiles().front();
    ASSERT_TRUE(shop.start(spot, TdRoomItemType::Turret, TdShopTaps::Kind::Build));
    const auto done = drive(shop);
    ASSERT_TRUE(done.has_value());
    EXPECT_FALSE(done->placed);
    EXPECT_FALSE(done->paidWithoutPlacing);
    EXPECT_TRUE(spot->isEmpty());
    EXPECT_EQ(hero->gold(), 10);
    EXPECT_EQ(window<PopupTdRoomItem>(), nullptr) << "closed by its close button";
    EXPECT_FALSE(shop.busy());
}

}  // namespace
