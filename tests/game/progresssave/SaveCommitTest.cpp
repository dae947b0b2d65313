// What one player action writes: every save asked for inside a frame reaches the disk once, at the
// frame's end; between frames a save writes at once; the online time is stored once a minute.
#include <fstream>

#include "Helper/DiamondHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "ProgressSaveSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace progresssave;
namespace fs = std::filesystem;

// A purchase as a window's button runs it: pay, save, grant, save, in one frame.
class Purchase : public engine::Behaviour {
public:
    bool once = true;
    void update() override {
        if (!once) return;
        once = false;
        DiamondHelper::update(-100, true);
        midFrameDirty = engine::Prefs::dirty();
        GoldHelper::update(5000, true);
        engine::Prefs::setInt("owned_hero", 1);
        engine::Prefs::save();
    }
    bool midFrameDirty = false;
    const char* typeName() const override { return "Purchase"; }
};

class SaveCommitTest : public vessim::test::HeadlessTest {};

TEST_F(SaveCommitTest, TheSavesOfOneFrameAreOneFileHoldingAllOfIt) {
    DiamondHelper::setValue(300, true);  // between frames: written at once
    ASSERT_EQ(h.writes().size(), 1u);
    EXPECT_EQ(storedInt(h.writes().back(), DiamondHelper::key()), 300);

    auto* buyer = engine::GameObject::create("buyer")->addComponent<Purchase>();
    frames(1);
    EXPECT_TRUE(buyer->midFrameDirty) << "a save inside a frame waits for the frame's end";
    ASSERT_EQ(h.writes().size(), 2u) << "three saves, one file";
    const std::string& file = h.writes().back();
    EXPECT_EQ(storedInt(file, DiamondHelper::key()), 200);
    EXPECT_EQ(storedInt(file, GoldHelper::key()), 5000);
    EXPECT_EQ(storedInt(file, "owned_hero"), 1);
    EXPECT_FALSE(engine::Prefs::dirty());
    frames(3);
    EXPECT_EQ(h.writes().size(), 2u) << "a frame that asks for no save writes nothing";

    h.restart();  // a kill right after the frame
    EXPECT_EQ(DiamondHelper::value(), 200);
    EXPECT_EQ(GoldHelper::value(), 5000);
}

TEST_F(SaveCommitTest, AKillBeforeTheFrameEndsKeepsNothingOfTheAction) {
    DiamondHelper::setValue(300, true);
    engine::Prefs::beginFrame();  // the frame is cut off before its last step
    DiamondHelper::update(-100, true);
    GoldHelper::update(5000, true);
    h.restart();
    EXPECT_EQ(DiamondHelper::value(), 300);
    EXPECT_EQ(GoldHelper::value(), 0);
}

TEST_F(SaveCommitTest, FlushSaysWhetherTheWriteSucceeded) {
    engine::Prefs::setInt("k", 1);
    EXPECT_TRUE(engine::Prefs::flush());
    EXPECT_FALSE(engine::Prefs::dirty());

    // A data directory that cannot be made: a file stands where it should be.
    const fs::path blocker = h.dataDir() / "blocker";
    { std::ofstream(blocker) << "x"; }
    engine::Prefs::open(blocker / "sub");
    engine::Prefs::setInt("k", 2);
    EXPECT_FALSE(engine::Prefs::flush());
    EXPECT_TRUE(engine::Prefs::dirty()) << "what failed to reach the disk is still to be written";
    EXPECT_FALSE(engine::Engine::quit()) << "quit reports the failed final write";
}

class OnlineTimeSaveTest : public vessim::test::HeadlessTest {};

TEST_F(OnlineTimeSaveTest, StoredOnceAMinuteWithoutCountingTwice) {
    engine::Clock::setLocal(2026, 3, 10, 10, 0, 0);
    OnlineTimeHelper::setLastOnlineDate(20260310);
    OnlineTimeHelper::setOnlineTimeInDay(600);
    startGame(h);
    seconds(59.f);
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 600) << "not a minute yet";
    const int32_t before = OnlineTimeHelper::getNowOnlineTimeInDay();
    seconds(1.5f);  // the periodic save
    const int32_t stored = OnlineTimeHelper::getPrevOnlineTimeInDay();
    EXPECT_GE(stored, 659);
    const int32_t after = OnlineTimeHelper::getNowOnlineTimeInDay();
    EXPECT_GE(after, before);
    EXPECT_LE(after - before, 2) << "the stored seconds are not counted again";

    h.restart();  // a kill: at most the last minute is lost
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), stored);
    startGame(h);
    seconds(30.5f);
    h.quitAndRestart();  // the quit adds the 30 s of this run, once
    EXPECT_NEAR(OnlineTimeHelper::getPrevOnlineTimeInDay(), stored + 30, 1);
    engine::Clock::useSystemClock();
}

}  // namespace
