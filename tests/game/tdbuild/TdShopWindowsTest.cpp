// The tower-defence shop windows as a player uses them in a run: a tap on an empty tile opens the
// build window, a bought turret stands, a tap on it opens its upgrade window, the upgrade and the
// removal go through their buttons. The bed and the door offer an ad upgrade once a run and no
// removal; a destroyed door is never upgraded; the random-building offer builds one free kind.
#include "Game/TowerDefense/TdPlayerMain.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/AnalyticsLog.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "game/tdbuild/TdShopFixture.h"

namespace {

using tdshop::TdShopFixture;

// Some tests tap the world's markers and others open the windows through global. Each waits with
// settle() before looking a window up, because windows need time to open and to finish closing.
class TdShopWindowsTest : public TdShopFixture {};

TEST_F(TdShopWindowsTest, BuildUpgradeAndRemoveATurretByTaps) {
    TdPlayer* hero = heroInBed(5000, 500);
    ASSERT_NE(hero, nullptr);
    TdRoomTile* spot = emptyTiles().front();
    // The marker has to be showing, since it is what the next tap aims at.
    ASSERT_TRUE(spot->placableShown());

    tapWorld(spot->placableSticker.get());
    settle();
    auto* shop = window<PopupTdRoomItem>();
    ASSERT_NE(shop, nullptr) << "a tap on an empty tile opens the build window";
    EXPECT_EQ(shop->tile.get(), spot);
    EXPECT_EQ(shop->selectedTab(), 0);
    ILvTdRoomItem* offer = shop->itemOf(TdRoomItemType::Turret);
    ASSERT_NE(offer, nullptr);
    // Levels count from 0, so a newly built turret is paid for with the level 0 record.
    const TdRoomItemAssetPtr level0 = controller->getItemAsset(TdRoomItemType::Turret, 0);
    ASSERT_TRUE(tapButton(shownButton(offer)));
    settle();
    EXPECT_EQ(window<PopupTdRoomItem>(), nullptr);
    EXPECT_EQ(spot->itemType, TdRoomItemType::Turret);
    EXPECT_EQ(spot->level, 0);
    EXPECT_EQ(hero->turretCount(), 1);
    EXPECT_EQ(hero->gold(), 5000 - level0->priceGold);
    EXPECT_EQ(played("itemBuild"), 1u);

    // Its marker opens the upgrade window: the next level at its price, no ad (a turret), the
    // removal last.
    tapWorld(spot->upgradableSticker->gameObject());
    settle();
    auto* upgrade = window<PopupUpgradeTdItem>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->adItem(), nullptr);
    ILvTdRoomItemRemove* remove = upgrade->iLvItemRemove.get();
    ASSERT_TRUE(remove->gameObject()->activeSelf());
    // Last among its siblings, which places the removal after the other offers.
    EXPECT_EQ(remove->transform()->getSiblingIndex(), remove->transform()->parent()->childCount() - 1);
    const TdRoomItemAssetPtr level1 = controller->getItemAsset(TdRoomItemType::Turret, 1);
    // Read after the build was paid, so the difference below is the upgrade's price alone.
    const int64_t gold = hero->gold();
    ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeItem())));
    settle();
    EXPECT_EQ(spot->level, 1);
    EXPECT_EQ(hero->gold(), gold - level1->priceGold);
    EXPECT_EQ(played("itemUpgrade"), 1u);
    // The upgrade is logged with the kind and the new level counted from 1.
    std::vector<std::string> row;
    // Walks the log from the newest record back and stops at the first row that has values. The
    // upgrade's row therefore has to be the latest one written.
    for (auto it = AnalyticsLog::recent().rbegin(); it != AnalyticsLog::recent().rend() && row.empty(); ++it)
        if (it->kind == AnalyticsLog::Record::Kind::Row) row = it->values;
    EXPECT_EQ(row, (std::vector<std::string>{"ingame_upgrade_TowerDefense", "Turret_2"}));

    // Removed through the removal offer: half the current level's prices come back.
    tapWorld(spot->upgradableSticker->gameObject());
    settle();
    // The marker opened a new window, so the pointer is looked up again instead of reusing the one
    // from the upgrade.
    upgrade = window<PopupUpgradeTdItem>();
    ASSERT_NE(upgrade, nullptr);
    const int64_t goldBefore = hero->gold();
    const int64_t energyBefore = hero->energy();
    ASSERT_TRUE(tapButton(shownButton(upgrade->iLvItemRemove.get())));
    settle();
    EXPECT_TRUE(spot->isEmpty());
    EXPECT_EQ(hero->turretCount(), 0);
    // Only the level 1 record counts; the gold paid for level 0 is not returned. The division
    // drops a remainder, so a price of 125 would give back 62.
    EXPECT_EQ(hero->gold() - goldBefore, level1->priceGold / 2);
    EXPECT_EQ(hero->energy() - energyBefore, level1->priceEnergy / 2);
    EXPECT_EQ(window<PopupUpgradeTdItem>(), nullptr);
}

TEST_F(TdShopWindowsTest, TheBedAndTheDoorOfferOneAdUpgradeARunAndNoRemoval) {
    TdPlayer* hero = heroInBed(0, 0);
    ASSERT_NE(hero, nullptr);
    // Two tickets are given though one is expected to go, so the count of 1 at the end shows that
    // exactly one was spent.
    FreeAdTicketHelper::update(2, false);  // a ticket stands in for a watched ad
    TdRoomTile* door = room()->tileDoor.get();
    TdRoomTile* bed = room()->tileBed.get();
    // The order matters: the door comes first and uses up the run's ad upgrade, which is why the
    // bed must then offer none.
    for (TdRoomTile* tile : {door, bed}) {
        SCOPED_TRACE(enumName(tile->itemType));
        global->showPopupUpgradeTdItem(tile, tile->item->itemAsset, tile->nextItemAsset);
        settle();
        auto* upgrade = window<PopupUpgradeTdItem>();
        ASSERT_NE(upgrade, nullptr);
        EXPECT_FALSE(upgrade->iLvItemRemove->gameObject()->activeSelf());
        // The hero has neither gold nor energy, so the door's upgrade below can come only from the
        // ad offer.
        EXPECT_FALSE(shownButton(upgrade->upgradeItem())->isInteractable()) << "nothing to pay with";
        if (tile == door) {
            ASSERT_NE(upgrade->adItem(), nullptr);
            ASSERT_TRUE(tapButton(shownButton(upgrade->adItem())));
            settle();
            EXPECT_EQ(door->level, 1);
            EXPECT_EQ(hero->adUpgradeCount(), 1);
        } else {
            EXPECT_EQ(upgrade->adItem(), nullptr) << "one ad upgrade a run";
            upgrade->Close();
            settle();
        }
    }
    EXPECT_EQ(FreeAdTicketHelper::value(), 1);
    // The bed was eligible for an upgrade but nothing was bought for it, so it stays at its first
    // level.
    EXPECT_EQ(bed->level, 0);
}

TEST_F(TdShopWindowsTest, ADestroyedDoorIsNotUpgradedAndItsRoomStaysBroken) {
    TdPlayer* hero = heroInBed(100000, 100000);
    ASSERT_NE(hero, nullptr);
    TdRoomTile* door = room()->tileDoor.get();
    // The window is open when the door falls: the paid tap gives the price back and upgrades nothing.
    global->showPopupUpgradeTdItem(door, door->item->itemAsset, door->nextItemAsset);
    settle();
    auto* upgrade = window<PopupUpgradeTdItem>();
    ASSERT_NE(upgrade, nullptr);
    // The door falls after the window has built its upgrade offer, so that offer stays on screen
    // and can still be tapped.
    room()->door()->destroy();
    ASSERT_TRUE(room()->isBroken());
    const int64_t gold = hero->gold();
    const int64_t energy = hero->energy();
    ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeItem())));
    settle();
    EXPECT_EQ(door->level, 0);
    EXPECT_TRUE(room()->isBroken());
    // Compares the balance before the tap with the one after it, so a price that is taken and
    // given back within the tap passes as well.
    EXPECT_EQ(hero->gold(), gold);
    EXPECT_EQ(hero->energy(), energy);
    EXPECT_EQ(window<PopupUpgradeTdItem>(), nullptr);

    // Opened on the destroyed door: no upgrade is offered, the window says why.
    global->showPopupUpgradeTdItem(door, door->item->itemAsset, door->nextItemAsset);
    settle();
    upgrade = window<PopupUpgradeTdItem>();
    ASSERT_NE(upgrade, nullptr);
    // The window opens all the same, but without an upgrade offer, so callers have to expect a
    // null upgradeItem() here.
    EXPECT_EQ(upgrade->upgradeItem(), nullptr);
    EXPECT_EQ(upgrade->adItem(), nullptr);
    EXPECT_TRUE(upgrade->textDoorDestroyed->activeSelf());
    EXPECT_FALSE(upgrade->iLvItemRemove->gameObject()->activeSelf());
}

TEST_F(TdShopWindowsTest, ATileFilledWhileTheBuildWindowIsOpenKeepsItsBuildingAndTheGold) {
    TdPlayer* hero = heroInBed(5000, 0);
    ASSERT_NE(hero, nullptr);
    TdRoomTile* spot = emptyTiles().front();
    global->showPopupTdRoomItem(spot);
    settle();
    auto* shop = window<PopupTdRoomItem>();
    ASSERT_NE(shop, nullptr);
    // Placed directly at level 2, so that a purchase going through would show as a different
    // level, a second turret or missing gold.
    spot->initItem(hero, TdRoomItemType::Turret, 2);  // an airdrop's turret lands there
    // The open window does not disable the offer when the tile fills, so the tap goes through and
    // the purchase itself has to refuse.
    ASSERT_TRUE(tapButton(shownButton(shop->itemOf(TdRoomItemType::Turret))));
    settle();
    EXPECT_EQ(spot->level, 2);
    EXPECT_EQ(hero->turretCount(), 1);
    EXPECT_EQ(hero->gold(), 5000);
}

TEST_F(TdShopWindowsTest, TheRandomOfferBuildsOneKindOnAnEmptyTile) {
    TdPlayer* hero = heroInBed();
    ASSERT_NE(hero, nullptr);
    const int32_t empty = room()->emptyTileCount();
    global->showPopupGetRandomTdItem();
    settle();
    auto* offer = PopupGetRandomTdItem::instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->listUiItem.size(), 3u);
    std::vector<TdRoomItemType> kinds;
    int ads = 0;
    ILvGetRandomTdItem* free = nullptr;
    for (const auto& choice : offer->listUiItem) {
        kinds.push_back(choice->itemType);
        // The range check compares the enum's numeric values, so it relies on the kinds this offer
        // may draw lying between EnergyTower and Refrig in the declaration.
        EXPECT_GE(static_cast<int>(choice->itemType), static_cast<int>(TdRoomItemType::EnergyTower));
        EXPECT_LE(static_cast<int>(choice->itemType), static_cast<int>(TdRoomItemType::Refrig));
        if (choice->needsAd()) ++ads;
        else free = choice.get();
    }
    // Sorted first because std::unique finds only neighbouring duplicates; if it returns the end,
    // no kind was repeated.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end()) << "three different kinds";
    EXPECT_GE(ads, 1);
    ASSERT_NE(free, nullptr);
    // Copied before the tap, because the tap closes the window that owns the choice.
    const TdRoomItemType picked = free->itemType;
    tap(free->gameObject());
    settle();
    EXPECT_EQ(PopupGetRandomTdItem::instance(), nullptr);
    EXPECT_EQ(room()->emptyTileCount(), empty - 1);
    EXPECT_TRUE(hero->hasItemType(picked));
    EXPECT_EQ(hero->gold(), 0) << "nothing is paid";

    // With every tile taken the offer closes and builds nothing.
    for (TdRoomTile* t : emptyTiles()) t->initItem(hero, TdRoomItemType::OreCopper, 0);
    // Counted after the room was filled, so any building added by the offer would change the size.
    const size_t owned = hero->listTile.size();
    global->showPopupGetRandomTdItem();
    settle();
    ILvGetRandomTdItem* any = nullptr;
    // The offer still opens in a full room and still has a free choice; it is the pick that builds
    // nothing.
    for (const auto& choice : PopupGetRandomTdItem::instance()->listUiItem)
        if (!choice->needsAd()) any = choice.get();
    ASSERT_NE(any, nullptr);
    tap(any->gameObject());
    settle();
    EXPECT_EQ(PopupGetRandomTdItem::instance(), nullptr);
    EXPECT_EQ(hero->listTile.size(), owned);
}

TEST_F(TdShopWindowsTest, AnAirdropPaysTheHeroByItsBedLevel) {
    struct Case {
        AirdropKind kind;
        int32_t bedLevel;
        int64_t gold;
        int64_t energy;
    };
    // Bed levels must not fall from one row to the next, because the loop below can only raise the
    // bed: it goes 0, 5, 7, 8, 9 within one run. The amount is the same scale for gold and energy,
    // and the balance not named by the kind must stay unchanged.
    const Case cases[] = {
        {AirdropKind::IngameGold, 0, 200, 0},
        {AirdropKind::IngameGold, 5, 320, 0},
        {AirdropKind::IngameEnergy, 7, 0, 320},
        {AirdropKind::IngameGold, 8, 1280, 0},
        {AirdropKind::IngameEnergy, 9, 0, 640},
    };
    TdPlayer* hero = heroInBed();
    ASSERT_NE(hero, nullptr);
    // The received count is read from TdPlayerMain, so the cast also checks that the hero is of
    // that type.
    auto* mainHero = dynamic_cast<TdPlayerMain*>(hero);
    ASSERT_NE(mainHero, nullptr);
    TdRoomTile* bed = room()->tileBed.get();
    // Carried across the cases and raised by one in each, so a drop counted twice or not at all
    // fails at its own case.
    int32_t received = mainHero->airdropReceivedCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bedLevel);
        while (bed->level < c.bedLevel) bed->upgradeItem();
        // Read after the bed was raised, so that nothing the upgrades do to the balances enters
        // the sums.
        const int64_t gold = hero->gold();
        const int64_t energy = hero->energy();
        global->showPopupAirdrop(c.kind, true);
        settle();
        auto* airdrop = window<PopupAirdrop>();
        ASSERT_NE(airdrop, nullptr);
        airdrop->onClickButtonReceive();
        settle();
        // Gold and energy are already paid when the claim window appears, unlike the turret drop,
        // which waits for the claim.
        EXPECT_EQ(hero->gold() - gold, c.gold);
        EXPECT_EQ(hero->energy() - energy, c.energy);
        EXPECT_EQ(mainHero->airdropReceivedCount(), ++received);
        auto* claim = window<PopupClaimReward>();
        ASSERT_NE(claim, nullptr) << "the claim window follows";
        // Closed so that the next case finds its own claim window and not this one.
        claim->Close();
        settle();
    }
}

TEST_F(TdShopWindowsTest, ATurretAirdropStandsOnAnEmptyTileAndNothingWhenTheRoomIsFull) {
    TdPlayer* hero = heroInBed();
    ASSERT_NE(hero, nullptr);
    // Opens a turret drop, receives it and returns the claim window that follows, or null when
    // either window is not there. The turret itself is placed by the claim's onClick, which is
    // left to the caller.
    auto receiveTurret = [&]() -> PopupClaimReward* {
        global->showPopupAirdrop(AirdropKind::Turret, true);
        settle();
        auto* airdrop = window<PopupAirdrop>();
        if (!airdrop) return nullptr;
        airdrop->onClickButtonReceive();
        settle();
        return window<PopupClaimReward>();
    };
    const int32_t empty = room()->emptyTileCount();
    PopupClaimReward* claim = receiveTurret();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->rewardType, ClaimRewardType::Turret);
    // For a turret the claim's amount carries the level, not a number of turrets.
    const int32_t level = claim->amount;
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 3);
    EXPECT_EQ(room()->emptyTileCount(), empty) << "the turret waits for the claim";
    claim->onClick();
    settle();
    EXPECT_EQ(room()->emptyTileCount(), empty - 1);
    EXPECT_EQ(hero->turretCount(), 1);
    // Starts at -1, a value outside the range checked above, so the comparison fails if no turret
    // is found. One turret stands at this point, so the loop has a single match.
    int32_t placedLevel = -1;
    for (const engine::Ref<TdRoomTile>& t : room()->listTile)
        if (t && t->itemType == TdRoomItemType::Turret) placedLevel = t->level;
    EXPECT_EQ(placedLevel, level);

    // emptyTiles() returns a list made before the loop starts, so filling the tiles does not
    // disturb the iteration.
    for (TdRoomTile* t : emptyTiles()) t->initItem(hero, TdRoomItemType::OreCopper, 0);
    claim = receiveTurret();
    ASSERT_NE(claim, nullptr) << "the claim window shows though no tile is free";
    claim->onClick();
    settle();
    // The count is still 1 from the first drop: with no empty tile the second claim places nothing
    // and replaces no building with a turret.
    EXPECT_EQ(hero->turretCount(), 1);
}

}  // namespace
