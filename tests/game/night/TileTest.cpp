// Room tiles: building, upgrading and clearing items, the templates by kind and level, the two
// stickers and the windows their clicks open, and the monster's timed tile effects on the night clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Night/RoomItem.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/PointerClickDispatcher.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Game/Night/Windows/PopupRemoveItem.h"
#include "Game/Night/Windows/PopupRoomItem.h"
#include "Game/Night/Windows/PopupUpgradeItem.h"
#include "game/night/RoomFixture.h"

namespace {

// Drives single tiles directly: a player is laid down in a room, an item is built on a free tile,
// and then the tile's item, level, stickers, effect markers and any opened window are read back.
// Clicks go through click() and the result is looked up with window(). Time is moved in two ways,
// seconds() and nightSeconds(), and the pause test depends on telling them apart. Objects are held
// as raw pointers across upgrades and clears to see what became of the old ones.
class TileTest : public roomtest::RoomFixture {
protected:
    // Calls the handler on the sticker's face directly, so pointer hits are not covered. A failed
    // ASSERT here leaves just this helper and the test goes on, which is why callers check the
    // window themselves.
    void click(engine::GameObject* sticker) {
        ASSERT_NE(sticker, nullptr);
        auto* dispatcher = RoomTile::stickerFace(sticker)->getComponent<PointerClickDispatcher>();
        ASSERT_NE(dispatcher, nullptr);
        ASSERT_TRUE(dispatcher->onClick);
        dispatcher->onClick();
    }
    // The live window of class W under the global canvas (the newest), or none.
    template <class W>
    W* window() const {
        // Walks the list from its end to meet the newest first. A closed window may still hang
        // under the canvas while it is being destroyed, so those are passed over.
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }
};

// ---- build, upgrade, clear ------------------------------------------------------------------------

TEST_F(TileTest, AnItemIsBuiltFromTheTemplateOfItsKindAndLevelAndLevelsPastThirtyShareOne) {
    Player* bot = lieDown(room, 0);
    RoomTile* tile = freeTiles(room).front();
    // Level 31 is the first past the shared template, so the object's name and its record must
    // differ: the name stays at 30 while the record is that of 31.
    tile->initItem(bot, RoomItemType::Turret, 31);
    ASSERT_NE(tile->item.get(), nullptr);
    EXPECT_EQ(tile->item->gameObject()->name(), "Turret 30") << "the level-30 template";
    EXPECT_EQ(*tile->item->itemAsset, *VessimCitadelController::getItemAsset(RoomItemType::Turret, 31))
        << "with the level-31 record";
    // Keeps the check above meaningful: if records 30 and 31 were equal, it could not tell which
    // one the item got.
    EXPECT_NE(*tile->item->itemAsset, *VessimCitadelController::getItemAsset(RoomItemType::Turret, 30));
    EXPECT_EQ(tile->item->transform()->parent(), tile->transform());
    EXPECT_EQ(tile->level, 31);
    ASSERT_NE(tile->nextItemAsset, nullptr);
    EXPECT_EQ(*tile->nextItemAsset, *VessimCitadelController::getItemAsset(RoomItemType::Turret, 32));

    // Only the upgradable kinds have a next level.
    RoomTile* compass = freeTiles(room).front();
    compass->initItem(bot, RoomItemType::Compass, 0);
    EXPECT_EQ(compass->nextItemAsset, nullptr);
    // With no next record, upgradeItem() must leave both the item object and the level as they
    // were, so the pointer is compared and not just the kind.
    RoomItem* before = compass->item.get();
    compass->upgradeItem();
    EXPECT_EQ(compass->item.get(), before);
    EXPECT_EQ(compass->level, 0);
}

TEST_F(TileTest, AnUpgradeReplacesTheItemAndTheUsersUpgradeShowsItsEffect) {
    PlayerMain* user = lieDownUser(room);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(user, RoomItemType::Turret, 0);
    RoomItem* first = tile->item.get();
    tile->upgradeItem();
    EXPECT_EQ(tile->level, 1);
    EXPECT_NE(tile->item.get(), first);
    // No frame has run since the upgrade, so the old item was switched off by upgradeItem()
    // itself.
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the old item is gone at once";
    bool effectShown = false;
    // The pool lists idle objects too, so an effect counts when it is active and stands at the
    // tile's x.
    for (const auto& fx : night->fxUpgradePooler->pooled())
        effectShown = effectShown || (fx && fx->activeSelf() && fx->transform()->position().x == tile->transform()->position().x);
    EXPECT_TRUE(effectShown);

    // A bot's upgrade shows nothing.
    Room* botRoom = makeRoom(1, 1);
    Player* bot = lieDown(botRoom, 0);
    RoomTile* botTile = freeTiles(botRoom).front();
    botTile->initItem(bot, RoomItemType::EnergyTower, 0);
    // The loop below rejects any active effect in the shared pool, so one left over from the
    // user's upgrade would fail the bot's check.
    seconds(1.2f);  // the user's effect has faded
    botTile->upgradeItem();
    for (const auto& fx : night->fxUpgradePooler->pooled()) EXPECT_FALSE(fx && fx->activeSelf());
}

// ---- stickers and windows -------------------------------------------------------------------------

TEST_F(TileTest, StickerClicksOpenTheBuildTheUpgradeOrTheRemovalWindow) {
    PlayerMain* user = lieDownUser(room);
    // Taken once, so free[0] and free[1] keep meaning the same two tiles after items stand on
    // them.
    std::vector<RoomTile*> free = freeTiles(room);

    click(free[0]->placableSticker());
    PopupRoomItem* shop = window<PopupRoomItem>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->roomTile.get(), free[0]);
    shop->Close();
    seconds(0.5f);

    // Both tiles get the same kind of sticker, and the item decides the window: the mirror's click
    // opens the removal, the turret's the upgrade from level 1 to 2.
    free[0]->initItem(user, RoomItemType::Mirror, 0);
    free[1]->initItem(user, RoomItemType::Turret, 1);
    EXPECT_FALSE(free[0]->isPlacableStickerShown());
    EXPECT_TRUE(free[0]->isUpgradableStickerShown());

    click(free[0]->upgradableSticker()->gameObject());
    PopupRemoveItem* removal = window<PopupRemoveItem>();
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->roomTile.get(), free[0]);
    EXPECT_EQ(removal->itemAsset, free[0]->item->itemAsset);
    removal->Close();
    seconds(0.5f);
    click(free[1]->upgradableSticker()->gameObject());
    PopupUpgradeItem* upgrade = window<PopupUpgradeItem>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->roomTile.get(), free[1]);
    // Compared by value, so the test does not depend on the lookup handing out the same object
    // twice.
    EXPECT_EQ(*upgrade->currentItemAsset, *VessimCitadelController::getItemAsset(RoomItemType::Turret, 1));
    EXPECT_EQ(*upgrade->nextItemAsset, *VessimCitadelController::getItemAsset(RoomItemType::Turret, 2));
    upgrade->Close();
    seconds(0.5f);

    // Cleared: the build sticker comes back (transparent until the next pulse), the upgrade one goes.
    free[0]->clear();
    EXPECT_TRUE(free[0]->isPlacableStickerShown());
    EXPECT_FALSE(free[0]->isUpgradableStickerShown());
    EXPECT_EQ(free[0]->player.get(), user) << "the owner stays on the tile";
}

TEST_F(TileTest, TheUpgradeStickerTellsWhetherTheUserCanPayTheNextLevel) {
    PlayerMain* user = lieDownUser(room);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(user, RoomItemType::EnergyTower, 0);  // the next level costs 300 gold and 20 energy
    ItemNode* sticker = tile->upgradableSticker();
    ItemNode* doorSticker = room->tileDoor->upgradableSticker();
    ASSERT_NE(sticker, nullptr);
    ASSERT_NE(doorSticker, nullptr);
    EXPECT_TRUE(room->tileDoor->isUpgradableStickerShown()) << "the user's door shows its sticker";

    struct Wallet {
        int64_t gold, energy;
        bool positive;
    };
    // One gold short, one energy short, exactly enough, and nothing: both prices must be met, and
    // the exact sum is enough.
    for (const Wallet& w : {Wallet{299, 20, false}, Wallet{300, 19, false}, Wallet{300, 20, true}, Wallet{0, 0, false}}) {
        user->gold = w.gold;
        user->energy = w.energy;
        // The wallet is written straight into the player, so the event is raised by hand before
        // the sticker is read.
        PlayerResourceUpdatedEvent::trigger();
        EXPECT_EQ(sticker->isPositive(), w.positive) << w.gold << " gold, " << w.energy << " energy";
    }
    // Energy is still 0 from the last wallet, so the door's sticker turns positive on gold alone.
    user->gold = 100;
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_TRUE(doorSticker->isPositive()) << "the next door costs 100 gold";
}

// ---- tile effects ---------------------------------------------------------------------------------

TEST_F(TileTest, AShockedTileRecoversOnTheNightClockAndNotWhilePaused) {
    Player* bot = lieDown(room, 0);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(bot, RoomItemType::Turret, 0);
    // The 3 second shock is followed through the whole test: 2 night seconds pass, the pause adds
    // nothing, and 1.2 more make 3.2, just past its end.
    tile->applyEffect(TileEffectType::Shock, 1.f, 3.f);
    EXPECT_TRUE(tile->isShocked());
    EXPECT_TRUE(tile->isItemDisabled());
    engine::GameObject* marker = tile->getEffectMarker(TileEffectType::Shock);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->position().x, tile->transform()->position().x);

    // A shorter shock changes nothing; a paused night does not wear it off.
    tile->applyEffect(TileEffectType::Shock, 1.f, 1.f);
    nightSeconds(2.f);
    EXPECT_TRUE(tile->isItemDisabled());
    night->pauseGame();
    seconds(10.f);
    EXPECT_TRUE(tile->isItemDisabled());
    night->resumeGame();
    nightSeconds(1.2f);
    EXPECT_FALSE(tile->isItemDisabled());
    EXPECT_EQ(tile->getEffectMarker(TileEffectType::Shock), nullptr);
    EXPECT_FALSE(marker->activeSelf()) << "the marker is back in its pool";
}

TEST_F(TileTest, EffectsEndWithTheItemAndAnEffectWithoutAPoolStillLocksTheTile) {
    // Without its pool the vine effect has no marker to show, yet the lock itself must still hold.
    night->fxVineLockingPooler = nullptr;
    Player* bot = lieDown(room, 0);
    RoomTile* tile = freeTiles(room).front();
    tile->initItem(bot, RoomItemType::Atm, 0);
    tile->applyEffect(TileEffectType::VineLocking, 1.f, 30.f);
    tile->applyEffect(TileEffectType::Shock, 1.f, 30.f);
    EXPECT_TRUE(tile->isVineLocked());
    EXPECT_EQ(tile->getEffectMarker(TileEffectType::VineLocking), nullptr);
    engine::GameObject* shockMarker = tile->getEffectMarker(TileEffectType::Shock);
    ASSERT_NE(shockMarker, nullptr);
    tile->applyEffect(TileEffectType::Shock, 0.f, 60.f);
    EXPECT_TRUE(tile->isShocked()) << "a zero value is no effect";

    // Both effects have 30 seconds to run, so it is the clearing that ends them and not the clock.
    tile->clear();
    EXPECT_FALSE(tile->isItemDisabled());
    EXPECT_FALSE(shockMarker->activeSelf());
    tile->initItem(bot, RoomItemType::Atm, 0);
    EXPECT_FALSE(tile->isItemDisabled()) << "a new item works";
    // Lets the night run on, to catch an old effect that would come back on the new item.
    nightSeconds(1.f);
    EXPECT_FALSE(tile->isItemDisabled());
}

}  // namespace
