// The night's novice guide: six tasks fed by the night's building events, three diamonds once per
// task through the claim window, stored progress, and the nights in which it removes itself.
#include <vector>

#include "Game/Night/UiNoviceGuide.h"
#include "Game/Shared/FeedbackTexts.h"
#include "Helper/DiamondHelper.h"
#include "Helper/MissionHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "UifwCanvasFixture.h"

namespace {

class FakeNight : public engine::Behaviour, public GameplayListenerHost {
public:
    bool survival = true;
    // Written by the guide through setGamePlayListener. Null means no guide is registered, which
    // tests use to check that a removed guide has also signed off.
    GameplayListenerVessim* listener = nullptr;
    bool isModeSurvival() const override { return survival; }
    GameplayListenerVessim* gameplayListener() const override { return listener; }
    void setGamePlayListener(GameplayListenerVessim* l) override { listener = l; }
};

class NoviceGuideTest : public uifwtest::CanvasTest {
protected:
    // Makes this night the current one; a second call replaces the earlier registration. The
    // survival flag is set after the component is added but before a frame runs, which is early
    // enough for the guide to see it.
    FakeNight* night(bool survival = true) {
        auto* n = engine::GameObject::create("Night")->addComponent<FakeNight>();
        n->survival = survival;
        ModeControllers::set(ControlledMode::VessimCitadel, n);
        return n;
    }
    // The scope lasts until the function returns, so fader and textContent are set before the
    // guide starts. The stored step is read later, in the first frame, so a test may still change
    // it after this call.
    UiNoviceGuide* guide() {
        engine::GameObject* box = UiBuild::element("NoviceGuide", local->canvas->gameObject(), {900, 130});
        engine::Engine::BuildScope build;
        auto* g = box->addComponent<UiNoviceGuide>();
        g->fader = box->addComponent<engine::CanvasGroup>();
        g->textContent = UiBuild::label("Text", box, "", {860, 110}, {0, 0}, {});
        return g;
    }
    // Finds a claim window that is ready to be clicked. Windows in the middle of an animation are
    // skipped, so one that is still closing is not mistaken for the next task's; null means none
    // is ready.
    PopupClaimReward* claimWindow() const {
        for (PopupClaimReward* w : CanvasGlobal::instanceTransform()->gameObject()->getComponentsInChildren<PopupClaimReward>())
            if (!w->isAnimating()) return w;
        return nullptr;
    }
    // The event that completes each task, in order.
    static void feed(GameplayListenerVessim* l, int task) {
        // The task is an index from 0 to 5 into the mission list; other values send nothing. Two
        // tasks share the build event and differ only in the item type, a turret for 3 and an
        // energy tower for 5.
        switch (task) {
            case 0: l->onPlayerReachedBed(); break;
            case 1: l->onUpgradeBed(); break;
            case 2: l->onUpgradeDoor(); break;
            case 3: l->onBuildBuilding(RoomItemType::Turret); break;
            case 4: l->onUpgradeTurret(3); break;
            case 5: l->onBuildBuilding(RoomItemType::EnergyTower); break;
            default: break;
        }
    }
    // Zero when nothing has been stored, the same as a guide that has not finished its first task.
    static int storedIndex() { return engine::Prefs::getInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), 0); }
};

// Plays all six tasks through the night's listener. The balance starts at 10 and is 13 after the
// first task and 28 after the sixth, although each completing event is sent twice and each claim
// window is closed by hand.
TEST_F(NoviceGuideTest, SixTasksAdvanceOneByOnePayingThreeDiamondsEach) {
    FakeNight* n = night();
    UiNoviceGuide* g = guide();
    // The guide destroys its object at the end, so this Ref is checked before g is used in each
    // round.
    engine::Ref<engine::GameObject> go(g->gameObject());
    frames(1);
    ASSERT_EQ(n->listener, g);
    DiamondHelper::setValue(10, false);
    for (int task = 0; task < 6; ++task) {
        ASSERT_TRUE(go) << "task " << task;
        EXPECT_EQ(g->currentTaskIndex, task);
        EXPECT_EQ(g->textContent->text(), MissionHelper::listTask()[static_cast<size_t>(task)].description);
        feed(n->listener, task);
        EXPECT_EQ(DiamondHelper::value(), 10 + 3 * (task + 1)) << "credited once, by the guide";
        // The task stays current until its claim window is closed, so without a guard this repeat
        // would pay again.
        feed(n->listener, task);  // a second matching event before the next task shows
        EXPECT_EQ(DiamondHelper::value(), 10 + 3 * (task + 1)) << "is ignored";
        frames(1);
        PopupClaimReward* window = claimWindow();
        ASSERT_NE(window, nullptr) << "task " << task;
        EXPECT_EQ(window->rewardType, ClaimRewardType::Diamond);
        EXPECT_EQ(window->amount, 3);
        EXPECT_TRUE(window->iconDiamond->activeSelf());
        EXPECT_FALSE(window->iconGold->activeSelf());
        window->onClick();
        // Long enough for the window to close and for the next hint to replace this one; a shorter
        // wait would leave currentTaskIndex on the old task for the next round.
        seconds(1.f);
        EXPECT_EQ(DiamondHelper::value(), 10 + 3 * (task + 1)) << "closing the window adds nothing";
        EXPECT_EQ(storedIndex(), task + 1);
    }
    frames(1);
    EXPECT_FALSE(go) << "gone after the sixth task";
    EXPECT_EQ(n->listener, nullptr);
    EXPECT_EQ(DiamondHelper::value(), 28);
}

// The text must change while the box is faded out, or the player would see one hint jump to
// another. Counted from the click: at 0.35 s the old task is still current, at 0.8 s the new one
// is set with the box under half visible, and at 1.4 s it is fully shown.
TEST_F(NoviceGuideTest, TheNextHintIsWrittenWhileTheBoxIsHidden) {
    FakeNight* n = night();
    UiNoviceGuide* g = guide();
    frames(1);
    feed(n->listener, 0);
    frames(1);
    claimWindow()->onClick();
    seconds(0.35f);  // closed, fading out
    EXPECT_EQ(g->currentTaskIndex, 0);
    seconds(0.45f);  // half a second after the close: the new hint, fading in
    EXPECT_EQ(g->currentTaskIndex, 1);
    EXPECT_LT(g->fader->alpha(), 0.5f);
    seconds(0.6f);
    EXPECT_NEAR(g->fader->alpha(), 1.f, 1e-5f);
}

// Step 3 waits for a turret to be built. An upgrade, reaching the bed, or building something else
// must not count, so both the kind of event and the item type have to match.
TEST_F(NoviceGuideTest, OtherEventsCompleteNothing) {
    FakeNight* n = night();
    UiNoviceGuide* g = guide();
    // Stored after the guide is created but before its first frame, so the guide opens directly on
    // this step.
    engine::Prefs::setInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), 3);  // BuildTurret
    frames(1);
    ASSERT_EQ(g->currentTask->type, TaskType::BuildTurret);
    DiamondHelper::setValue(0, false);
    n->listener->onBuildBuilding(RoomItemType::EnergyTower);
    n->listener->onUpgradeTurret(2);
    n->listener->onPlayerReachedBed();
    n->listener->onBuildBuilding(RoomItemType::Door);
    EXPECT_EQ(DiamondHelper::value(), 0);
    n->listener->onBuildBuilding(RoomItemType::Turret);
    EXPECT_EQ(DiamondHelper::value(), 3);
}

TEST_F(NoviceGuideTest, ProgressSurvivesARestartAndAFinishedGuideRemovesItselfAtOnce) {
    night();
    UiNoviceGuide* g = guide();
    frames(1);
    // Sent to the guide directly, which is itself the listener the night would call.
    feed(g, 0);
    frames(1);
    claimWindow()->onClick();
    seconds(1.f);
    ASSERT_EQ(storedIndex(), 1);

    h.restart();
    // The restart wipes the scene, so the fixture's canvas is built again by hand. Night and guide
    // pointers from before the restart must not be used after this.
    SetUp();
    night();
    UiNoviceGuide* again = guide();
    frames(1);
    EXPECT_EQ(again->currentTaskIndex, 1);
    EXPECT_EQ(again->currentTask->type, TaskType::UpgradeBedLv2);

    // Six is one past the last task, index 5, and so means finished.
    engine::Prefs::setInt(std::string(FeedbackText::KEY_NOVICE_TASK_INDEX), 6);
    // A fresh night, so its null listener below shows that the finished guide left no registration
    // on it.
    FakeNight* n = night();
    UiNoviceGuide* done = guide();
    engine::Ref<engine::GameObject> go(done->gameObject());
    frames(1);
    EXPECT_FALSE(go);
    EXPECT_EQ(n->listener, nullptr);
}

// Quitting while the claim window is still open: the diamonds were saved, and so was the step, so
// the next run goes on with the next task instead of paying this one again.
TEST_F(NoviceGuideTest, AQuitWhileTheClaimWindowIsOpenKeepsTheStepWithItsDiamonds) {
    night();
    UiNoviceGuide* g = guide();
    frames(1);
    DiamondHelper::setValue(10, true);
    feed(g, 0);
    // One frame lets the claim window open. It is deliberately not clicked, so the step must
    // already have been stored when the diamonds were credited.
    frames(1);
    ASSERT_NE(claimWindow(), nullptr);

    h.restart();  // only what was saved survives
    SetUp();
    // Reads the saved balance back: 10 + 3 = 13.
    DiamondHelper::init();
    FakeNight* n = night();
    UiNoviceGuide* again = guide();
    frames(1);
    EXPECT_EQ(DiamondHelper::value(), 13);
    EXPECT_EQ(again->currentTaskIndex, 1);
    feed(n->listener, 0);  // the paid task again
    EXPECT_EQ(DiamondHelper::value(), 13) << "pays nothing";
}

// On any other night the guide destroys its object within the first frame and leaves no listener
// behind.
TEST_F(NoviceGuideTest, OnlySurvivalNightsHaveTheGuide) {
    FakeNight* n = night(false);
    UiNoviceGuide* g = guide();
    engine::Ref<engine::GameObject> go(g->gameObject());
    frames(1);
    EXPECT_FALSE(go);
    EXPECT_EQ(n->listener, nullptr);
}

}  // namespace
