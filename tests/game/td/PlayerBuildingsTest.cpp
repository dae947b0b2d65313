// The player's books and the room's tiles in a tower-defence run: building limits, the door's hit
// point bonus keeping its ratio, upgrades and clearing, the upgrade marker following the gold,
// the airdrop offer on a large spend and its spacing, and the HUD's readings of the run.
#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdPlayerMain.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Meta/Airdrop.h"
#include "game/td/TdRunSupport.h"

namespace {

using tdtest::TdRunTest;
using tdtest::wave;

// Supplies a player who already lies in bed, which gives the tests below a room with an owner and
// tiles ready to build on. Tests that need other waves skip playerInBed() and call startRun()
// themselves.
class TdPlayerBuildingsTest : public TdRunTest {
protected:
    // The ASSERT inside runToBed() leaves only that helper, so a run that fails to reach the bed
    // still returns here, possibly with null. Callers therefore check the pointer before using it.
    TdPlayer* playerInBed() {
        // Monsters with 1e6 hit points, a damage of 1 and a speed of 0.1 hardly disturb the room.
        // The id 105 turns the second wave into a boss wave, as wave() marks ids from 102 up.
        startRun({wave(1, 1, 1e6, 1, 0.1f), wave(1, 1, 1e6, 1, 0.1f, 105)});
        runToBed();
        return TdPlayer::main();
    }
};

TEST_F(TdPlayerBuildingsTest, LimitsAreSevenTurretsAndOneRepairStationWithoutTalents) {
    TdPlayer* p = playerInBed();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->turretLimit(), 7);
    EXPECT_EQ(p->repairStationLimit(), 1);
    // Tiles 2 to 8 take seven turrets. The limit is asked before each one is placed, so it must
    // still read false with six standing and turn true with the seventh.
    for (size_t i = 2; i < 9; ++i) {
        EXPECT_FALSE(p->isReachedItemLimit(TdRoomItemType::Turret)) << i;
        tile(i)->initItem(p, TdRoomItemType::Turret, 0);
    }
    EXPECT_TRUE(p->isReachedItemLimit(TdRoomItemType::Turret));
    EXPECT_EQ(p->turretCount(), 7);
    tile(9)->initItem(p, TdRoomItemType::RepairStation, 0);
    EXPECT_TRUE(p->isReachedItemLimit(TdRoomItemType::RepairStation));
    EXPECT_FALSE(p->isReachedItemLimit(TdRoomItemType::OreGold)) << "other kinds have no limit";
    // Clearing a tile has to give its place back to the count, or the player could not rebuild at
    // the limit.
    tile(2)->clear();
    EXPECT_FALSE(p->isReachedItemLimit(TdRoomItemType::Turret));
    // Two tiles hold the door and the bed; the other seven are the six turrets left after the
    // clearing and one repair station.
    EXPECT_EQ(room()->emptyTileCount(), static_cast<int32_t>(room()->listTile.size()) - 2 - 7);
}

// Two holy waters stand at once, yet the turret's rate is 1.5 times the base and not 2.25, so a
// second building of the kind adds no further bonus. Removing one must leave the flag, and
// removing both must drop it.
TEST_F(TdPlayerBuildingsTest, FlagsStayWhileAnotherBuildingOfTheKindRemains) {
    TdPlayer* p = playerInBed();
    ASSERT_NE(p, nullptr);
    tile(2)->initItem(p, TdRoomItemType::HolyWater, 0);
    tile(3)->initItem(p, TdRoomItemType::HolyWater, 0);
    tile(4)->initItem(p, TdRoomItemType::Compass, 0);
    tile(5)->initItem(p, TdRoomItemType::Turret, 0);
    auto* turret = dynamic_cast<TdTurret*>(tile(5)->item.get());
    ASSERT_NE(turret, nullptr);
    // Copied by value, so that the comparisons after each clearing use the same figures.
    const TurretStat base = turret->baseStat;
    EXPECT_FLOAT_EQ(turret->currentStat.range, base.range * 1.2f) << "the compass's range bonus";
    EXPECT_FLOAT_EQ(turret->currentStat.attackSpeed, base.attackSpeed * 1.5f) << "the holy water's rate bonus";
    tile(2)->clear();
    EXPECT_TRUE(p->hasHolyWater());
    tile(3)->clear();
    EXPECT_FALSE(p->hasHolyWater());
    EXPECT_FLOAT_EQ(turret->currentStat.attackSpeed, base.attackSpeed) << "recomputed when the last one goes";
}

TEST_F(TdPlayerBuildingsTest, TheDoorBonusKeepsTheHitPointRatioAndAnUpgradedDoorIsFull) {
    TdPlayer* p = playerInBed();
    ASSERT_NE(p, nullptr);
    TdRoomDoor* door = room()->door();
    ASSERT_NE(door, nullptr);
    // The asset's effect value is the door's hit points before any owner's bonus.
    const int64_t value = door->itemAsset->effectValue;
    EXPECT_EQ(door->textLv->text(), "Lv.1");
    // Taking the bed gave the door its owner's bonus, full.
    const float bonus = p->persistentBuff().doorHp;
    ASSERT_GT(bonus, 0.f) << "the starting hero brings a door bonus";
    ASSERT_EQ(room()->tileDoor->player.get(), p);
    // The product is formed in float and truncated to a whole number. An expectation computed in
    // double could differ by one.
    const auto boosted = static_cast<int64_t>((bonus + 1.f) * static_cast<float>(value));
    EXPECT_EQ(door->maxHp(), boosted);
    EXPECT_EQ(door->hp(), static_cast<double>(boosted));
    // Taking 60 % of the boosted maximum leaves a rate of 0.4, a value that a refill or a wrongly
    // scaled bonus would change.
    door->takeDamage(static_cast<double>(boosted) * 0.6);
    EXPECT_NEAR(door->hpRate(), 0.4f, 1e-6f);
    // Applied again, the bonus does not stack and the ratio stays.
    door->applyDoorHpBuff();
    EXPECT_EQ(door->maxHp(), boosted);
    EXPECT_NEAR(door->hpRate(), 0.4f, 1e-6f);
    room()->tileDoor->upgradeItem();
    // The upgrade puts a new door object in the room, so the door has to be fetched again; the
    // earlier pointer is used below just to show that the two differ.
    TdRoomDoor* next = room()->door();
    ASSERT_NE(next, door);
    // Item levels count from 0 while the label counts from 1, so level 1 in the table reads
    // "Lv.2". The expected maximum is the table's value itself, with no bonus factor.
    EXPECT_EQ(next->maxHp(), controller->getItemAsset(TdRoomItemType::Door, 1)->effectValue);
    EXPECT_EQ(next->hp(), static_cast<double>(next->maxHp()));
    EXPECT_EQ(next->textLv->text(), "Lv.2");
}

TEST_F(TdPlayerBuildingsTest, TheUpgradeMarkerTurnsPositiveWhenTheNextLevelIsAffordable) {
    TdPlayer* p = playerInBed();
    ASSERT_NE(p, nullptr);
    TdRoomTile* t = tile(2);
    t->initItem(p, TdRoomItemType::Turret, 0);
    ASSERT_NE(t->nextItemAsset, nullptr);
    p->updateGold(-p->gold());
    p->onResourceUpdated();
    EXPECT_FALSE(t->upgradableShown());
    // Gold ends one short of the price while energy is plentiful, which leaves gold as the missing
    // part.
    p->updateGold(t->nextItemAsset->priceGold - 1);
    p->updateEnergy(1000);
    p->onResourceUpdated();
    EXPECT_FALSE(t->upgradableShown());
    p->updateGold(1);
    EXPECT_FALSE(t->upgradableShown()) << "only a resource notice refreshes it";
    p->onResourceUpdated();
    // Gold now equals the price exactly. The marker also depends on the precondition, so the
    // expectation is read from the player and holds whatever the item table demands.
    EXPECT_EQ(t->upgradableShown(), p->isPassedPrecondition(t->nextItemAsset->preconditionType,
                                                            t->nextItemAsset->preconditionLevel));
    t->clear();
    EXPECT_TRUE(t->isEmpty());
    EXPECT_FALSE(t->upgradableShown());
}

TEST(TdAirdropOfferTest, OnlyASpendOfMoreThanNinetyPercentOffersOne) {
    struct Case {
        int64_t held, amount;
        bool offers;
    };
    // The bound is strict: 900 of 1000 is exactly ninety percent and offers nothing, 901 does.
    // Income of 500 and a change of 0 on an empty purse offer nothing either.
    for (const Case& k : {Case{1000, -900, false}, Case{1000, -901, true}, Case{1000, -1000, true},
                          Case{1000, 500, false}, Case{0, 0, false}, Case{100, -50, false}})
        EXPECT_EQ(TdPlayerMain::spendOffersAirdrop(k.held, k.amount), k.offers) << k.held << " " << k.amount;
}

// Taking the bed drops a free crate; after it, and after any crate, a spend of either currency
// offers the next only once five seconds have passed.
TEST_F(TdPlayerBuildingsTest, TwoAirdropsComeAtLeastFiveSecondsApart) {
    // The template has to be registered before the run starts, because taking the bed already
    // drops a crate.
    Airdrop::registerTemplate();
    TdPlayer* p = playerInBed();
    ASSERT_NE(p, nullptr);
    // Crates marked for destruction may still be found under the canvas until they are removed, so
    // they are left out of the count.
    const auto crates = [] {
        int32_t n = 0;
        for (const Airdrop* a : CanvasGlobal::instanceTransform()->gameObject()->getComponentsInChildren<Airdrop>())
            n += a->gameObject()->isDestroying() ? 0 : 1;
        return n;
    };
    ASSERT_EQ(crates(), 1) << "the free crate of the bed";
    struct Step {
        float wait;
        bool energy;  // which currency is spent
        int32_t crates;
    };
    // The second spend comes 0.5 + 4.6 = 5.1 s after the bed's crate and the fourth 2 + 3.1 = 5.1
    // s after the second crate. A refused spend thus does not restart the spacing, and gold and
    // energy share it.
    for (const Step& k : {Step{0.5f, false, 1}, Step{4.6f, false, 2}, Step{2.f, true, 2}, Step{3.1f, true, 3}}) {
        seconds(k.wait);
        if (k.energy) {
            // Adding 1000 first makes sure there is something to spend; spending the whole balance
            // is then well over ninety percent.
            p->updateEnergy(1000);
            p->updateEnergy(-static_cast<int32_t>(p->energy()));
        } else {
            p->updateGold(1000);
            p->updateGold(-p->gold());
        }
        EXPECT_EQ(crates(), k.crates) << "a spend " << k.wait << " s after the last step";
    }
}

TEST(TdHudReadingTest, DoorPercentAndWaveProgress) {
    // 1234 of 2000 is 61.7 %, and the reading drops the fraction.
    EXPECT_EQ(UiDirectorDoorHpTd::percentOf(1234, 2000), 61);
    EXPECT_EQ(UiDirectorDoorHpTd::percentOf(2000, 2000), 100);
    EXPECT_EQ(UiDirectorDoorHpTd::percentOf(0, 2000), 0);
    EXPECT_EQ(UiDirectorDoorHpTd::percentOf(5, 0), 0) << "no door to read";
    // Waves start 35 s apart, so 52.5 s is halfway from 35 to 70, and at 70 s the progress begins
    // again at 0.
    EXPECT_FLOAT_EQ(UiMonsterQueuingCount::waveProgress(52.5f), 0.5f);
    EXPECT_FLOAT_EQ(UiMonsterQueuingCount::waveProgress(70.f), 0.f);
}

TEST_F(TdPlayerBuildingsTest, TheBossWarningComesWhenTheTimerCrossesTenSeconds) {
    startRun({wave(1, 1, 1e6, 1, 0.1f), wave(1, 1, 1e6, 1, 0.1f, 105)});
    runToWaves();
    // Never woken, so only the refreshes below run.
    engine::GameObject* go = engine::GameObject::create("Timer");
    go->setActive(false);
    auto* timer = go->addComponent<UiTdWaveTimer>();
    // The second wave starts at 35 s, so just past 25.3 s about 9.7 s remain, which the timer
    // reads as 9.
    ASSERT_TRUE(runUntil([&] { return controller->elapsedTime() > 25.3f; }, 40));
    // The 1-s poll may skip the very second: 11 then 9 still warns; 10 then 9 does not again.
    struct Case {
        int32_t last;
        int32_t warnings;
    };
    int32_t expected = 0;
    // A warning needs a previous reading above ten and a present one below it. The shown count
    // adds up over the cases: 1, 1, 1, then 2.
    for (const Case& k : {Case{11, 1}, Case{10, 0}, Case{9, 0}, Case{30, 1}}) {
        timer->lastTimeLeft = k.last;
        timer->refresh();
        expected += k.warnings;
        EXPECT_EQ(timer->timeLeft, 9);
        EXPECT_EQ(timer->warningsShown(), expected) << "after " << k.last;
    }
    // Past the last start, no warning.
    ASSERT_TRUE(runUntil([&] { return controller->isSpawnedLastWave() && controller->elapsedTime() > 60.5f; }, 40));
    // After the last of two waves the next wave time stands at 70 s, so at 60.5 s the remainder
    // would again read 9. A previous reading of 11 would then warn if the last wave were not
    // excepted.
    timer->lastTimeLeft = 11;
    timer->refresh();
    EXPECT_EQ(timer->warningsShown(), expected);
}

TEST_F(TdPlayerBuildingsTest, TheMonsterCounterReadsLiveAndQueued) {
    // Ten monsters are spread over 20 s and the first appears as the wave starts, which leaves
    // nine queued at the first look.
    startRun({wave(10, 20, 1e6, 1, 0.1f)});
    auto* counter = engine::GameObject::create("Counter")->addComponent<UiMonsterQueuingCount>();
    // The label is assigned before any frame runs, since the counter writes to it on its own as
    // frames pass.
    counter->textCount = engine::createUiObject("Text")->addComponent<engine::Text>();
    runToWaves();
    EXPECT_EQ(counter->textCount->text(), "1 alive / 9 coming");
}

}  // namespace
