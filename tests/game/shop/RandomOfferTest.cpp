// The free random-item offer: what it proposes, which choices need an ad, and what a choice builds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Helper/FreeAdTicketHelper.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/shop/ShopFixture.h"

namespace {

using shoptest::ShopFixture;

class RandomOfferTest : public ShopFixture {
protected:
    PopupGetRandomItem* openOffer() {
        global->showPopupGetRandomItem();
        settle();
        return window<PopupGetRandomItem>();
    }
    static engine::Button* entryButton(ILvGetRandomItem* entry) { return entry->getComponent<engine::Button>(); }
};

TEST_F(RandomOfferTest, ThreeDifferentKindsNeverABedDoorTurretOrOreAndAlwaysOneFreeAndOneAd) {
    shopper();
    const std::set<RoomItemType> never = {RoomItemType::None,      RoomItemType::Bed,     RoomItemType::Door,
                                          RoomItemType::Turret,    RoomItemType::OreCopper, RoomItemType::OreSilver,
                                          RoomItemType::OreGold,   RoomItemType::OreDiamond};
    int thirdAd = 0;
    constexpr int kSeeds = 120;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::seed(static_cast<uint64_t>(seed));
        PopupGetRandomItem* offer = openOffer();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(PopupGetRandomItem::instance(), offer);
        ASSERT_EQ(offer->listUiItem.size(), 3u);
        std::set<RoomItemType> kinds;
        int ads = 0;
        for (const auto& entry : offer->listUiItem) {
            EXPECT_EQ(never.count(entry->itemType), 0u) << "seed " << seed << ": " << enumName(entry->itemType);
            kinds.insert(entry->itemType);
            ads += entry->needsAd() ? 1 : 0;
            EXPECT_FALSE(entry->textName->text().empty());
        }
        EXPECT_EQ(kinds.size(), 3u) << "seed " << seed;
        EXPECT_GE(ads, 1) << "seed " << seed;
        EXPECT_LE(ads, 2) << "seed " << seed;
        thirdAd += ads == 2 ? 1 : 0;
        offer->Close();
        closeDown();
    }
    // The third choice needs an ad four times in ten: far from never and from always.
    EXPECT_GT(thirdAd, kSeeds / 5);
    EXPECT_LT(thirdAd, kSeeds * 3 / 5);
}

TEST_F(RandomOfferTest, TheAdFlagsBeforeShufflingFollowTheDraw) {
    EXPECT_EQ(RandomItemChoice::adFlags(0.f), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RandomItemChoice::adFlags(0.59f), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RandomItemChoice::adFlags(0.6f), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(RandomItemChoice::adFlags(1.f), (std::vector<bool>{true, true, false}));
}

TEST_F(RandomOfferTest, AFreeChoiceIsBuiltAtOnceAnAdChoiceOnlyAfterTheAd) {
    PlayerMain* user = shopper();
    user->gold = 10;
    PopupGetRandomItem* offer = openOffer();
    ILvGetRandomItem* free = nullptr;
    ILvGetRandomItem* ad = nullptr;
    for (const auto& e : offer->listUiItem) (e->needsAd() ? ad : free) = e.get();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(ad, nullptr);

    // No ticket and no ad ready: the offer stays and nothing is built.
    ASSERT_TRUE(tapButton(entryButton(ad)));
    settle();
    EXPECT_EQ(window<PopupGetRandomItem>(), offer);
    EXPECT_EQ(freeTiles(room).size(), 2u);

    // The back key leaves an offer of the run open.
    backKey();
    settle();
    EXPECT_EQ(window<PopupGetRandomItem>(), offer);

    const RoomItemType kind = free->itemType;
    ASSERT_TRUE(tapButton(entryButton(free)));
    EXPECT_EQ(freeTiles(room).size(), 1u);
    EXPECT_TRUE(user->hasItemType(kind)) << "built for the user at level 0";
    EXPECT_EQ(user->gold, 10) << "nothing paid";
    EXPECT_EQ(played("itemBuild"), 0u) << "no sound";
    closeDown();
    EXPECT_EQ(window<PopupGetRandomItem>(), nullptr);

    // With a ticket the ad choice is taken.
    FreeAdTicketHelper::setValue(1, true);
    offer = openOffer();
    for (const auto& e : offer->listUiItem)
        if (e->needsAd()) ad = e.get();
    const RoomItemType adKind = ad->itemType;
    ASSERT_TRUE(tapButton(entryButton(ad)));
    EXPECT_TRUE(user->hasItemType(adKind));
    EXPECT_EQ(freeTiles(room).size(), 0u);
    closeDown();

    // A full room: the choice is lost, quietly.
    offer = openOffer();
    for (const auto& e : offer->listUiItem)
        if (!e->needsAd()) free = e.get();
    ASSERT_TRUE(tapButton(entryButton(free)));
    closeDown();
    EXPECT_EQ(window<PopupGetRandomItem>(), nullptr);
    EXPECT_EQ(user->listTile.size(), 2u);
}

// A choice the offer never filled (fewer kinds than choices) is no item: a tap on it builds
// nothing and leaves the offer open for the others.
TEST_F(RandomOfferTest, AChoiceWithoutAnItemTakesNothing) {
    PlayerMain* user = shopper();
    PopupGetRandomItem* offer = openOffer();
    ILvGetRandomItem* free = nullptr;
    for (const auto& e : offer->listUiItem)
        if (!e->needsAd()) free = e.get();
    ASSERT_NE(free, nullptr);
    free->itemType = RoomItemType::None;
    ASSERT_TRUE(tapButton(entryButton(free)));
    settle();
    EXPECT_EQ(window<PopupGetRandomItem>(), offer);
    EXPECT_EQ(freeTiles(room).size(), 2u);
    EXPECT_EQ(user->listTile.size(), 0u);
}

}  // namespace
