/*
 * Boots the game's startup stores on a headless data directory and checks what they keep between
 * boots and how they stand a failing neighbour. The first case changes several stores, quits
 * normally, boots again on the same directory and compares the values. The second puts values
 * straight into the preferences and runs the list of init steps itself, with one throwing step
 * added.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "HelperTestSupport.h"
#include "Helper/ClientUser.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

class StartupStoresTest : public vessim::test::HeadlessTest {
protected:
    // The first scene's root, as the game creates it; the profile loads one frame later.
    void bootGame() {
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        frames(2);
    }
};

TEST_F(StartupStoresTest, TwoBootsOnOneDataDirectory) {
    ToastRecorder toasts;
    bootGame();
    EXPECT_EQ(GameSetting::sessionCount(), 1);
    const int32_t supportId = GameSetting::supportUUID();
    EXPECT_GE(supportId, 100000);

    // With 100 held, asking for 101 is refused and takes nothing, so the exact 100 can still be
    // spent and leaves 0.
    DiamondHelper::update(100, true);
    EXPECT_FALSE(DiamondHelper::tryToConsume(101));
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].message, "Not enough Diamonds!");
    EXPECT_TRUE(DiamondHelper::tryToConsume(100));
    EXPECT_EQ(DiamondHelper::value(), 0);
    MagicBookHelper::update(7, false);
    PlayerPrefsX::SetIntArray("inlays", {1, 256});
    PlayerPrefsX::SetLong("long", -2);
    ASSERT_NE(ClientUser::mainUser(), nullptr);
    ClientUser::addXp(29);
    EXPECT_EQ(ClientUser::mainUser()->levelRounded(), 2);

    h.quitAndRestart();  // a normal exit saves what was only written
    bootGame();
    EXPECT_EQ(GameSetting::sessionCount(), 2);
    EXPECT_EQ(GameSetting::supportUUID(), supportId);
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(MagicBookHelper::value(), 7);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("inlays"), (std::vector<int32_t>{1, 256}));
    EXPECT_EQ(PlayerPrefsX::GetLong("long"), -2);
    ASSERT_NE(ClientUser::mainUser(), nullptr);
    EXPECT_EQ(ClientUser::mainUser()->xp, 29);
    // An exact 2.0 shows that 29 xp is the very start of level 2, which the rounded level alone
    // would not tell.
    EXPECT_FLOAT_EQ(ClientUser::mainUser()->level(), 2.f);
}

TEST_F(StartupStoresTest, AStoreThatThrowsDoesNotStopTheStoresAfterIt) {
    engine::Prefs::setInt(DiamondHelper::key(), 55);
    engine::Prefs::setInt(CrystalHelper::key(), 8);
    // Saved by hand before the restart, so the values are there for the init steps to read.
    engine::Prefs::save();
    h.restart();

    auto steps = InitScript::helperInitSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_STREQ(steps.front().name, "GameSetting");
    // Goes in right after GameSetting, ahead of the steps that follow. The result 1 counts the one
    // step that failed.
    steps.insert(steps.begin() + 1, {"BrokenStore", [] { throw std::runtime_error("bad packed value"); }});
    EXPECT_EQ(InitScript::runGuardedSteps(steps, "store init"), 1);
    EXPECT_TRUE(h.logged("BrokenStore"));
    EXPECT_EQ(DiamondHelper::value(), 55);
    EXPECT_EQ(CrystalHelper::value(), 8);
    EXPECT_EQ(GameSetting::sessionCount(), 1);
}

}  // namespace
