// The survivor's props (repair, shield, stun) with their cooldowns on unpaused night time, the
// income multipliers, and the timed turret bonus that a rebuild of the room's item bonuses must keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/night/RoomFixture.h"

namespace {

// Works on the room that `RoomFixture::SetUp` leaves behind: one bed, two free tiles and a night
// already underway. `sleeper` puts a survivor to bed through `onReachBed`, the player's own entry,
// where the fixture's `lieDown` sets the fields by hand.
class PropsTest : public roomtest::RoomFixture {
protected:
    // Takes bed 0, the only bed of the fixture's room, so call it once per room. A room without
    // beds makes `at(0)` throw.
    Player* sleeper(Room* r) {
        auto* p = engine::GameObject::create("Sleeper")->addComponent<Player>();
        // Gives the new component a frame of life before it is sent to bed.
        frames(1);
        p->onReachBed(dynamic_cast<RoomBed*>(r->listTileBed.at(0)->item.get()));
        return p;
    }
};

TEST_F(PropsTest, EachPropIsRefusedUntilItsCooldownOfUnpausedTimeIsOver) {
    struct Prop {
        const char* name;
        void (Player::*use)();
        bool (Player::*canUse)() const;
        float Player::*cooldown;
        float seconds;
    };
    // Member pointers let one loop run the same steps on all three props; the last number is the
    // full cooldown in night seconds.
    const std::vector<Prop> props{
        {"repair", &Player::usePropRepair, &Player::canUsePropRepair, &Player::propRepairCooldownTime, 30.f},
        {"shield", &Player::usePropShield, &Player::canUsePropShield, &Player::propShieldCooldownTime, 180.f},
        {"stun", &Player::usePropStun, &Player::canUsePropStun, &Player::propStunCooldownTime, 300.f},
    };
    Player* p = sleeper(room);
    for (const Prop& prop : props) {
        SCOPED_TRACE(prop.name);
        ASSERT_TRUE((p->*prop.canUse)());
        (p->*prop.use)();
        frames(1);
        EXPECT_FALSE((p->*prop.canUse)());
        // The frame just run may already have taken a little off, hence a window of 0.1 s below
        // the full value instead of an exact match.
        EXPECT_GT(p->*prop.cooldown, prop.seconds - 0.1f);
        EXPECT_LE(p->*prop.cooldown, prop.seconds);

        night->pauseGame();
        // Waits longer than the whole cooldown, for repair 35 s against 30 s, so a cooldown that
        // ran on engine time would be over by now.
        seconds(prop.seconds + 5.f);
        EXPECT_GT(p->*prop.cooldown, prop.seconds - 0.1f) << "a paused night holds the cooldown";
        night->resumeGame();
        // For repair, 29 s leave about one second to go and the prop is still refused; the further
        // 1.1 s pass the 30 s mark.
        nightSeconds(prop.seconds - 1.f);
        EXPECT_FALSE((p->*prop.canUse)());
        nightSeconds(1.1f);
        EXPECT_TRUE((p->*prop.canUse)());
    }
}

TEST_F(PropsTest, ShieldMakesTheDoorInvincibleAndRepairHealsIt) {
    Player* p = sleeper(room);
    // The level 0 door has 1000 HP, so the hit leaves 500. Ten seconds at 5 % could give back 500,
    // and asking for more than 900 in all leaves room for the timing of the ticks.
    door->changeHp(-500);
    p->usePropRepair();
    nightSeconds(10.5f);
    EXPECT_GT(door->hp(), 500.0 + 0.4 * 1000.0) << "about 5 % a second for 10 s";
    p->usePropShield();
    EXPECT_TRUE(room->isDoorInvincible());
}

TEST_F(PropsTest, ABrokenRoomOrNoRoomRefusesEveryProp) {
    auto* roomless = engine::GameObject::create("Roomless")->addComponent<Player>();
    EXPECT_FALSE(roomless->canUsePropRepair());
    EXPECT_FALSE(roomless->canUsePropShield());
    EXPECT_FALSE(roomless->canUsePropStun());
    // Uses the prop without asking `canUsePropStun` first: the call itself must refuse, which
    // shows in a cooldown that stays at 0.
    roomless->usePropStun();
    EXPECT_EQ(roomless->propStunCooldownTime, 0.f);

    Player* p = sleeper(room);
    // Broken only after the survivor lies in bed, so the refusal comes from the room's state and
    // not from a missing room.
    room->setBroken();
    EXPECT_FALSE(p->canUsePropRepair());
    EXPECT_FALSE(p->canUsePropShield());
    EXPECT_FALSE(p->canUsePropStun());
    p->usePropRepair();
    p->usePropShield();
    EXPECT_EQ(p->propRepairCooldownTime, 0.f);
    EXPECT_EQ(p->propShieldCooldownTime, 0.f);
}

TEST_F(PropsTest, PropCooldownsOutliveTheSurvivorsOwnRoutineStops) {
    Player* p = sleeper(room);
    p->usePropShield();
    p->stopAllRoutines();
    // Two seconds take 180 down to about 178. A cooldown ended by `stopAllRoutines` would stay
    // near 180 and miss the bound of 179.
    nightSeconds(2.f);
    EXPECT_LT(p->propShieldCooldownTime, 179.f) << "the cooldown runs on the night controller";
}

// ---- income multipliers ------------------------------------------------------------------------

TEST_F(PropsTest, GoldMultiplierTriplesTheBedForItsDurationThenFallsBackToOne) {
    Player* p = sleeper(room);
    // Measures one payout as a difference, so the gold the survivor already holds does not matter.
    // The level 0 bed pays 10, which gives 30 under the multiplier of 3.
    const auto tick = [p] {
        const int64_t before = p->gold;
        p->collectIncome();
        return p->gold - before;
    };
    // The multiplier must be set as soon as the routine starts, since the next line reads it
    // before any frame has run.
    night->startRoutine(p->setGoldRevMultiply(3, 5.f));
    EXPECT_EQ(p->goldRevMultiply, 3);
    EXPECT_EQ(tick(), 30);
    night->pauseGame();
    seconds(10.f);
    EXPECT_EQ(p->goldRevMultiply, 3) << "a paused night holds the bonus";
    night->resumeGame();
    nightSeconds(5.2f);
    EXPECT_EQ(p->goldRevMultiply, 1);
    EXPECT_EQ(tick(), 10);
}

TEST_F(PropsTest, MultipliersOfZeroDurationAndOverlappingOnes) {
    Player* p = sleeper(room);
    night->startRoutine(p->setEnergyRevMultiply(3, 0.f));
    EXPECT_EQ(p->energyRevMultiply, 1) << "a zero duration ends at once";

    engine::Routine notStarted = p->setEnergyRevMultiply(5, 1.f);
    EXPECT_EQ(p->energyRevMultiply, 1) << "the routine waits for its caller to start it";

    // Both start together. The shorter one ends at 1 s and puts the multiplier back to 1, so the
    // check at 1.5 s passes only if the longer one sets 3 again; at 3.5 s both are over.
    night->startRoutine(p->setEnergyRevMultiply(3, 1.f));
    night->startRoutine(p->setEnergyRevMultiply(3, 3.f));
    nightSeconds(1.5f);
    EXPECT_EQ(p->energyRevMultiply, 3) << "the longer one sets it again after the shorter one ended";
    nightSeconds(2.f);
    EXPECT_EQ(p->energyRevMultiply, 1);
}

// ---- turret bonus ------------------------------------------------------------------------------

TEST_F(PropsTest, ATimedTurretBonusSurvivesARebuildOfTheItemBonusAndEndsOnTime) {
    Player* p = sleeper(room);
    p->updateBuffPercentTurret(1, 0.5f, 0.f, 5.f);
    EXPECT_EQ(p->buffPercentTurret().damage, 1);
    EXPECT_FLOAT_EQ(p->buffPercentTurret().attackSpeed, 0.5f);

    // Building anything but a turret rebuilds the room's item bonuses from zero.
    freeTiles(room).front()->initItem(p, RoomItemType::Compass, 0);
    room->updateBuff();
    // Read after the rebuild, so the checks hold whatever the compass itself adds to the turrets.
    const TurretStat items = p->itemBuffPercentTurret;
    EXPECT_EQ(p->buffPercentTurret().damage, items.damage + 1) << "the rebuild keeps the running timed part";
    EXPECT_FLOAT_EQ(p->buffPercentTurret().attackSpeed, items.attackSpeed + 0.5f);

    night->pauseGame();
    seconds(10.f);
    EXPECT_EQ(p->timedBuffPercentTurret.damage, 1) << "a paused night holds the timed bonus";
    night->resumeGame();
    nightSeconds(5.2f);
    // Compares the whole struct with a default one, so no field of the timed part may keep a
    // remainder.
    EXPECT_EQ(p->timedBuffPercentTurret, TurretStat{});
    EXPECT_EQ(p->buffPercentTurret(), items) << "only the item part is left";
}

}  // namespace
