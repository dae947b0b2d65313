// The endless buffs the user picks: each acts on the user's survivor, room and tiles or on the
// monsters for its time on the night clock; the room buffs do nothing while the user lies in no
// room, and the buff window does not offer them then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Night/Boss.h"
#include "Records/EndlessBuffAsset.h"
#include "Game/Night/EndlessBuffRules.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "game/night/RoomFixture.h"

namespace {

// Each test passes a buff type through give to the night, moves the clock and reads the effect
// back from the player, the door, the tiles or the monsters. The income, turret and door suites
// build on the same fixture and run one body over several rows of expected values. Clock steps
// stop about half a second to either side of a buff's end, so that both its last moments and its
// expiry are seen. The fixture leaves the night without monsters, and the stun tests spawn their
// own.
class EndlessBuffTest : public roomtest::RoomFixture {
protected:
    // The fixture's night is a survival one: its first monster goes, and no other comes by itself.
    void SetUp() override {
        // The base fixture has to run first, since the night cleared below is set up by it.
        RoomFixture::SetUp();
        night->spawnCheck = nullptr;
        // A copy of the list, so monsters that leave the night as they die cannot disturb the loop
        // over it.
        const std::vector<engine::Ref<Boss>> alive = night->listBossAlive();
        // Ten times the monster's own maximum is far more than it can have left, whatever its
        // level.
        for (const engine::Ref<Boss>& b : alive)
            if (b) b->takeDamage(b->stat().maxHp * 10);
        // A fatal failure in SetUp keeps the test body from running, so no test starts with a
        // stray monster.
        ASSERT_TRUE(night->listBossAlive().empty());
    }
    void give(EndlessBuffType type) {
        // Only the type is filled in, so what the tests see follows from the type and not from the
        // sprite or the text. The asset is gone when this returns, while the effects are checked
        // up to a minute later.
        EndlessBuffAsset asset;
        asset.buffType = type;
        night->giveEndlessBuff(asset);
    }
};

// Builds an entry as the buff lists hold it, with both keys derived from the enum name: BedLevel
// gives "Icons/Skill/BedLevel" and "endless_buff_BedLevel".
EndlessBuffAsset buff(EndlessBuffType type) {
    EndlessBuffAsset a;
    a.buffType = type;
    a.sprite = "Icons/Skill/" + enumName(type);
    a.effect = "endless_buff_" + enumName(type);
    return a;
}

// ---- the survivor's income and turrets ---------------------------------------------------------

struct IncomeCase {
    const char* name;
    EndlessBuffType type;
    // A pointer to member lets one test body read a different field per row: user->*tripled is
    // goldRevMultiply for SleepRevX3 and energyRevMultiply for PowerGenX3.
    int32_t Player::*tripled;
    // The other multiplier, which must stay 1; a buff that tripled both incomes would fail here.
    int32_t Player::*untouched;
};

class EndlessIncomeTest : public EndlessBuffTest, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(EndlessIncomeTest, TriplesItsIncomeForAMinuteOfNightAndAPauseHoldsIt) {
    PlayerMain* user = lieDownUser(room);
    give(GetParam().type);
    EXPECT_EQ(user->*GetParam().tripled, 3);
    EXPECT_EQ(user->*GetParam().untouched, 1);
    night->pauseGame();
    // Had these 5 paused seconds counted, the check after 59 more would fall at 64 s, past the end
    // of the minute, and find 1 instead of 3.
    seconds(5.f);
    night->resumeGame();
    nightSeconds(59.f);
    EXPECT_EQ(user->*GetParam().tripled, 3) << "the paused seconds did not count";
    // 59 + 1.5 = 60.5 s of running night, just past the minute.
    nightSeconds(1.5f);
    EXPECT_EQ(user->*GetParam().tripled, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buffs, EndlessIncomeTest,
    ::testing::Values(IncomeCase{"SleepRevX3", EndlessBuffType::SleepRevX3, &Player::goldRevMultiply, &Player::energyRevMultiply},
                      IncomeCase{"PowerGenX3", EndlessBuffType::PowerGenX3, &Player::energyRevMultiply, &Player::goldRevMultiply}),
    [](const ::testing::TestParamInfo<IncomeCase>& info) { return std::string(info.param.name); });

// Counted from the first pick, the first buff covers 0 to 60 s and the second 30 to 90 s. At 61 s
// the second still holds the multiplier at 3; at 91 s both are over and it is back at 1. If the
// end of the first reset the income for both, the check at 61 s would find 1.
TEST_F(EndlessBuffTest, TakenTwiceTheIncomeBuffRunsTwoMultipliersOfItsOwn) {
    PlayerMain* user = lieDownUser(room);
    give(EndlessBuffType::SleepRevX3);
    nightSeconds(30.f);
    give(EndlessBuffType::SleepRevX3);
    nightSeconds(31.f);
    EXPECT_EQ(user->goldRevMultiply, 3) << "the first has ended, the second runs on";
    nightSeconds(30.f);
    EXPECT_EQ(user->goldRevMultiply, 1);
}

struct TurretCase {
    const char* name;
    EndlessBuffType type;
    // Expected damage and attack speed bonus while the buff runs. Each row fills in both, so the
    // one its buff does not raise is checked to stay 0.
    int64_t damage;
    float attackSpeed;
    float seconds;
};

class EndlessTurretTest : public EndlessBuffTest, public ::testing::WithParamInterface<TurretCase> {};

TEST_P(EndlessTurretTest, RaisesTheTurretBonusForItsTime) {
    const TurretCase& c = GetParam();
    PlayerMain* user = lieDownUser(room);
    give(c.type);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, c.damage);
    EXPECT_FLOAT_EQ(user->timedBuffPercentTurret.attackSpeed, c.attackSpeed);
    EXPECT_FLOAT_EQ(user->timedBuffPercentTurret.range, 0.f);
    // For the 35 s damage buff the checks fall at 34.5 s, still raised, and at 35.5 s, back to 0.
    nightSeconds(c.seconds - 0.5f);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, c.damage);
    nightSeconds(1.f);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, 0);
    EXPECT_FLOAT_EQ(user->timedBuffPercentTurret.attackSpeed, 0.f);
}

// Lying down ends every routine of the survivor; a bonus picked on the way to the bed must still
// run out on time rather than last the rest of the night.
TEST_P(EndlessTurretTest, PickedOnTheWayToABedStillEndsOnTime) {
    const TurretCase& c = GetParam();
    // Created without a bed, so the buff is picked while the survivor is still awake and belongs
    // to no room.
    auto* user = engine::GameObject::create("User")->addComponent<PlayerMain>();
    give(c.type);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, c.damage);
    nightSeconds(1.f);
    // The cast gives null if the tile's item is not a bed; the assertion on isSleeping then shows
    // whether the survivor really lay down.
    user->onReachBed(dynamic_cast<RoomBed*>(room->listTileBed.at(0)->item.get()));
    ASSERT_TRUE(user->isSleeping);
    // One second has already passed, so this brings the total to half a second before the end: 1 +
    // 33.5 = 34.5 s for the 35 s buff. The last step then lands at 35.5 s.
    nightSeconds(c.seconds - 1.5f);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, c.damage) << "lying down does not end it early either";
    EXPECT_FLOAT_EQ(user->timedBuffPercentTurret.attackSpeed, c.attackSpeed);
    nightSeconds(1.f);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, 0);
    EXPECT_FLOAT_EQ(user->timedBuffPercentTurret.attackSpeed, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Buffs, EndlessTurretTest,
                         ::testing::Values(TurretCase{"TurretDamage", EndlessBuffType::TurretDamage, 1, 0.f, 35.f},
                                           TurretCase{"TurretAtkSpeed", EndlessBuffType::TurretAtkSpeed, 0, 1.f, 30.f}),
                         [](const ::testing::TestParamInfo<TurretCase>& info) { return std::string(info.param.name); });

// ---- the room ------------------------------------------------------------------------------------

struct DoorCase {
    const char* name;
    EndlessBuffType type;
    double perSecond;  // HP of the 1000 HP door
    float seconds;
};

class EndlessDoorTest : public EndlessBuffTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(EndlessDoorTest, HealsTheUserDoorEachNightSecondForItsTime) {
    const DoorCase& c = GetParam();
    lieDownUser(room);
    // Leaves 50 of 1000 HP, room enough for four seconds of either recovery to show without
    // reaching the maximum.
    door->changeHp(-950.0);
    give(c.type);
    nightSeconds(4.f);
    // 50 + 4 x 100 = 450 HP for the plain buff and 50 + 4 x 150 = 650 for the super one. The
    // tolerance is a tenth of a second's healing, 10 or 15 HP.
    EXPECT_NEAR(door->hp(), 50.0 + 4.0 * c.perSecond, c.perSecond / 10);
    // The full duration on top of the 4 s already spent, so the 20 s buff is checked at 24 s and
    // the 40 s one at 44 s.
    nightSeconds(c.seconds);
    // Damaged again because a door at full HP could not show a recovery that was still running.
    door->changeHp(-950.0);
    const double after = door->hp();
    nightSeconds(3.f);
    EXPECT_DOUBLE_EQ(door->hp(), after) << "the recovery is over";
}

INSTANTIATE_TEST_SUITE_P(Buffs, EndlessDoorTest,
                         ::testing::Values(DoorCase{"RecoverDoorHp", EndlessBuffType::RecoverDoorHp, 100.0, 20.f},
                                           DoorCase{"RecoverDoorHpSuper", EndlessBuffType::RecoverDoorHpSuper, 150.0, 40.f}),
                         [](const ::testing::TestParamInfo<DoorCase>& info) { return std::string(info.param.name); });

TEST_F(EndlessBuffTest, TheBedBuffRaisesTheBedAndTheBuildingBuffEveryUpgradableItem) {
    PlayerMain* user = lieDownUser(room);
    std::vector<RoomTile*> tiles = freeTiles(room);
    // Exactly two free tiles are needed: one for an item that can be upgraded and one for an item
    // that cannot.
    ASSERT_EQ(tiles.size(), 2u);
    tiles[0]->initItem(user, RoomItemType::Turret, 0);
    tiles[1]->initItem(user, RoomItemType::OreCopper, 0);
    RoomTile* bed = user->tileBed.get();
    ASSERT_NE(bed, nullptr);

    give(EndlessBuffType::BedLevel);
    EXPECT_EQ(bed->level, 1);
    EXPECT_EQ(room->tileDoor->level, 0) << "the bed only";
    EXPECT_EQ(tiles[0]->level, 0);

    // Given on top of the bed buff, so the bed goes from 1 to 2 while the door and the turret take
    // their first level.
    give(EndlessBuffType::AllBuildingLevelup);
    EXPECT_EQ(bed->level, 2);
    EXPECT_EQ(room->tileDoor->level, 1);
    // The door's maximum HP has to follow its tile's new level, not just the level number.
    EXPECT_EQ(room->door->maxHp(), roomtest::DOOR_HP[1]);
    EXPECT_EQ(tiles[0]->level, 1);
    EXPECT_EQ(tiles[1]->level, 0) << "an ore has no levels";
    EXPECT_EQ(tiles[1]->itemType, RoomItemType::OreCopper);
}

// The type is accepted without an exception, and the turret bonus and the gold income keep their
// resting values of 0 and 1.
TEST_F(EndlessBuffTest, TheAttackSpeedBuffOfTheMonstersChangesNothing) {
    PlayerMain* user = lieDownUser(room);
    give(EndlessBuffType::ReduceBossAtkSpeed);
    EXPECT_EQ(user->timedBuffPercentTurret.damage, 0);
    EXPECT_EQ(user->goldRevMultiply, 1);
    EXPECT_EQ(h.exceptions(), 0);
}

// ---- the monsters --------------------------------------------------------------------------------

TEST_F(EndlessBuffTest, TheDelayedStunTakesEveryMonsterAliveAfterTenUnpausedSeconds) {
    Boss* first = night->spawnBoss(1, 1);
    ASSERT_NE(first, nullptr);
    give(EndlessBuffType::StunBossDelayed);
    nightSeconds(5.f);
    Boss* during = night->spawnBoss(2, 1);
    ASSERT_NE(during, nullptr);
    night->pauseGame();
    // 5 s of night have passed; with these 8 counted the wait would stand at 13 s and the stun
    // would already have struck.
    seconds(8.f);
    EXPECT_FALSE(first->isStunnedBy(StunSource::EndlessBuff)) << "a pause holds the wait";
    night->resumeGame();
    // 5 + 4.5 = 9.5 s, still short of the ten; the next 0.6 s makes it 10.1.
    nightSeconds(4.5f);
    EXPECT_FALSE(first->isStunnedBy(StunSource::EndlessBuff));
    nightSeconds(0.6f);
    EXPECT_TRUE(first->isStunnedBy(StunSource::EndlessBuff));
    EXPECT_TRUE(during->isStunnedBy(StunSource::EndlessBuff)) << "spawned during the wait, alive at its end";
    // The stun strikes once, at the end of the wait. A monster that comes later stays free even
    // though the others are still stunned.
    Boss* after = night->spawnBoss(3, 1);
    ASSERT_NE(after, nullptr);
    frames(2);
    EXPECT_FALSE(after->isStunnedBy(StunSource::EndlessBuff));
    // The stun began at about 10 s. This step reaches about 39 s, inside its 30 s, and the next
    // one passes 40 s.
    nightSeconds(29.f);
    EXPECT_TRUE(first->isStunnedBy(StunSource::EndlessBuff));
    nightSeconds(1.5f);
    EXPECT_FALSE(first->isStunnedBy(StunSource::EndlessBuff)) << "30 s of stun";
}

TEST_F(EndlessBuffTest, TheDelayedStunWithNoMonsterAliveStunsNothing) {
    give(EndlessBuffType::StunBossDelayed);
    // Half a second past the wait, so the strike itself has come due with an empty list of
    // monsters.
    nightSeconds(10.5f);
    EXPECT_TRUE(night->listBossAlive().empty());
    EXPECT_EQ(h.exceptions(), 0);
}

// ---- no room to act on ---------------------------------------------------------------------------

TEST_F(EndlessBuffTest, WithoutARoomTheRoomBuffsDoNothingAndTheOthersStillAct) {
    auto* user = engine::GameObject::create("User")->addComponent<PlayerMain>();  // still on its way to a bed
    // Somebody else sleeps in the room, so a buff that fell back on any occupied room would be
    // caught by the level and HP checks below.
    Player* sleeper = lieDown(room, 0);
    door->changeHp(-500.0);
    for (EndlessBuffType type : {EndlessBuffType::BedLevel, EndlessBuffType::RecoverDoorHp, EndlessBuffType::RecoverDoorHpSuper,
                                 EndlessBuffType::AllBuildingLevelup}) {
        EXPECT_TRUE(EndlessBuffRules::isRoomBuff(type));
        EXPECT_FALSE(EndlessBuffRules::canApply(type)) << enumName(type);
        // Given although canApply refuses it: the night itself must ignore a room buff without a
        // room, not just the window that offers it.
        give(type);
    }
    nightSeconds(3.f);
    EXPECT_DOUBLE_EQ(door->hp(), 500.0) << "no door of the user's to heal, and not another's";
    EXPECT_EQ(sleeper->tileBed->level, 0);
    EXPECT_EQ(room->tileDoor->level, 0);

    EXPECT_TRUE(EndlessBuffRules::canApply(EndlessBuffType::SleepRevX3));
    give(EndlessBuffType::SleepRevX3);
    EXPECT_EQ(user->goldRevMultiply, 3);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(EndlessBuffTest, ABrokenRoomIsNoRoomToActOnAndNoUserIsHarmless) {
    PlayerMain* user = lieDownUser(room);
    room->setBroken();
    EXPECT_FALSE(EndlessBuffRules::canApply(EndlessBuffType::AllBuildingLevelup));
    EXPECT_TRUE(EndlessBuffRules::canApply(EndlessBuffType::StunBossDelayed));
    engine::destroy(user->gameObject());
    // The user has to be gone before Player::main is read, so the destruction gets a frame to take
    // effect.
    frames(1);
    ASSERT_EQ(Player::main(), nullptr);
    // Walks the enum by number from 0 up to StunBossDelayed, so a type numbered after that one is
    // not covered by this loop.
    for (int32_t t = 0; t <= static_cast<int32_t>(EndlessBuffType::StunBossDelayed); ++t) give(static_cast<EndlessBuffType>(t));
    // Longer than the ten-second wait of the delayed stun, so that it also ends with no user
    // present.
    nightSeconds(11.f);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(EndlessBuffTest, TheWindowLeavesTheRoomBuffsOutOfItsOfferWhileTheUserHasNoRoom) {
    const std::vector<EndlessBuffAsset> list{buff(EndlessBuffType::BedLevel), buff(EndlessBuffType::SleepRevX3),
                                             buff(EndlessBuffType::AllBuildingLevelup), buff(EndlessBuffType::StunBossDelayed)};
    engine::GameObject::create("User")->addComponent<PlayerMain>();
    // Reduces the assets to their types, so the comparison covers which buffs remain and in what
    // order.
    auto types = [](const std::vector<EndlessBuffAsset>& l) {
        std::vector<EndlessBuffType> t;
        for (const EndlessBuffAsset& a : l) t.push_back(a.buffType);
        return t;
    };
    EXPECT_EQ(types(PopupEndlessBuff::offerable(list)),
              (std::vector<EndlessBuffType>{EndlessBuffType::SleepRevX3, EndlessBuffType::StunBossDelayed}));
}

}  // namespace
