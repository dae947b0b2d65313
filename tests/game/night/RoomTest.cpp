// A room of the night: how it starts, survivors lying down in it, the fold of their items and buffs
// into the room's values, the crucifix, the room-wide effects at the door, and the broken room
// after a sleeper dies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Night/RoomItem.h"
#include "Kestrum/UI/ItemNode.h"
#include "engine/render/SpriteRenderer.h"
#include "game/night/RoomFixture.h"

namespace {

// GoogleTest builds a new fixture object for each test, so changes to the fixture's own members in
// one test do not reach the next. The class adds nothing and only gives the tests their suite
// name.
class RoomTest : public roomtest::RoomFixture {};

TEST_F(RoomTest, ARoomStartsWithItsDoorAsideItsBedsAndACountOfItsTrulyFreeTiles) {
    // The arguments count beds and free tiles; the door takes one more tile, so the list holds 1 +
    // 2 + 3 = 6.
    Room* twoBeds = makeRoom(2, 3);
    ASSERT_EQ(twoBeds->listTile.size(), 6u);
    EXPECT_EQ(twoBeds->emptyTileCount, 3) << "door, two beds and three free tiles leave three free";
    EXPECT_EQ(twoBeds->tileDoor->itemType, RoomItemType::Door);
    for (const auto& bed : twoBeds->listTileBed) {
        EXPECT_EQ(bed->itemType, RoomItemType::Bed);
        EXPECT_EQ(bed->level, 0);
        // The cast gives null for a missing item as well as for one of another class, so this
        // checks that the bed object was built and not only that the tile's type was set.
        EXPECT_NE(dynamic_cast<RoomBed*>(bed->item.get()), nullptr);
    }
    // The doorway is open: the door stands beside its tile until someone lies down.
    const engine::Vector3 tilePos = twoBeds->tileDoor->transform()->position();
    const engine::Vector3 doorPos = twoBeds->door->transform()->position();
    // The offset is doorDirection turned a quarter to the left: a direction of (0, 1) puts the
    // open door at (-1, 0) from its tile, and (1, 0) puts it at (0, 1).
    EXPECT_NEAR(doorPos.x, tilePos.x - twoBeds->doorDirection.y, 1e-4f);
    EXPECT_NEAR(doorPos.y, tilePos.y + twoBeds->doorDirection.x, 1e-4f);

    // Building and clearing keep the count; clearing an empty tile again frees nothing.
    Player* bot = lieDown(twoBeds, 0);
    RoomTile* tile = freeTiles(twoBeds).front();
    tile->initItem(bot, RoomItemType::Compass, 0);
    EXPECT_EQ(twoBeds->emptyTileCount, 2);
    tile->clear();
    // The first clear brings the count from 2 back to 3. A clear that added one without looking at
    // the tile would now make it 4.
    tile->clear();
    EXPECT_EQ(twoBeds->emptyTileCount, 3);
}

TEST_F(RoomTest, TheUserLyingDownClosesTheDoorLightsTheRoomAndShowsTheStickers) {
    auto* los = engine::GameObject::create("Los");
    // Switched off and handed to the room before anyone lies down, so that its active state below
    // comes from the user's arrival.
    los->setActive(false);
    room->roomLos = los;
    PlayerMain* user = lieDownUser(room);
    EXPECT_TRUE(room->hasPlayer);
    EXPECT_TRUE(room->hasMainPlayer);
    EXPECT_TRUE(room->isFull());
    EXPECT_TRUE(los->activeSelf());
    EXPECT_EQ(room->listTileBed[0]->player.get(), user);
    EXPECT_EQ(dynamic_cast<RoomBed*>(room->listTileBed[0]->item.get())->player.get(), user);
    EXPECT_FLOAT_EQ(room->doorRegenRate, 0.005f);

    // The door gets 0.6 s to reach its tile, and the tolerance is wider than for the resting open
    // door: 1e-3 against 1e-4.
    seconds(0.6f);
    const engine::Vector3 tilePos = room->tileDoor->transform()->position();
    const engine::Vector3 doorPos = room->door->transform()->position();
    EXPECT_NEAR(doorPos.x, tilePos.x, 1e-3f);
    EXPECT_NEAR(doorPos.y, tilePos.y, 1e-3f);

    // Build stickers on the empty tiles, upgrade stickers on what the user owns: the bed, and the
    // door although nobody owns it.
    for (const auto& tile : room->listTile) {
        SCOPED_TRACE(tile->gameObject()->name());
        const bool empty = tile->isEmpty();
        // Both stickers must exist on each tile whichever one is shown; the assertion also stops
        // the test before the null pointer would be used further down.
        ASSERT_NE(tile->placableSticker(), nullptr);
        ASSERT_NE(tile->upgradableSticker(), nullptr);
        EXPECT_EQ(tile->isPlacableStickerShown(), empty);
        EXPECT_EQ(tile->isUpgradableStickerShown(), !empty);
        EXPECT_FALSE(tile->upgradableSticker()->isPositive()) << "an upgrade sticker starts negative";
    }

    // The build stickers pulse every 5 s: up to opaque and back to transparent.
    auto alpha = [this] {
        engine::GameObject* face = RoomTile::stickerFace(freeTiles(room).front()->placableSticker());
        return face->getComponent<engine::SpriteRenderer>()->color().a;
    };
    seconds(0.8f);  // 1.4 s after the first pulse began
    EXPECT_GT(alpha(), 0.9f);
    // This is 1.4 + 1.7 = 3.1 s into the pulse, when it has faded out. Another 3.3 s makes 6.4 s,
    // which is 1.4 s past the 5 s period and so the same point of the next pulse.
    seconds(1.7f);
    EXPECT_LT(alpha(), 0.05f);
    seconds(3.3f);  // the next pulse, 1.4 s in
    EXPECT_GT(alpha(), 0.9f);
}

TEST_F(RoomTest, ASecondSleeperKeepsTheLargerRegenerationAndBotsShowNoStickers) {
    Room* twoBeds = makeRoom(2, 1);
    lieDown(twoBeds, 0, [](Player& p) { p.gemBuff.explosionDmgBoost = 1.f; });  // the door regeneration gem
    // The sleeper with the gem comes first on purpose. A fold that kept the last sleeper's rate
    // would lose the 0.01, and one that added the 0.005 seen in the test above would give 0.015.
    lieDown(twoBeds, 1);
    EXPECT_FLOAT_EQ(twoBeds->doorRegenRate, 0.01f);
    EXPECT_FALSE(twoBeds->hasMainPlayer);
    for (const auto& tile : twoBeds->listTile) EXPECT_EQ(tile->placableSticker(), nullptr);
}

// ---- the fold of the sleepers' items and buffs ----------------------------------------------------

struct FoldCase {
    const char* name;
    // One setup function for each sleeper; their number is also the number of beds the case's room
    // is made with.
    std::vector<std::function<void(Player&)>> sleepers;
    bool withUser;  // the first sleeper is the user's survivor
    // The values expected after the fold. For mirror and refrigDebuff a 0 also means that the room
    // may hold no effect object.
    float mirror, refrigDebuff, siren, sealingPot;
};

TEST_F(RoomTest, TheFoldCapsTheMirrorAndGivesTheRefrigeratorItsShareAndTheBuffsTheirMaxima) {
    // Three of these add up to 0.9, which the room cuts to 0.8.
    auto mirror = [](Player& p) { p.mirrorEffect = 0.3f; };
    auto refrigWithGem = [](Player& p) {
        p.hasRefrig = true;
        p.gemBuff.lightningStrikeDmg = 1.5f;  // the refrigerator gem
    };
    const std::vector<FoldCase> cases = {
        {"three mirrors", {mirror, mirror, mirror}, false, 0.8f, 0.f, 0.f, 0.f},
        {"a bot's refrigerator ignores gems", {refrigWithGem}, false, 0.f, 0.2f, 0.f, 0.f},
        {"the user's refrigerator", {refrigWithGem}, true, 0.f, 0.5f, 0.f, 0.f},
        {"the best talents",
         {[](Player& p) { p.persistentBuff.sirenDuration = 2.f; },
          [](Player& p) {
              // The smaller duration belongs to the last sleeper, so the expected 2 can come
              // neither from keeping the last value (1) nor from a sum (3).
              p.persistentBuff.sirenDuration = 1.f;
              p.persistentBuff.sealingPotDmgRate = 0.4f;
          }},
         false, 0.f, 0.f, 2.f, 0.4f},
        {"nobody owns anything", {[](Player&) {}}, false, 0.f, 0.f, 0.f, 0.f},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Room* r = makeRoom(static_cast<int>(c.sleepers.size()), 0);
        for (size_t i = 0; i < c.sleepers.size(); ++i) {
            if (i == 0 && c.withUser) lieDown<PlayerMain>(r, 0, c.sleepers[0], "User");
            else lieDown(r, i, c.sleepers[i]);
        }
        r->updateBuff();
        EXPECT_FLOAT_EQ(r->mirrorEffect, c.mirror);
        EXPECT_FLOAT_EQ(r->roomDebuffPercentBoss.attackSpeed, c.refrigDebuff);
        EXPECT_FLOAT_EQ(r->sirenBuffEffect, c.siren);
        EXPECT_FLOAT_EQ(r->sealingPotBuffEffect, c.sealingPot);
        EXPECT_EQ(r->fxMirror() != nullptr, c.mirror > 0.f);
        EXPECT_EQ(r->fxRefrig() != nullptr, c.refrigDebuff > 0.f);
        // The sleepers of this case are destroyed and a frame is run before the next case makes
        // its own room and survivors.
        for (const auto& p : r->listPlayer) engine::destroy(p->gameObject());
        frames(1);
    }
}

TEST_F(RoomTest, BuildingAndRemovingTheRefrigeratorRefoldsTheRoomAndItsEffect) {
    Player* bot = lieDown(room, 0);
    RoomTile* tile = freeTiles(room).front();
    // There is no updateBuff call in this test: building and clearing the item must refold the
    // room by themselves.
    tile->initItem(bot, RoomItemType::Refrig, 0);
    EXPECT_TRUE(room->hasRefrig);
    EXPECT_FLOAT_EQ(room->roomDebuffPercentBoss.attackSpeed, 0.2f);
    engine::GameObject* fx = room->fxRefrig();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    room->setFxRefrig(true);
    EXPECT_EQ(room->fxRefrig(), fx) << "showing it again takes no second object";

    tile->clear();
    EXPECT_FALSE(room->hasRefrig);
    EXPECT_EQ(room->roomDebuffPercentBoss.attackSpeed, 0.f);
    EXPECT_EQ(room->fxRefrig(), nullptr);
    EXPECT_FALSE(fx->activeSelf()) << "switched off, so its pool can hand it out again";
    // Getting the same pointer back shows that the object returned to the pool and was not merely
    // hidden.
    EXPECT_EQ(night->fxRefrigPooler->pullObject(true), fx);
}

TEST_F(RoomTest, TurretItemsOfASleeperRaiseOnlyThatSleepersTurretBonusFromZero) {
    Room* twoBeds = makeRoom(2, 0);
    Player* owner = lieDown(twoBeds, 0, [](Player& p) {
        p.hasCompass = p.hasHolyWater = p.hasEbooster = true;
        p.gemBuff.physicalDmg = 1.f;  // the compass gem
        // A leftover value that no item of this sleeper accounts for; the fold has to start from
        // zero and wipe it out.
        p.itemBuffPercentTurret.damage = 7;
    });
    Player* other = lieDown(twoBeds, 1);
    twoBeds->updateBuff();
    // The second fold must change nothing. If it added to the result of the first, the range would
    // be 0.8 instead of 0.4.
    twoBeds->updateBuff();
    EXPECT_FLOAT_EQ(owner->itemBuffPercentTurret.range, 0.4f);
    EXPECT_FLOAT_EQ(owner->itemBuffPercentTurret.attackSpeed, 0.8f);
    EXPECT_EQ(owner->itemBuffPercentTurret.damage, 0);
    EXPECT_EQ(other->itemBuffPercentTurret, TurretStat{});
}

struct CrucifixCase {
    const char* name;
    bool crucifix, talent;
    PlayMode mode;
    float rate;
};

TEST_F(RoomTest, TheCrucifixStunsWithItsRateByTalentAndVariant) {
    const std::vector<CrucifixCase> cases = {
        {"no crucifix", false, true, PlayMode::Suvival, 0.f},
        {"a crucifix", true, false, PlayMode::Suvival, 0.5f},
        {"a crucifix and the talent", true, true, PlayMode::Suvival, 0.75f},
        {"the reaper night", true, true, PlayMode::Reaper, 0.25f},
    };
    for (const CrucifixCase& c : cases) {
        SCOPED_TRACE(c.name);
        Room* r = makeRoom(1, 0);
        lieDown(r, 0, [&c](Player& p) {
            p.hasCrucifix = c.crucifix;
            // The talent's value is not simply added to the rate: 0.5 + 0.1 would be 0.6, while
            // the expected rate with the talent is 0.75.
            p.persistentBuff.crucifixRate = c.talent ? 0.1f : 0.f;
        });
        r->updateBuff();
        // The mode is shared by the whole program, so it is set just for this reading and put back
        // at once. EXPECT carries on after a failure, so the reset is reached even then. Setting
        // it after updateBuff also shows that the rate looks at the mode when asked.
        RunEntry::nightPlayMode = c.mode;
        EXPECT_FLOAT_EQ(r->getCrucifixRate(), c.rate);
        RunEntry::nightPlayMode = PlayMode::Suvival;
    }
}

// ---- tiles drawn and built for the room -----------------------------------------------------------

TEST_F(RoomTest, AFullRoomHasNoRandomTileAndTheAirdropTurretNeedsOne) {
    PlayerMain* user = lieDownUser(room);
    room->addTurretOnRandomTile(2);
    std::vector<RoomTile*> turrets;
    for (const auto& t : room->listTile)
        if (t->itemType == RoomItemType::Turret) turrets.push_back(t.get());
    // An assertion and not an expectation, because the next lines index the list.
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0]->level, 2);
    EXPECT_EQ(turrets[0]->player.get(), user);

    // The room began with two free tiles; the turret took one and the mirror takes the last.
    freeTiles(room).front()->initItem(user, RoomItemType::Mirror, 0);
    EXPECT_EQ(room->getRandomEmptyTile(), nullptr);
    EXPECT_EQ(room->emptyTileCount, 0);
    // With no tile to draw, the call must do nothing, and the count must stay at 0 and not fall to
    // -1.
    room->addTurretOnRandomTile(1);
    EXPECT_EQ(room->emptyTileCount, 0);
}

TEST_F(RoomTest, UpgradeAllBuildingsRaisesEveryUpgradableItemOnce) {
    Player* bot = lieDown(room, 0);
    // The list is taken once, before anything is built, so that both pointers still name the same
    // tiles after they are filled.
    std::vector<RoomTile*> free = freeTiles(room);
    free[0]->initItem(bot, RoomItemType::Turret, 0);
    free[1]->initItem(bot, RoomItemType::Compass, 0);
    // One call takes the turret, the bed and the unowned door from level 0 to 1; the compass has
    // no upgrade and must stay as it is, neither raised nor removed.
    room->upgradeAllBuildings();
    EXPECT_EQ(room->tileDoor->level, 1);
    EXPECT_EQ(room->listTileBed[0]->level, 1);
    EXPECT_EQ(free[0]->level, 1);
    EXPECT_EQ(free[1]->level, 0);
    EXPECT_EQ(free[1]->itemType, RoomItemType::Compass);
}

// ---- a sleeper dies -------------------------------------------------------------------------------

TEST_F(RoomTest, ASleepersDeathBreaksTheRoomAndItsTilesRefuseEveryAction) {
    PlayerMain* user = lieDownUser(room);
    // The mirror, the corrosion and the protection are all running before the death, so the checks
    // after it show that they were ended and not that they had never begun.
    user->mirrorEffect = 0.2f;
    room->updateBuff();
    room->corrodeTheDoor(10);
    room->makeDoorInvincible(10);
    ASSERT_NE(room->fxMirror(), nullptr);
    engine::GameObject* mirrorFx = room->fxMirror();
    RoomTile* bedTile = room->listTileBed[0].get();
    RoomTile* free = freeTiles(room).front();
    RoomTile* shocked = room->tileDoor.get();

    room->onPlayerDied(user);
    EXPECT_TRUE(room->isBroken());
    EXPECT_TRUE(room->door->isDestroyed());
    EXPECT_TRUE(room->listPlayer.empty());
    // Both flags outlast the sleeper: they tell that the room was taken, not that someone is in it
    // now. The list of players is what empties.
    EXPECT_TRUE(room->hasPlayer);
    EXPECT_TRUE(room->hasMainPlayer);
    EXPECT_EQ(bedTile->itemType, RoomItemType::None);
    EXPECT_FALSE(mirrorFx->activeSelf());
    EXPECT_FALSE(room->isProtectShown());
    EXPECT_FALSE(room->isPoisonedShown());
    for (const auto& t : room->listTile) {
        EXPECT_FALSE(t->isPlacableStickerShown());
        EXPECT_FALSE(t->isUpgradableStickerShown());
    }

    roomtest::WindowLog windows;
    free->initItem(nullptr, RoomItemType::Compass, 0);
    EXPECT_TRUE(free->isEmpty());
    const int32_t doorLevel = shocked->level;
    shocked->upgradeItem();
    // The overload that names its target asset must refuse just like the plain upgrade.
    shocked->upgradeItem(VessimCitadelController::getItemAsset(RoomItemType::Door, 2));
    EXPECT_EQ(shocked->level, doorLevel);
    shocked->applyEffect(TileEffectType::Shock, 1.f, 5.f);
    EXPECT_FALSE(shocked->isItemDisabled());
    free->onClickToAddItem();
    shocked->onClickToUpgradeItem();
    EXPECT_TRUE(windows.entries.empty());
    // The health is compared exactly, since even one small step of corrosion during the three
    // seconds would change it.
    const double hp = room->door->hp();
    nightSeconds(3.f);
    EXPECT_EQ(room->door->hp(), hp) << "the corrosion stopped with the room";
}

}  // namespace
