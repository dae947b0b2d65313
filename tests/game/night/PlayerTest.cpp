// A survivor of the night: lying down on a bed, the income tick (its timing, pause, each building's
// yield, disabled tiles), the bookkeeping of the items it builds, its item limits by mode, its set-up
// and the bed contacts it ignores once asleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Night/PlayerBot.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Game/Night/TileEffectType.h"
#include "Kestrum/UI/TwoStateObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/night/RoomFixture.h"

namespace {

class PlayerTest : public roomtest::RoomFixture {
protected:
    // An index out of range throws, and an item that is not a bed gives null.
    static RoomBed* bedOf(Room* r, size_t index) {
        return dynamic_cast<RoomBed*>(r->listTileBed.at(index)->item.get());
    }
    // A plain survivor that lies down on bed `index` of `r` the way a contact makes it.
    template <class T = Player>
    T* sleeper(Room* r, size_t index = 0) {
        // Calls onReachBed() directly, so no colliders or physics are needed. The frame before it
        // lets the new component start.
        auto* p = engine::GameObject::create("Sleeper")->addComponent<T>();
        frames(1);
        p->onReachBed(bedOf(r, index));
        return p;
    }
    // The first free tile of the room builds `type` for `p`.
    RoomTile* build(Player* p, RoomItemType type) {
        // Takes the room from the survivor, who must therefore be lying down already. A room
        // without free tiles fails the expectation and returns null.
        const auto tiles = freeTiles(p->room.get());
        EXPECT_FALSE(tiles.empty());
        if (tiles.empty()) return nullptr;
        tiles.front()->initItem(p, type, 0);
        return tiles.front();
    }
};

// ---- lying down and the income tick ------------------------------------------------------------

TEST_F(PlayerTest, LyingDownTakesTheBedAndTheFirstIncomeComesOneSecondLater) {
    Room* r = makeRoom(2, 2);
    Player* p = sleeper(r, 1);
    EXPECT_TRUE(p->isSleeping);
    EXPECT_EQ(p->room.get(), r);
    EXPECT_EQ(p->tileBed.get(), r->listTileBed[1].get());
    EXPECT_EQ(bedOf(r, 1)->player.get(), p) << "the bed counts as taken";
    EXPECT_FALSE(p->nodeStandLie) << "a survivor without a pose node lies down all the same";

    // Measured from lying down, the checks fall at 0.9, 1.1 and 2.1 seconds, either side of the
    // tick at 1 and just after the one at 2.
    seconds(0.9f);
    EXPECT_EQ(p->gold, 0) << "no income before a full second";
    seconds(0.2f);
    EXPECT_EQ(p->gold, 10) << "bed level 0 yields 10";
    seconds(1.f);
    EXPECT_EQ(p->gold, 20);

    // The pause covers about 2.1 to 5.1 seconds and swallows the ticks at 3, 4 and 5. The second
    // after resuming takes in the tick at 6, which adds a single 10; ticks made up later would
    // have brought 60.
    night->pauseGame();
    seconds(3.f);
    EXPECT_EQ(p->gold, 20) << "ticks while paused are skipped";
    night->resumeGame();
    seconds(1.f);
    EXPECT_EQ(p->gold, 30) << "and not made up afterwards";
}

TEST_F(PlayerTest, ASecondBedReachedWhileAsleepChangesNothing) {
    Room* r = makeRoom(2, 1);
    Player* p = sleeper(r, 0);
    p->onReachBed(bedOf(r, 1));
    EXPECT_EQ(p->tileBed.get(), r->listTileBed[0].get());
    EXPECT_FALSE(bedOf(r, 1)->player) << "the other bed stays free";
    // Just past the first tick. Had the second bed started another income routine, there would be
    // 20 gold here.
    seconds(1.05f);
    EXPECT_EQ(p->gold, 10) << "one income routine, not two";
}

// One building beside a level 0 bed, with the bonuses that act on its yield and the wallet
// expected after a single tick.
struct YieldCase {
    const char* name;
    RoomItemType type;
    int64_t effect;
    float oreGainRate, oreGainBonus;
    int32_t energyGain, energyRevMultiply;
    int64_t gold, energy;  // one tick, the bed's 10 gold included
};

class PlayerYieldTest : public PlayerTest, public ::testing::WithParamInterface<YieldCase> {};

TEST_P(PlayerYieldTest, OneTickYields) {
    const YieldCase& c = GetParam();
    // The effect goes into the copper mine record and the energy tower record alike, before
    // anything is built, so one number serves whichever building the case picks.
    assets->assetMineCopper = record(c.effect, 0, 0);
    assets->listAssetEnergyTower = {record(c.effect, 0, 0)};
    Room* r = makeRoom(1, 2);
    Player* p = sleeper(r);
    p->persistentBuff.oreGainRate = c.oreGainRate;
    p->gemBuff.arcaneMissileDmgPenetration = c.oreGainBonus;  // the ore gold bonus
    p->persistentBuff.energyGain = c.energyGain;
    p->energyRevMultiply = c.energyRevMultiply;
    build(p, c.type);
    // Runs a tick by hand, so the result does not depend on the clock.
    p->collectIncome();
    EXPECT_EQ(p->gold, c.gold);
    EXPECT_EQ(p->energy, c.energy);
}

// The bed gives 10 gold in every row. Ore with bonuses: 10 * (1 + 0.5 + 0.25) = 17.5, cut to 17,
// makes 27. The multiplier acts on the tower's own yield and not on the flat gain: 5 * 3 + 2 = 17,
// not (5 + 2) * 3 = 21.
INSTANTIATE_TEST_SUITE_P(
    Buildings, PlayerYieldTest,
    ::testing::Values(YieldCase{"OrePlain", RoomItemType::OreCopper, 10, 0.f, 0.f, 0, 1, 20, 0},
                      YieldCase{"OreWithBonusesIsCutTowardZero", RoomItemType::OreCopper, 10, 0.5f, 0.25f, 0, 1, 27, 0},
                      YieldCase{"EnergyTowerPlusGain", RoomItemType::EnergyTower, 5, 0.f, 0.f, 2, 1, 10, 7},
                      YieldCase{"EnergyTowerMultiplied", RoomItemType::EnergyTower, 5, 0.f, 0.f, 2, 3, 10, 17},
                      YieldCase{"CompassYieldsNothing", RoomItemType::Compass, 5, 0.f, 0.f, 0, 1, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ADisabledTileYieldsNothingButTheBedStillPays) {
    assets->listAssetEnergyTower = {record(5, 0, 0)};
    Room* r = makeRoom(1, 2);
    Player* p = sleeper(r);
    p->persistentBuff.goldGain = 3;
    RoomTile* tower = build(p, RoomItemType::EnergyTower);
    tower->applyEffect(TileEffectType::Shock, 1.f, 60.f);
    // Makes sure that the effect took hold; otherwise the zero energy below would say nothing
    // about disabled tiles.
    ASSERT_TRUE(tower->isItemDisabled());
    // The bed's tile gets the same effect, to show that its income does not depend on it.
    r->listTileBed[0]->applyEffect(TileEffectType::Shock, 1.f, 60.f);
    p->collectIncome();
    EXPECT_EQ(p->energy, 0);
    EXPECT_EQ(p->gold, 13) << "bed 10 + goldGain 3, shocked or not";
}

// ---- item bookkeeping --------------------------------------------------------------------------

TEST_F(PlayerTest, CountsAndFlagsFollowBuildsAndRemovals) {
    // Six free tiles for the six builds below, each of which takes the first one still free.
    Room* r = makeRoom(1, 6);
    Player* p = sleeper(r);
    p->persistentBuff.mirrorDmgRate = 0.05f;
    p->gemBuff.laserDmg = 1.f;  // the mirror scale

    RoomTile* compassA = build(p, RoomItemType::Compass);
    RoomTile* compassB = build(p, RoomItemType::Compass);
    RoomTile* mirror = build(p, RoomItemType::Mirror);
    RoomTile* ore = build(p, RoomItemType::OreGold);
    RoomTile* turret = build(p, RoomItemType::Turret);
    RoomTile* tower = build(p, RoomItemType::EnergyTower);
    EXPECT_EQ(p->listTile.size(), 6u);
    EXPECT_TRUE(p->hasCompass);
    EXPECT_EQ(p->oreCount, 1);
    EXPECT_EQ(p->turretCount, 1);
    EXPECT_EQ(p->energyTowerCount, 1);
    EXPECT_EQ(p->mirrorCount, 1);
    // The sum is 0.07: 0.05 from the rate set above and 0.02 on top of it.
    EXPECT_FLOAT_EQ(p->mirrorEffect, 0.05f + 2.f * 0.01f);

    // The best tower level moves on an upgrade, and the precondition for towers is read from that
    // best level and not from the towers standing. That is why level 1 still passes after the only
    // tower is gone.
    tower->upgradeItem(assets->listAssetEnergyTower[1]);
    EXPECT_EQ(p->maxEnergyTowerLevel, 1);
    tower->clear();
    EXPECT_EQ(p->energyTowerCount, 0);
    EXPECT_EQ(p->maxEnergyTowerLevel, 1) << "nothing lowers the best tower level";
    EXPECT_TRUE(p->isPassedPrecondition(RoomItemType::EnergyTower, 1));

    // The flag cannot simply be dropped when a compass goes; it has to hold until the last one is
    // removed.
    compassA->clear();
    EXPECT_TRUE(p->hasCompass) << "the second compass still stands";
    compassB->clear();
    EXPECT_FALSE(p->hasCompass);
    mirror->clear();
    // Clearing an empty tile again must change nothing: the count stays at 0 and does not fall to
    // -1.
    mirror->clear();
    EXPECT_EQ(p->mirrorCount, 0);
    EXPECT_FLOAT_EQ(p->mirrorEffect, 0.f);
    ore->clear();
    turret->clear();
    EXPECT_EQ(p->oreCount, 0);
    EXPECT_EQ(p->turretCount, 0);
    EXPECT_TRUE(p->listTile.empty());
}

// A precondition passes when the level in question has reached the required one. Bed and door
// start at 0, so 0 passes and 1 fails until an upgrade. A turret has no such requirement and
// passes even at 99.
TEST_F(PlayerTest, PreconditionsReadBedDoorAndTowerLevels) {
    Room* r = makeRoom(1, 1);
    Player* p = sleeper(r);
    EXPECT_TRUE(p->isPassedPrecondition(RoomItemType::Bed, 0));
    EXPECT_FALSE(p->isPassedPrecondition(RoomItemType::Bed, 1));
    EXPECT_TRUE(p->isPassedPrecondition(RoomItemType::Door, 0));
    EXPECT_FALSE(p->isPassedPrecondition(RoomItemType::Door, 1));
    r->tileDoor->upgradeItem(assets->listAssetDoor[1]);
    EXPECT_TRUE(p->isPassedPrecondition(RoomItemType::Door, 1));
    EXPECT_FALSE(p->isPassedPrecondition(RoomItemType::EnergyTower, 1));
    EXPECT_TRUE(p->isPassedPrecondition(RoomItemType::Turret, 99));

    // Never lay down, so it has neither bed nor room. The answer has to be false even for level 0,
    // without reaching through a missing bed or room.
    auto* away = engine::GameObject::create("Away")->addComponent<Player>();
    EXPECT_FALSE(away->isPassedPrecondition(RoomItemType::Bed, 0)) << "no bed yet";
    EXPECT_FALSE(away->isPassedPrecondition(RoomItemType::Door, 0)) << "no room yet";
}

struct LimitCase {
    PlayMode mode;
    RoomItemType type;
    int32_t count;
    bool reached;
};

// The limit is reached when the count equals it: with a limit of 7, six turrets are below and
// seven are at it. Turrets are limited in the Suvival and Reaper rows but not in Endless or
// Christmas, repair stations are limited in Endless, and compasses have no limit.
TEST_F(PlayerTest, ItemLimitsByMode) {
    const std::vector<LimitCase> cases{
        {PlayMode::Suvival, RoomItemType::Turret, 6, false},  {PlayMode::Suvival, RoomItemType::Turret, 7, true},
        {PlayMode::Reaper, RoomItemType::Turret, 7, true},    {PlayMode::Endless, RoomItemType::Turret, 99, false},
        {PlayMode::Christmas, RoomItemType::Turret, 99, false}, {PlayMode::Endless, RoomItemType::RepairStation, 2, false},
        {PlayMode::Endless, RoomItemType::RepairStation, 3, true}, {PlayMode::Suvival, RoomItemType::Compass, 99, false},
    };
    auto* p = engine::GameObject::create("Limits")->addComponent<Player>();
    HeroAsset hero;
    // The hero's counts come on top of the base limits of 5 turrets and 1 repair station, hence 7
    // and 3 below.
    hero.buffNight.maxTurretCount = 2;
    hero.buffNight.maxRepairStationCount = 2;
    p->setData(hero);
    ASSERT_EQ(p->turretLimit, 7);
    ASSERT_EQ(p->repairStationLimit, 3);
    for (const LimitCase& c : cases) {
        // The mode changes after setData(), so it has to be read at the time of the check and not
        // remembered from set-up.
        RunEntry::nightPlayMode = c.mode;
        // Both counters get the same number, so that a row needs only one count whichever item it
        // asks about.
        p->turretCount = c.count;
        p->repairStationCount = c.count;
        EXPECT_EQ(p->isReachedItemLimit(c.type), c.reached)
            << enumName(c.mode) << " " << enumName(c.type) << " at " << c.count;
    }
    // The mode is static and would otherwise stay at the last row's value after this test.
    RunEntry::nightPlayMode = PlayMode::Suvival;
}

TEST_F(PlayerTest, SetUpBuildsTheBuffRecordByMode) {
    HeroAsset hero;
    hero.buffNight.turretDmg = 0.5f;
    hero.buffNight.hasTurretCrit = true;  // a flag the hero cannot bring in
    hero.buffNight.buildingAtStart = true;
    // The largest 32-bit value: adding the base of 5 would overflow, so the sum has to stop at the
    // maximum.
    hero.buffNight.maxTurretCount = 2147483647;

    auto* survivor = engine::GameObject::create("Survival")->addComponent<Player>();
    survivor->setData(hero);
    EXPECT_FLOAT_EQ(survivor->persistentBuff.turretDmg, 0.5f);
    EXPECT_FALSE(survivor->persistentBuff.hasTurretCrit);
    EXPECT_TRUE(survivor->persistentBuff.buildingAtStart);
    EXPECT_EQ(survivor->turretLimit, 2147483647) << "a huge authored count saturates instead of wrapping";
    // The hero's own figures are also kept beside the merged buff record.
    EXPECT_EQ(survivor->playerInfo.buffNight.turretDmg, 0.5f);

    RunEntry::nightPlayMode = PlayMode::Reaper;
    auto* reaper = engine::GameObject::create("Reaper")->addComponent<Player>();
    // An empty hero, so the three buffs below can only come from the mode, and the limits are the
    // bare base values of 5 and 1.
    reaper->setData(HeroAsset{});
    EXPECT_FLOAT_EQ(reaper->persistentBuff.doorHp, 0.3f);
    EXPECT_FLOAT_EQ(reaper->persistentBuff.turretDmg, 1.0f);
    EXPECT_FLOAT_EQ(reaper->persistentBuff.turretAtkSpeed, 0.2f);
    EXPECT_EQ(reaper->turretLimit, 5);
    EXPECT_EQ(reaper->repairStationLimit, 1);
    RunEntry::nightPlayMode = PlayMode::Suvival;
}

// ---- the template and bed contacts -------------------------------------------------------------

TEST_F(PlayerTest, ATemplateSurvivorTouchingAFreeBedLiesDownAndIgnoresBedsAfterwards) {
    // Has to come before the prefab is instantiated by its path further down.
    SurvivorTemplates::registerAll();
    Room* r = makeRoom(2, 1);
    // Both beds get a trigger, so the second one could be taken too if a sleeping survivor still
    // reacted to contacts.
    for (size_t i = 0; i < 2; ++i) {
        auto* c = bedOf(r, i)->gameObject()->addComponent<engine::CircleCollider2D>();
        c->setRadius(0.3f);
        c->setIsTrigger(true);
    }
    const auto path = ResourceLoader::getMainPlayerPrefab(1);
    ASSERT_TRUE(path.has_value());
    engine::GameObject* go = engine::Resources::instantiate(*path, engine::Vector3{0.f, -5.f, 0.f});
    auto* p = go->getComponent<PlayerMain>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->nodeStandLie);
    EXPECT_TRUE(p->nodeStandLie->isState1()) << "standing";
    frames(2);

    const engine::Vector3 bed0 = r->listTileBed[0]->transform()->position();
    // Moves the body straight onto the bed. The contact is only found when physics runs, so a few
    // frames have to pass before the result can be read.
    p->rb->setPosition({bed0.x, bed0.y});
    frames(3);
    ASSERT_TRUE(p->isSleeping);
    EXPECT_EQ(p->tileBed.get(), r->listTileBed[0].get());
    EXPECT_FALSE(p->nodeStandLie->isState1()) << "lying";

    const engine::Vector3 bed1 = r->listTileBed[1]->transform()->position();
    // The sleeper is put onto a bed that is free and can be touched, so only its being asleep
    // keeps it from taking that one.
    p->rb->setPosition({bed1.x, bed1.y});
    frames(3);
    EXPECT_EQ(p->tileBed.get(), r->listTileBed[0].get()) << "a sleeper takes no second bed";
    EXPECT_FALSE(bedOf(r, 1)->player);
}

}  // namespace
