// The room door: its HP and reductions, the siren, the extend-only timers on the night clock, the
// corrosion that a paused night holds, the repairs, the user's revive offer answered through the
// window's own buttons, and doors that replace a door under sleepers.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Helper/DiamondHelper.h"
#include "engine/core/Prefs.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "game/night/RoomFixture.h"

namespace {

using roomtest::DOOR_HP;
using roomtest::Hammer;

class IntEvents : public EventListener<int> {
public:
    IntEvents() { EventManager::AddListener<int>(this); }
    ~IntEvents() override { EventManager::RemoveListener<int>(this); }
    void OnEvent(int type) override { heard.push_back(type); }
    std::vector<int> heard;
};

class DoorTest : public roomtest::RoomFixture {
protected:
    // A sleeper whose gems carry these door values.
    Player* sleeperWithGems(Room* r, float reduction, float early) {
        return lieDown(r, 0, [reduction, early](Player& p) {
            p.gemBuff.skillCd = reduction;             // the door damage reduction
            p.gemBuff.first5WaveDmgBoost = early;      // the early-night reduction
        });
    }
    // The revive windows shown on the global canvas.
    std::vector<PopupReviveDoor*> shownOffers() const {
        std::vector<PopupReviveDoor*> shown;
        engine::Transform* canvas = global->canvasTransform.get();
        for (int i = 0; canvas && i < canvas->childCount(); ++i) {
            engine::GameObject* go = canvas->getChild(i)->gameObject();
            if (auto* w = go->getComponent<PopupReviveDoor>(); w && go->activeSelf()) shown.push_back(w);
        }
        return shown;
    }
    PopupReviveDoor* openOffer() const {
        const auto shown = shownOffers();
        return shown.empty() ? nullptr : shown.back();
    }
    // The user's door falls and its offer opens; then an upgrade bought meanwhile replaces the door.
    void offerThenReplaceTheDoor() {
        room->onDoorAttacked(2000);
        ASSERT_TRUE(door->isRevivePending());
        ASSERT_TRUE(night->isPausing());
        const engine::Ref<RoomDoor> old(door);
        room->tileDoor->upgradeItem();
        seconds(0.1f);  // the old door goes at the end of the frame
        ASSERT_FALSE(old) << "the door the offer was for is gone";
    }
    void answer(std::string_view button) {
        PopupReviveDoor* window = openOffer();
        ASSERT_NE(window, nullptr);
        seconds(0.5f);  // the open animation
        tap(part(window, button));
        seconds(0.5f);  // the close, then the answer
    }
};

// ---- HP and reductions --------------------------------------------------------------------------

TEST_F(DoorTest, HpStaysWithinZeroAndTheMaximumAndABadAmountChangesNothing) {
    EXPECT_EQ(door->maxHp(), 1000);
    EXPECT_EQ(door->hp(), 1000.0) << "a new door is full";
    door->changeHp(500);
    EXPECT_EQ(door->hp(), 1000.0);
    door->changeHp(-250.5);
    EXPECT_DOUBLE_EQ(door->hp(), 749.5) << "HP is kept in double precision";
    EXPECT_FLOAT_EQ(door->hpRate(), 0.7495f);
    door->changeHp(std::numeric_limits<double>::quiet_NaN());
    door->changeHp(-std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(door->hp(), 749.5);
    door->changeHp(-5000);
    EXPECT_EQ(door->hp(), 0.0);
}

struct ReductionCase {
    float reduction, early;
    bool earlyNight;
    double hit, expectedLoss;
};

TEST_F(DoorTest, ReductionsApplyEarlyAndLateAndAreHeldWithinZeroAndOne) {
    const std::vector<ReductionCase> cases = {
        {0.1f, 0.2f, true, 100, 70},   {0.1f, 0.2f, false, 100, 90}, {0.7f, 0.6f, true, 100, 0},
        {-0.5f, 0.f, true, 100, 100},  {0.f, 0.f, true, 100, 100},
    };
    // The early cases first, then the night passes its first minute.
    for (bool early : {true, false}) {
        if (!early) nightSeconds(60.f - night->elapsedTime() + 0.1f);
        for (const ReductionCase& c : cases) {
            if (c.earlyNight != early) continue;
            Room* r = makeRoom(1, 0);
            sleeperWithGems(r, c.reduction, c.early);
            door = r->door.get();
            door->changeHp(-500);
            const double before = door->hp();
            door->takeDamage(c.hit);
            EXPECT_NEAR(before - door->hp(), c.expectedLoss, 1e-4)
                << "reduction " << c.reduction << " early " << c.early << (early ? " before" : " after") << " 60 s";
        }
    }
}

TEST_F(DoorTest, TheMaximumFollowsTheSleepersBonusesAndKeepsTheHpRatio) {
    door->changeHp(-500);
    lieDown(room, 0, [](Player& p) {
        p.gemBuff.rampartStrength = 0.2f;  // the gem door HP bonus
        p.persistentBuff.doorHp = 0.5f;
    });
    EXPECT_EQ(door->maxHp(), 1700);
    EXPECT_DOUBLE_EQ(door->hp(), 850.0);

    Room* weak = makeRoom(1, 0);
    weak->door->changeHp(-500);
    lieDown(weak, 0, [](Player& p) {
        p.gemBuff.rampartStrength = -1.f;
        p.persistentBuff.doorHp = -1.f;
    });
    EXPECT_EQ(weak->door->maxHp(), 1000) << "negative bonuses count as none";
    EXPECT_DOUBLE_EQ(weak->door->hp(), 500.0);
}

TEST_F(DoorTest, ADoorThatReplacesTheDoorUnderSleepersKeepsTheirBonusesAndReductions) {
    lieDown(room, 0, [](Player& p) {
        p.gemBuff.rampartStrength = 0.2f;
        p.persistentBuff.doorHp = 0.5f;
        p.gemBuff.skillCd = 0.1f;
    });
    ASSERT_EQ(door->maxHp(), 1700);
    door->changeHp(-1000);
    const engine::Ref<RoomDoor> old(door);
    room->tileDoor->upgradeItem();
    RoomDoor* upgraded = room->door.get();
    ASSERT_NE(upgraded, door);
    EXPECT_EQ(room->tileDoor->level, 1);
    EXPECT_EQ(upgraded->maxHp(), 2040) << "1.7 x the next level's 1200";
    EXPECT_EQ(upgraded->hp(), 2040.0) << "a new door is full";
    EXPECT_FLOAT_EQ(upgraded->damageReduction(), 0.1f);
    nightSeconds(1.f);
    EXPECT_FALSE(old) << "the old door is gone";
}

// ---- the siren ----------------------------------------------------------------------------------

TEST_F(DoorTest, TheSirenProtectsOnlyAHitThatCrossesThirtyPercentAndTheHitStillLands) {
    room->hasSiren = true;
    room->sirenBuffEffect = 2.f;
    nightSeconds(11.f);  // more than the siren's cooldown: it fires for sure
    door->changeHp(-500);
    room->onDoorAttacked(400);
    EXPECT_DOUBLE_EQ(door->hp(), 100.0);
    ASSERT_TRUE(room->isDoorInvincible());
    EXPECT_FLOAT_EQ(room->invincibleUntil, night->elapsedTime() + 5.f);
    room->onDoorAttacked(400);
    EXPECT_DOUBLE_EQ(door->hp(), 100.0) << "an invincible door takes no hit";
    nightSeconds(5.1f);
    EXPECT_FALSE(room->isDoorInvincible());

    // Below 30 % already: the siren stays silent and the door falls.
    room = makeRoom(1, 0);
    room->hasSiren = true;
    door = room->door.get();
    door->changeHp(-710);
    room->onDoorAttacked(100);
    EXPECT_FALSE(room->isDoorInvincible());
    EXPECT_DOUBLE_EQ(door->hp(), 190.0);
}

// ---- timers -------------------------------------------------------------------------------------

TEST_F(DoorTest, TimersOnlyEverExtendAndTheInvincibilityEndsOnTheNightClock) {
    const float t0 = night->elapsedTime();
    room->makeDoorInvincible(5);
    room->makeDoorInvincible(3);
    EXPECT_FLOAT_EQ(room->invincibleUntil, t0 + 5);
    room->makeDoorInvincible(10);
    EXPECT_FLOAT_EQ(room->invincibleUntil, t0 + 10);
    EXPECT_TRUE(room->isProtectShown());

    // A pause holds the protection however long the engine runs.
    night->pauseGame();
    seconds(30.f);
    EXPECT_TRUE(room->isDoorInvincible());
    night->resumeGame();
    nightSeconds(9.9f);
    EXPECT_TRUE(room->isDoorInvincible());
    nightSeconds(0.2f);
    EXPECT_FALSE(room->isDoorInvincible());
    seconds(1.1f);
    EXPECT_FALSE(room->isProtectShown()) << "the effect goes within a second";

    // The repair debuff takes its amount even when its end is ignored, and clears when it ends.
    room->setDoorRepairingBuff(-0.7f, 3);
    room->setDoorRepairingBuff(-0.5f, 1);
    EXPECT_FLOAT_EQ(room->doorRepairingBuff, -0.5f);
    room->setDoorRepairingBuff(-0.7f, 3);
    door->changeHp(-500);
    room->repairByStation();
    EXPECT_NEAR(door->hp(), 506.0, 1e-3) << "a station heals 0.6 % under a -0.7 debuff";
    nightSeconds(3.1f);
    EXPECT_FALSE(room->isRepairingBuffActive());
    EXPECT_EQ(room->doorRepairingBuff, 0.f);
    room->repairByStation();
    EXPECT_NEAR(door->hp(), 526.0, 1e-3);
}

TEST_F(DoorTest, CorrosionTicksOnNightSecondsSoAPausedNightLosesNoHp) {
    room->corrodeTheDoor(10);
    nightSeconds(3.05f);
    EXPECT_NEAR(door->hp(), 970.0, 1e-6) << "1 % of the maximum per night second";
    EXPECT_TRUE(room->isPoisonedShown());

    night->pauseGame();
    seconds(20.f);
    EXPECT_NEAR(door->hp(), 970.0, 1e-6) << "no tick while paused";
    night->resumeGame();
    nightSeconds(10.f);
    EXPECT_NEAR(door->hp(), 900.0, 1e-6) << "ten ticks in all";
    EXPECT_FALSE(room->isPoisonedShown());

    // Invincibility does not stop it; the door's reductions do lessen it.
    room = makeRoom(1, 0);
    sleeperWithGems(room, 0.5f, 0.f);
    door = room->door.get();
    room->makeDoorInvincible(30);
    room->corrodeTheDoor(2);
    nightSeconds(2.05f);
    EXPECT_NEAR(door->hp(), 990.0, 1e-6);
}

// ---- repairs ------------------------------------------------------------------------------------

TEST_F(DoorTest, RepairsHealTheirShareAndStopOnABrokenRoom) {
    door->changeHp(-900);
    room->onPropRepair();
    nightSeconds(4.f);
    EXPECT_NEAR(door->hp(), 300.0, 2.0) << "the prop heals 5 % per second";
    room->doorRegenRate = 0.005f;
    const double beforeRegen = door->hp();
    room->regenDoor();
    EXPECT_NEAR(door->hp() - beforeRegen, 5.0, 1e-4);
    // A monster's death heals the best gem share of the sleepers, and nothing without one.
    const double beforeHeal = door->hp();
    OnBossLifeEvent::trigger(nullptr, BossLife::Die);
    EXPECT_EQ(door->hp(), beforeHeal);
    lieDown(room, 0, [](Player& p) { p.gemBuff.rampartRecoverBoss = 0.1f; });
    const double sleeping = door->hp();
    OnBossLifeEvent::trigger(nullptr, BossLife::Spawned);
    EXPECT_EQ(door->hp(), sleeping) << "a spawn heals nothing";
    OnBossLifeEvent::trigger(nullptr, BossLife::Die);
    EXPECT_NEAR(door->hp() - sleeping, 100.0, 1e-4);

    // The endless recovery runs on the controller and ends at once on a broken room.
    door->destroy();
    ASSERT_TRUE(room->isBroken());
    const double broken = door->hp();
    night->startRoutine(Room::recoverDoorHp(engine::Ref<Room>(room), 0.15f, 40.f));
    nightSeconds(2.f);
    EXPECT_EQ(door->hp(), broken);
}

TEST_F(DoorTest, EndlessRecoveryHealsItsSpeedPerSecondForItsDuration) {
    door->changeHp(-900);
    night->startRoutine(Room::recoverDoorHp(engine::Ref<Room>(room), 0.1f, 2.f));
    nightSeconds(5.f);
    EXPECT_NEAR(door->hp(), 300.0, 2.0);
}

// ---- the revive offer ---------------------------------------------------------------------------

TEST_F(DoorTest, TheUserIsOfferedTwoRevivesThroughTheWindowThenTheDoorBreaksTheRoom) {
    PlayerMain* user = lieDownUser(room);
    DiamondHelper::update(100, false);
    IntEvents events;
    auto* hammer = engine::GameObject::create("Hammer")->addComponent<Hammer>();
    hammer->room = engine::Ref<Room>(room);
    hammer->interval = 0.5f;

    for (int revive = 0; revive < RoomDoor::MAX_REVIVES; ++revive) {
        hammer->damage = static_cast<double>(DOOR_HP[revive]) / 2;
        seconds(1.05f);  // two swings: the second takes the door to 0
        ASSERT_EQ(door->hp(), 0.0) << "revive " << revive;
        ASSERT_TRUE(night->isPausing());
        ASSERT_TRUE(door->isRevivePending());
        EXPECT_FALSE(room->isBroken());
        // More hits while the offer is open, from the hammer and from a corroded door, offer nothing new.
        door->takeDamage(1000);
        seconds(2.f);
        EXPECT_EQ(shownOffers().size(), 1u);
        EXPECT_FALSE(room->isBroken());

        const int diamonds = DiamondHelper::value();
        answer("ButtonReviveDiamond");
        EXPECT_EQ(DiamondHelper::value(), diamonds - PopupReviveDoor::DIAMOND_PRICE);
        EXPECT_FALSE(night->isPausing());
        EXPECT_EQ(user->doorReviveCount, revive + 1);
        EXPECT_EQ(room->tileDoor->level, revive + 1);
        ASSERT_NE(room->door.get(), door) << "the revive replaces the door with a new one";
        door = room->door.get();
        EXPECT_EQ(door->maxHp(), DOOR_HP[revive + 1]);
        EXPECT_EQ(door->hp(), static_cast<double>(DOOR_HP[revive + 1])) << "a full door one level up";
        EXPECT_TRUE(room->isDoorInvincible());
        EXPECT_NEAR(room->invincibleUntil, night->elapsedTime() + 5.f, 0.5f);
        // The hammer goes on: nothing lands for 5 night seconds.
        nightSeconds(4.f);
        EXPECT_EQ(door->hp(), static_cast<double>(DOOR_HP[revive + 1]));
        nightSeconds(1.2f);
        EXPECT_FALSE(room->isDoorInvincible());
    }
    // No third offer: the next 0 HP hit destroys the door and breaks the room.
    hammer->damage = 5000;
    seconds(0.6f);
    EXPECT_TRUE(room->isBroken());
    EXPECT_TRUE(door->isDestroyed());
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_FALSE(night->isPausing());
    EXPECT_EQ(openOffer(), nullptr);
    EXPECT_EQ(events.heard, (std::vector<int>{101, 102, 101, 102}));
}

TEST_F(DoorTest, ADeclinedOrUnaffordableOfferAndABotDoorEndAsTheyShould) {
    // Too few diamonds: the window stays and the night stays paused.
    PlayerMain* user = lieDownUser(room);
    DiamondHelper::update(-DiamondHelper::value(), false);
    DiamondHelper::update(10, false);
    room->onDoorAttacked(2000);
    ASSERT_TRUE(door->isRevivePending());
    answer("ButtonReviveDiamond");
    EXPECT_NE(openOffer(), nullptr);
    EXPECT_EQ(DiamondHelper::value(), 10);
    EXPECT_TRUE(night->isPausing());
    backKey();
    EXPECT_NE(openOffer(), nullptr) << "the back key does not answer";

    answer("ButtonClose");
    EXPECT_TRUE(room->isBroken());
    EXPECT_TRUE(door->isDestroyed());
    EXPECT_FALSE(night->isPausing());
    EXPECT_EQ(user->doorReviveCount, 0);

    // A bot's door falls at once, without a pause.
    Room* botRoom = makeRoom(1, 0);
    lieDown(botRoom, 0);
    RoomDoor* botDoor = botRoom->door.get();
    botRoom->onDoorAttacked(2000);
    EXPECT_TRUE(botRoom->isBroken());
    EXPECT_TRUE(botDoor->isDestroyed());
    EXPECT_FALSE(night->isPausing());
}

// The user's survivor may still buy while the offer pauses the night (its shop is the brain's for
// the automated player): a door upgraded meanwhile replaces the one the offer was for, and the
// answer must still let the night go on.
TEST_F(DoorTest, AnOfferWhoseDoorWasUpgradedMeanwhileStillResumesTheNight) {
    lieDownUser(room);
    DiamondHelper::update(-DiamondHelper::value(), false);
    offerThenReplaceTheDoor();
    answer("ButtonClose");
    EXPECT_FALSE(night->isPausing());
    EXPECT_FALSE(room->isBroken()) << "the new door stands";
    EXPECT_EQ(openOffer(), nullptr);
}

// Paying for a revive whose door has gone since the offer opened grants nothing, so it costs
// nothing: the diamonds come back and the night goes on with the new door.
TEST_F(DoorTest, ARevivePaidForADoorReplacedMeanwhileGivesTheDiamondsBack) {
    PlayerMain* user = lieDownUser(room);
    DiamondHelper::update(-DiamondHelper::value(), false);
    DiamondHelper::update(100, true);
    offerThenReplaceTheDoor();
    const int levelBefore = room->tileDoor->level;
    answer("ButtonReviveDiamond");
    EXPECT_EQ(DiamondHelper::value(), 100) << "nothing was revived, nothing is paid";
    EXPECT_EQ(engine::Prefs::getInt(DiamondHelper::key()), 100) << "the refund is saved";
    EXPECT_EQ(user->doorReviveCount, 0) << "no revive was used";
    EXPECT_EQ(room->tileDoor->level, levelBefore) << "no free upgrade on top of the bought one";
    EXPECT_FALSE(night->isPausing());
    EXPECT_FALSE(room->isBroken());
    EXPECT_EQ(openOffer(), nullptr);
}

}  // namespace
