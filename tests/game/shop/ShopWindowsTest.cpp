// The night room's shop windows as the user meets them: a tap on a sticker opens the build, upgrade
// or removal window, the buttons pay and build, upgrade or remove, and what each window offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Helper/AnalyticsLog.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopFixture.h"

namespace {

using shoptest::ShopFixture;

// Drives the night room's shop windows from taps to their effect on gold, energy, tile level and
// sound. The tests put the user in a room with set balances, open a window by sticker or through
// `global`, run frames so its rows exist, then tap the button a row shows and check the user, the
// tile and the window. Tiles, records and the user are shared state that a purchase changes at
// once, while a window needs `closeDown` before it is gone. Balances therefore carry over from
// step to step within a test.
class ShopWindowsTest : public ShopFixture {
protected:
    // The amounts are written straight into the fields, so the event has to follow them to tell
    // listeners that they changed. The user lies in the room first, through `shopper`.
    PlayerMain* userWith(int64_t gold, int64_t energy) {
        PlayerMain* user = shopper();
        user->gold = gold;
        user->energy = energy;
        PlayerResourceUpdatedEvent::trigger();
        return user;
    }
    // Goes through the tile's sticker, so the tile picks the window. The result is null when the
    // tap led to something else, such as the removal window of an item with no next level; callers
    // assert on it before use.
    PopupUpgradeItem* openUpgrade(RoomTile* tile) {
        clickSticker(tile->upgradableSticker()->gameObject());
        settle();
        return window<PopupUpgradeItem>();
    }
    // A removal row can exist and still be switched off, so a missing row and an inactive one both
    // count as not shown.
    static bool removeRowShown(const PopupUpgradeItem* w) {
        return w->iLvItemRemove && w->iLvItemRemove->gameObject()->activeSelf();
    }
};

TEST_F(ShopWindowsTest, AUserBuysATurretUpgradesTheDoorAndRemovesAGeneratorForHalfItsPrice) {
    // An odd price, set before the shop opens, so that the refund has to round: 75 / 2 gives 37.
    assets->listAssetEnergyTower[0] = record(5, 75, 0);
    PlayerMain* user = userWith(1000, 100);
    // Taken once, before anything is built: `free[1]` stays the same tile after `free[0]` is
    // filled.
    const std::vector<RoomTile*> free = freeTiles(room);

    // A tap on the build sticker of an empty tile: the shop opens on its first tab.
    clickSticker(free[0]->placableSticker());
    settle();
    PopupRoomItem* shop = window<PopupRoomItem>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->roomTile.get(), free[0]);
    EXPECT_EQ(shop->selectedTab(), 0);
    ILvRoomItem* turretRow = shop->rowOf(RoomItemType::Turret);
    ASSERT_NE(turretRow, nullptr);
    EXPECT_EQ(turretRow->textName->text(),
              GameplayHelper::getRoomItemLocalizedName(*VessimCitadelController::getItemAsset(RoomItemType::Turret, 0)));
    ASSERT_TRUE(tapButton(shownButton(turretRow)));
    EXPECT_EQ(free[0]->itemType, RoomItemType::Turret) << "the turret stands on the tapped tile";
    // The turret's first record costs 100: 1000 - 100 = 900.
    EXPECT_EQ(user->gold, 900);
    EXPECT_EQ(user->turretCount, 1);
    EXPECT_EQ(played("itemBuild"), 1u);
    // The purchase starts the closing, but the window stays findable until its object is being
    // destroyed, so time must pass before the check for null.
    closeDown();
    EXPECT_EQ(window<PopupRoomItem>(), nullptr) << "the shop closed after the purchase";

    // The door's upgrade: the door-repair sound.
    PopupUpgradeItem* upgrade = openUpgrade(room->tileDoor.get());
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeRow())));
    EXPECT_EQ(room->tileDoor->level, 1);
    EXPECT_EQ(user->gold, 800);
    EXPECT_EQ(played("buffHeal"), 1u);
    // The recorder has been running since the start of the test, so these counts also cover the
    // turret bought earlier: building it made no upgrade sound.
    EXPECT_EQ(played("itemUpgrade"), 0u);
    closeDown();

    // A generator built for 75 gold, then removed from its upgrade window: 37 back, no energy.
    clickSticker(free[1]->placableSticker());
    settle();
    ASSERT_TRUE(tapButton(shownButton(window<PopupRoomItem>()->rowOf(RoomItemType::EnergyTower))));
    EXPECT_EQ(user->gold, 725);
    closeDown();
    upgrade = openUpgrade(free[1]);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(removeRowShown(upgrade));
    EXPECT_EQ(upgrade->iLvItemRemove->buttonBuyGold->textPriceGold->text(), "37");
    ASSERT_TRUE(tapButton(shownButton(upgrade->iLvItemRemove.get())));
    EXPECT_TRUE(free[1]->isEmpty());
    // The balance was 725 after the purchase, and 725 + 37 = 762.
    EXPECT_EQ(user->gold, 762);
    EXPECT_EQ(user->energy, 100);
    EXPECT_EQ(user->energyTowerCount, 0);
    closeDown();
    EXPECT_EQ(window<PopupUpgradeItem>(), nullptr);
}

TEST_F(ShopWindowsTest, TheTabsShowOneListAtATimeAndGreyTheOtherTabsIcons) {
    // With nothing to spend, the tabs must still switch.
    userWith(0, 0);
    global->showPopupRoomItem(freeTiles(room).front());
    settle();
    PopupRoomItem* shop = window<PopupRoomItem>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->listTabItemTypes.size(), shop->listLayoutTab.size());
    size_t kinds = 0;
    for (const TabItemType& tab : shop->listTabItemTypes) kinds += tab.listType.size();
    EXPECT_EQ(shop->rows().size(), kinds) << "one row per kind of every tab";
    // Beds and doors are upgraded on their own tiles, so no tab of the build shop may offer them.
    for (const auto& row : shop->rows()) {
        EXPECT_NE(row->itemType, RoomItemType::Bed);
        EXPECT_NE(row->itemType, RoomItemType::Door);
    }
    // The first round taps the tab that is already selected, which must leave it selected.
    for (int32_t k = 0; k < static_cast<int32_t>(shop->listLayoutTab.size()); ++k) {
        ASSERT_TRUE(tapButton(shop->listNodeTab[size_t(k)]->getComponent<engine::Button>()));
        EXPECT_EQ(shop->selectedTab(), k);
        // All the tabs are checked after a tap, not just the tapped one, so a list or icon left on
        // from the tab before would show up.
        for (size_t i = 0; i < shop->listLayoutTab.size(); ++i) {
            const bool selected = static_cast<int32_t>(i) == k;
            EXPECT_EQ(shop->listLayoutTab[i]->gameObject()->activeSelf(), selected);
            EXPECT_EQ(shop->listNodeTab[i]->isPositive(), !selected);
            EXPECT_EQ(shop->listTabIcon[i]->greyscale(), !selected);
        }
    }
    // Opened again, the window starts on the first tab.
    shop->Close();
    // The loop left the last tab selected, so finding tab 0 afterwards shows that the choice isn't
    // carried into the next opening.
    closeDown();
    global->showPopupRoomItem(freeTiles(room).front());
    settle();
    EXPECT_EQ(window<PopupRoomItem>()->selectedTab(), 0);
}

TEST_F(ShopWindowsTest, TheDoorUpgradeSoundsTheRepairTheOthersTheUpgrade) {
    // Enough for the four upgrades in a row, since the same balance pays for them all.
    PlayerMain* user = userWith(100000, 1000);
    std::vector<RoomTile*> free = freeTiles(room);
    free[0]->initItem(user, RoomItemType::Turret, 0);
    free[1]->initItem(user, RoomItemType::EnergyTower, 0);
    struct Case {
        RoomTile* tile;
        const char* sound;
    };
    const Case cases[] = {{room->tileDoor.get(), "buffHeal"},
                          {room->listTileBed[0].get(), "itemUpgrade"},
                          {free[0], "itemUpgrade"},
                          {free[1], "itemUpgrade"}};
    for (const Case& c : cases) {
        // Both logs are emptied per case; otherwise the sound or item id of an earlier case could
        // satisfy the checks of this one.
        engine::Audio::recorder()->clear();
        AnalyticsLog::clearRecent();
        const RoomItemType type = c.tile->itemType;
        // Read before the tap, because the upgrade changes the tile's level in place.
        const int32_t before = c.tile->level;
        PopupUpgradeItem* upgrade = openUpgrade(c.tile);
        ASSERT_NE(upgrade, nullptr);
        ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeRow()))) << enumName(type);
        EXPECT_EQ(c.tile->level, before + 1) << enumName(type);
        EXPECT_EQ(played(c.sound), 1u) << enumName(type);
        // With the check above, a sum of 1 means the other sound stayed silent: the door gives 1 +
        // 0, a turret 0 + 1.
        EXPECT_EQ(played("buffHeal") + played("itemUpgrade"), 1u) << enumName(type);
        bool logged = false;
        // Levels count from 0 in the tile and from 1 in the log. A turret going from level 0 to 1
        // is logged with the suffix `_2`, hence `before + 2`.
        for (const auto& r : AnalyticsLog::recent())
            for (const std::string& v : r.values) logged = logged || v == enumName(type) + "_" + std::to_string(before + 2);
        EXPECT_TRUE(logged) << "the upgrade's analytics item id names the kind and its new level counted from 1";
        closeDown();
    }
}

TEST_F(ShopWindowsTest, OneUpgradeByAdPerNightForTheBedOrTheDoorAndNoRemovalOfEither) {
    PlayerMain* user = userWith(0, 0);
    // Tickets stand in for watching an ad, so the ad upgrade below can complete within the test.
    // One is spent, leaving 2.
    FreeAdTicketHelper::setValue(3, true);
    RoomTile* turret = freeTiles(room).front();
    turret->initItem(user, RoomItemType::Turret, 0);
    RoomTile* bed = room->listTileBed[0].get();
    RoomTile* door = room->tileDoor.get();

    struct Offer {
        RoomTile* tile;
        bool adRow;
        bool removeRow;
    };
    // This loop opens and closes the windows without buying, so the night's one ad upgrade is
    // still unused when it ends.
    for (const Offer& o : {Offer{bed, true, false}, Offer{door, true, false}, Offer{turret, false, true}}) {
        PopupUpgradeItem* w = openUpgrade(o.tile);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->adRow() != nullptr, o.adRow) << enumName(o.tile->itemType);
        EXPECT_EQ(removeRowShown(w), o.removeRow) << enumName(o.tile->itemType);
        EXPECT_FALSE(shownButton(w->upgradeRow())->isInteractable()) << "no gold: the paid upgrade waits";
        w->Close();
        closeDown();
    }

    // The bed upgraded by ad: nothing paid, one ad upgrade counted.
    PopupUpgradeItem* w = openUpgrade(bed);
    ASSERT_TRUE(tapButton(shownButton(w->adRow())));
    EXPECT_EQ(bed->level, 1);
    EXPECT_EQ(user->adUpgradeCount, 1);
    EXPECT_EQ(user->gold, 0);
    EXPECT_EQ(FreeAdTicketHelper::value(), 2);
    closeDown();
    // The door comes first although it was the bed that was upgraded: the two share one allowance,
    // counted on the user, so the door's ad row must be gone too.
    for (RoomTile* tile : {door, bed}) {
        w = openUpgrade(tile);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->adRow(), nullptr) << "no second ad upgrade this night, for " << enumName(tile->itemType);
        w->Close();
        closeDown();
    }
}

TEST_F(ShopWindowsTest, AnAdThatIsNotThereLeavesTheWindowOpenAndTheItemAsItWas) {
    // Unlike the test before, no tickets are put in place here.
    PlayerMain* user = userWith(0, 0);
    PopupUpgradeItem* w = openUpgrade(room->tileDoor.get());
    ASSERT_NE(w->adRow(), nullptr);
    // The button takes the tap, so it is the ad that fails to come and not a disabled button that
    // stops the upgrade.
    ASSERT_TRUE(tapButton(shownButton(w->adRow())));
    settle();
    // Compares the pointer: the same window must still be there, not a new one opened in its
    // place.
    EXPECT_EQ(window<PopupUpgradeItem>(), w);
    EXPECT_EQ(room->tileDoor->level, 0);
    EXPECT_EQ(user->adUpgradeCount, 0);
}

TEST_F(ShopWindowsTest, RemovingRefundsHalfTheCurrentRecordsListedPricesAndChargesNothing) {
    // Halves round down for gold and energy separately: 31 energy gives 15, and 1001 gold gives
    // 500. The expected button text covers the gold part.
    struct Case {
        int64_t gold;
        int32_t energy;
        const char* shownGold;
        int64_t backGold;
        int32_t backEnergy;
    };
    PlayerMain* user = userWith(0, 0);
    for (const Case& c : {Case{75, 0, "37", 37, 0}, Case{75, 31, "37", 37, 15}, Case{1001, 0, "500", 500, 0}}) {
        // The record is replaced before `initItem`, so the mirror placed below is built with this
        // case's prices.
        assets->assetMirror = record(1, c.gold, c.energy);
        // The removal in the round before emptied its tile, so the list of free tiles is fetched
        // again.
        RoomTile* tile = freeTiles(room).front();
        tile->initItem(user, RoomItemType::Mirror, 0);
        // Less than the listed gold price in all three cases. A removal that charged or checked
        // that price could not go through, and the sums below would differ.
        user->gold = 10;
        user->energy = 10;
        clickSticker(tile->upgradableSticker()->gameObject());
        settle();
        PopupRemoveItem* w = window<PopupRemoveItem>();
        ASSERT_NE(w, nullptr) << "a mirror has no next level: the removal window";
        ILvRoomItemRemove* row = w->iLvItemRemove.get();
        engine::Button* button = shownButton(row);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isInteractable()) << "the removal button is always enabled";
        const ButtonItemPrice* shown = row->priceButton(row->shownPriceButton());
        EXPECT_EQ(shown->textPriceGold->text(), c.shownGold);
        ASSERT_TRUE(tapButton(button));
        EXPECT_TRUE(tile->isEmpty());
        EXPECT_EQ(user->gold, 10 + c.backGold) << "the refund, and no price taken";
        EXPECT_EQ(user->energy, 10 + c.backEnergy);
        EXPECT_EQ(user->mirrorCount, 0);
        closeDown();
    }
}

TEST_F(ShopWindowsTest, ARemovalOfAnItemAlreadyGoneRefundsNothing) {
    PlayerMain* user = userWith(0, 0);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(user, RoomItemType::Compass, 0);
    clickSticker(tile->upgradableSticker()->gameObject());
    settle();
    PopupRemoveItem* w = window<PopupRemoveItem>();
    ASSERT_NE(w, nullptr);
    tile->clear();  // taken by the reaper while the window is open
    ASSERT_TRUE(tapButton(shownButton(w->iLvItemRemove.get())));
    // Starting from 0, any refund in gold would show here.
    EXPECT_EQ(user->gold, 0);
}

TEST_F(ShopWindowsTest, ATileOfAFallenRoomOpensNoWindow) {
    PlayerMain* user = userWith(1000, 0);
    std::vector<RoomTile*> free = freeTiles(room);
    free[0]->initItem(user, RoomItemType::Compass, 0);
    // The compass has to be placed before the room falls; the clicks after it must all be refused.
    room->setBroken();
    // The handlers are called directly, not through the stickers, so the refusal has to come from
    // behind the sticker. An empty tile, an item with no next level and the door would otherwise
    // lead to the three different windows checked below.
    free[1]->onClickToAddItem();
    free[0]->onClickToUpgradeItem();
    room->tileDoor->onClickToUpgradeItem();
    settle();
    EXPECT_EQ(window<PopupRoomItem>(), nullptr);
    EXPECT_EQ(window<PopupRemoveItem>(), nullptr);
    EXPECT_EQ(window<PopupUpgradeItem>(), nullptr);
}

TEST_F(ShopWindowsTest, APurchaseTheFallenRoomRefusesCostsNothing) {
    PlayerMain* user = userWith(1000, 0);
    RoomTile* tile = freeTiles(room).front();
    global->showPopupRoomItem(tile);
    settle();
    PopupRoomItem* shop = window<PopupRoomItem>();
    // The room falls after the shop is open, because a tile of a fallen room opens no window. That
    // leaves the purchase itself to refuse, and the row's button still takes the tap.
    room->setBroken();
    ASSERT_TRUE(tapButton(shownButton(shop->rowOf(RoomItemType::Turret))));
    EXPECT_TRUE(tile->isEmpty());
    EXPECT_EQ(user->gold, 1000) << "the price came back";
    EXPECT_EQ(played("itemBuild"), 0u);
}

TEST_F(ShopWindowsTest, ASecondTapWhileTheWindowClosesPaysNothing) {
    PlayerMain* user = userWith(1000, 0);
    RoomTile* tile = freeTiles(room).front();
    global->showPopupRoomItem(tile);
    settle();
    engine::Button* buy = shownButton(window<PopupRoomItem>()->rowOf(RoomItemType::Turret));
    // Pressed twice with no frames run in between, so the second press arrives before the window
    // has had time to close.
    buy->press();
    buy->press();
    EXPECT_EQ(user->gold, 900);

    tile->clear();
    // `initItem` places a turret without charging, so the balance is still 900 when the upgrade
    // window opens.
    tile->initItem(user, RoomItemType::Turret, 0);
    global->showPopupUpgradeItem(tile, tile->item->itemAsset, tile->nextItemAsset);
    settle();
    engine::Button* up = shownButton(window<PopupUpgradeItem>()->upgradeRow());
    up->press();
    up->press();
    EXPECT_EQ(tile->level, 1);
    // The upgrade costs 200: 900 - 200 = 700. A second one would have changed both the level and
    // the balance.
    EXPECT_EQ(user->gold, 700);
}

// A door revive taken while the door's upgrade window is open raises the door a level under the
// window: the row priced for the old level must not build the level after from the old record.
TEST_F(ShopWindowsTest, ADoorRevivedUnderAnOpenUpgradeWindowIsUpgradedFromItsNewLevelAtItsNewPrice) {
    // Gives level 2 a price different from level 1's 100, so the row's price tells which record it
    // was built from.
    std::const_pointer_cast<RoomItemAsset>(assets->listAssetDoor[2])->priceGold = 250;
    PlayerMain* user = userWith(1000, 0);
    // Pays for the diamond revive below.
    DiamondHelper::update(100, false);
    PopupUpgradeItem* upgrade = openUpgrade(room->tileDoor.get());
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(upgrade->upgradeRow(), nullptr);
    EXPECT_EQ(upgrade->upgradeRow()->priceGold, 100);

    // Enough damage to break the door and bring up the revive offer, with the upgrade window left
    // open beneath it.
    room->onDoorAttacked(5000);
    ASSERT_TRUE(room->door->isRevivePending());
    PopupReviveDoor* offer = window<PopupReviveDoor>();
    ASSERT_NE(offer, nullptr);
    seconds(0.5f);
    tap(part(offer, "ButtonReviveDiamond"));
    seconds(0.5f);
    ASSERT_EQ(room->tileDoor->level, 1) << "the revive raised the door";
    ASSERT_EQ(window<PopupUpgradeItem>(), upgrade) << "the upgrade window is still open";

    // The row still priced for level 1: nothing built, the price back, and the window then offers
    // level 2 at its own price.
    ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeRow())));
    EXPECT_EQ(room->tileDoor->level, 1);
    // Checked along with the level: building from the wrong record could leave the level right and
    // the HP wrong.
    EXPECT_EQ(room->door->maxHp(), roomtest::DOOR_HP[1]);
    EXPECT_EQ(user->gold, 1000);
    // The refused purchase renews the offer over the next frames, so the row is asked for again
    // afterwards and no earlier pointer is kept.
    frames(2);
    ASSERT_EQ(window<PopupUpgradeItem>(), upgrade);
    ASSERT_NE(upgrade->upgradeRow(), nullptr);
    EXPECT_EQ(upgrade->upgradeRow()->priceGold, 250);
    ASSERT_TRUE(tapButton(shownButton(upgrade->upgradeRow())));
    EXPECT_EQ(room->tileDoor->level, 2);
    EXPECT_EQ(room->door->maxHp(), roomtest::DOOR_HP[2]) << "the HP of the level built";
    // Just the second tap is paid for: 1000 - 250 = 750.
    EXPECT_EQ(user->gold, 750);

    // Nor does the purchase itself take a record that is not the tile's next level.
    EXPECT_FALSE(RoomItemPurchase::upgradeItem(*room->tileDoor, assets->listAssetDoor[2]));
    EXPECT_EQ(room->tileDoor->level, 2);
}

TEST_F(ShopWindowsTest, AnUpgradeWindowOpenedAgainWhileShownKeepsOneSetOfRows) {
    PlayerMain* user = userWith(0, 0);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(user, RoomItemType::Turret, 0);
    global->showPopupUpgradeItem(tile, tile->item->itemAsset, tile->nextItemAsset);
    // The second call comes before any frame has run, so both requests meet before the window is
    // settled.
    global->showPopupUpgradeItem(tile, tile->item->itemAsset, tile->nextItemAsset);
    settle();
    PopupUpgradeItem* w = window<PopupUpgradeItem>();
    ASSERT_NE(w, nullptr);
    // `rowsUnder` counts inactive rows too but skips those being destroyed, so a hidden duplicate
    // would raise the count above 2.
    EXPECT_EQ(rowsUnder(w).size(), 2u) << "the upgrade row and the removal row";
    EXPECT_EQ(w->layout->children().back(), w->iLvItemRemove->transform()) << "the removal row comes last";
}

}  // namespace
