// The windows a player opens over a running day game (the quit dialog, the spell preview) hold the
// run like the level-up pick: it goes on only when the last holder has closed, and never after
// its result.
#include <functional>
#include <ostream>
#include <string>

#include "Game/Day/DayHud.h"
#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/UiConstants.h"
#include "Game/Day/MetaSpellPreview.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Game/Day/Windows/PopupSpellPreview.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/ui/Button.h"
#include "game/day/DayTestSupport.h"
#include "game/nightwin/NightWinSupport.h"

namespace day_test {
namespace {

// A window the player opens from the HUD, and how it is closed without giving up.
struct HeldWindow {
    const char* name;
    std::function<void()> open;
    std::function<bool()> close;
};

HeldWindow quitDialog() {
    return {"the quit dialog",
            [] { engine::GameObject::create("ButtonQuitGameplay")->addComponent<ButtonQuitGameplay>()->onClick(); },
            [] {
                engine::GameObject* go = engine::GameObject::find(UiConstants::ID_DIALOG_TWO_BUTTON);
                Dialog* dialog = go ? go->getComponent<Dialog>() : nullptr;
                return nightwin::press(dialog, "ButtonRight");  // "Keep fighting"
            }};
}

HeldWindow spellPreview() {
    return {"the spell preview",
            [] { engine::GameObject::create("MetaSpellPreview")->addComponent<MetaSpellPreview>()->onClick(); },
            [] {
                PopupSpellPreview* w = nightwin::liveWindow<PopupSpellPreview>();
                if (!w) return false;
                w->Close();
                return true;
            }};
}

// One case: which window the player opens, and when it closes against the other holder.
struct Case {
    bool quit;          // the quit dialog, else the spell preview
    bool windowFirst;   // over the pick: the window closes before the pick is answered
    float afterBreak;   // over the defeat: seconds from the wall's break to the window's opening
};

std::string describe(const Case& c) {
    return std::string(c.quit ? "QuitDialog" : "SpellPreview") + (c.windowFirst ? "ClosedFirst" : "ClosedLast") + "After" +
           std::to_string(static_cast<int>(c.afterBreak * 10)) + "Tenths";
}
std::string caseName(const testing::TestParamInfo<Case>& info) { return describe(info.param); }
void PrintTo(const Case& c, std::ostream* out) { *out << describe(c); }

class PauseReasonsTest : public DayTest, public testing::WithParamInterface<Case> {
protected:
    HeldWindow window() const { return GetParam().quit ? quitDialog() : spellPreview(); }
    // Taps the first choice of the open level-up pick.
    static bool answerPick() {
        PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
        if (!w) return false;
        for (const auto& item : w->listItem)
            if (item && item->gameObject()->activeInHierarchy())
                if (auto* button = item->gameObject()->getComponent<engine::Button>()) {
                    button->onClick().emit();
                    return true;
                }
        return false;
    }
};

TEST_P(PauseReasonsTest, AWindowOverThePickHoldsTheRunWhicheverClosesFirst) {
    const HeldWindow held = window();
    GameController* c = play(stageOf({{{1, 1}}, {{1, 1}}}));
    ASSERT_NE(c, nullptr);
    seconds(1.5f);
    killAll();
    ASSERT_TRUE(c->isUpgradePickOpen());
    frames(60);  // the pick's entries slide in
    held.open();
    frames(30);
    EXPECT_EQ(c->windowHoldCount(), 1);
    if (GetParam().windowFirst) {
        ASSERT_TRUE(held.close());
        seconds(1.f);
        EXPECT_EQ(c->gameState(), GameState::Paused) << "the pick still holds the run";
        ASSERT_TRUE(answerPick());
    } else {
        ASSERT_TRUE(answerPick());
        seconds(1.5f);
        ASSERT_FALSE(c->isUpgradePickOpen());
        EXPECT_EQ(c->gameState(), GameState::Paused) << "the window still holds the run";
        ASSERT_TRUE(held.close());
    }
    seconds(1.5f);
    EXPECT_FALSE(c->isUpgradePickOpen());
    EXPECT_EQ(c->windowHoldCount(), 0);
    EXPECT_EQ(c->gameState(), GameState::Playing) << "the last holder's close resumes the run";
}

TEST_P(PauseReasonsTest, ClosingAWindowInTheDefeatSecondOrAfterTheResultLeavesTheRunStopped) {
    const HeldWindow held = window();
    GameController* c = play(stageOf({{{2, 1}}, {{1, 1}}}));
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 60 * 60 && !c->isWallBroken(); ++i) frames(1);
    ASSERT_TRUE(c->isWallBroken());
    seconds(GetParam().afterBreak);
    held.open();
    frames(30);
    ASSERT_TRUE(held.close());
    seconds(2.f);
    EXPECT_EQ(c->gameResult(), GameResult::Lose);
    EXPECT_EQ(nightwin::liveWindows<PopupResult>(), 1);
    EXPECT_EQ(c->gameState(), GameState::Paused) << "nothing resumes a run after its result";
    const float t = c->time();
    seconds(1.f);
    EXPECT_EQ(c->time(), t);
}

// The defeat cases open the window 0.2 s after the break (before the result) and 1.5 s after it.
INSTANTIATE_TEST_SUITE_P(Windows, PauseReasonsTest,
                         testing::Values(Case{true, true, 0.2f}, Case{true, false, 1.5f}, Case{false, true, 1.5f},
                                         Case{false, false, 0.2f}),
                         caseName);

}  // namespace
}  // namespace day_test
