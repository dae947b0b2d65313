// The door of a tower-defence room: a monster stronger than the door brings the revive offer
// (the game pauses), an accepted offer brings the door back one level up at full hit points and
// sends every monster waiting at it home; the next strong monster breaks the door without an
// offer, walks on and kills the player: the lose window follows and the run stops.
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Helper/DiamondHelper.h"
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "game/td/TdRunSupport.h"

namespace {

using tdtest::TdRunTest;
using tdtest::wave;

class TdDoorReviveTest : public TdRunTest {
protected:
    void answer(std::string_view button) {
        PopupReviveDoor* window = openOffer();
        ASSERT_NE(window, nullptr);
        seconds(0.5f);  // the open animation
        tap(part(window, button));
        seconds(0.5f);  // the close, then the answer
    }
};

TEST_F(TdDoorReviveTest, OneReviveThenTheDoorBreaksAndThePlayerDies) {
    DiamondHelper::update(100, false);
    tdtest::IntEvents events;
    // Two monsters far stronger than the door, a few seconds apart.
    startRun({wave(2, 14, 1e9, 5000, 3.f)});
    runToWaves();
    TdRoomDoor* door = room()->door();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(runUntil([&] { return openOffer() != nullptr; }, 30));
    EXPECT_TRUE(controller->isPausing());
    EXPECT_EQ(events.heard.back(), GameEvent::GAME_PAUSED);
    EXPECT_EQ(door->hp(), 0.0);
    EXPECT_FALSE(room()->isBroken());
    const float clock = controller->elapsedTime();
    seconds(2);
    EXPECT_FLOAT_EQ(controller->elapsedTime(), clock) << "the offer holds the run";

    answer("ButtonReviveDiamond");
    EXPECT_FALSE(controller->isPausing());
    EXPECT_EQ(TdPlayer::main()->doorReviveCount(), 1);
    EXPECT_EQ(room()->tileDoor->level, 1);
    TdRoomDoor* revived = room()->door();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->maxHp(), controller->getItemAsset(TdRoomItemType::Door, 1)->effectValue);
    EXPECT_EQ(revived->hp(), static_cast<double>(revived->maxHp())) << "back one level up at full hit points";
    TdMonster* first = controller->listMonsterAlive.at(0).get();
    EXPECT_LT(first->transform()->position().y, -7.f) << "the monster was sent back to its portal";

    // The next strong monster at the door breaks it without an offer and walks on to the player.
    ASSERT_TRUE(runUntil([&] { return room()->isBroken(); }, 30));
    EXPECT_EQ(openOffer(), nullptr);
    ASSERT_TRUE(runUntil([] { return TdPlayer::main() == nullptr; }, 30)) << "the player is killed";
    EXPECT_TRUE(controller->isPausing());
    EXPECT_EQ(openWindow<PopupPlayerLoseTd>(), nullptr);
    seconds(1.05f);
    PopupPlayerLoseTd* lose = openWindow<PopupPlayerLoseTd>();
    ASSERT_NE(lose, nullptr) << "the defeat window follows the death";
    const float stopped = controller->elapsedTime();
    const size_t alive = controller->listMonsterAlive.size();
    controller->resumeGame();  // even unpaused, the run's routines have stopped
    seconds(3);
    EXPECT_FLOAT_EQ(controller->elapsedTime(), stopped);
    EXPECT_EQ(controller->listMonsterAlive.size(), alive);
    EXPECT_EQ(openWindow<PopupPlayerLoseTd>(), lose) << "one defeat window";
    int windows = 0;
    for (int i = 0; i < global->canvasTransform->childCount(); ++i)
        windows += global->canvasTransform->getChild(i)->gameObject()->getComponent<PopupPlayerLoseTd>() ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

TEST_F(TdDoorReviveTest, MonstersArrivingWhileTheOfferIsOpenWaitForItsAnswer) {
    DiamondHelper::update(100, false);
    // Three monsters spawned together walk the same way and meet the door in the same moments.
    startRun({wave(3, 0, 1e9, 5000, 2.f)});
    runToWaves();
    ASSERT_EQ(controller->listMonsterAlive.size(), 3u);
    ASSERT_TRUE(runUntil([&] { return openOffer() != nullptr; }, 30));
    seconds(1);
    EXPECT_EQ(room()->pendingArrivals(), 3u) << "every arrival waits for the one offer";
    answer("ButtonReviveDiamond");
    EXPECT_EQ(room()->pendingArrivals(), 0u);
    EXPECT_FALSE(room()->isBroken());
    for (const engine::Ref<TdMonster>& m : controller->listMonsterAlive) {
        ASSERT_TRUE(m);
        EXPECT_LT(m->transform()->position().y, -7.f) << "sent back with the accepted revive";
    }
    EXPECT_EQ(room()->door()->hp(), static_cast<double>(room()->door()->maxHp()));
}

TEST_F(TdDoorReviveTest, ADeclinedOfferBreaksTheDoorAndTheWaitingMonstersWalkOn) {
    startRun({wave(2, 0, 1e9, 5000, 2.f)});
    runToWaves();
    ASSERT_TRUE(runUntil([&] { return openOffer() != nullptr; }, 30));
    seconds(0.5f);
    answer("ButtonClose");
    EXPECT_TRUE(room()->isBroken());
    EXPECT_FALSE(controller->isPausing());
    EXPECT_EQ(room()->pendingArrivals(), 0u);
    ASSERT_TRUE(runUntil([] { return TdPlayer::main() == nullptr; }, 20)) << "they walk on to the player";
}

}  // namespace
