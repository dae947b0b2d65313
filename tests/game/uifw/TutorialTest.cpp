// Tutorials: the one-time start of a tutorial overlay, the director's series of items (taps, the
// taps it ignores, skip, pause), the mode starters holding their controllers, and the home hooks.
#include <string>
#include <vector>

#include "Game/Home/MetaTutorialLobby.h"
#include "Game/Home/TutorialHomeOtherMode.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Kestrum/UI/MainPanelLink.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Game/Shared/ModeTutorial.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "UifwCanvasFixture.h"
#include "TutorialTestSupport.h"
#include "UifwTestSupport.h"
#include "game/ui/WindowRequests.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using uifwtest::buildTutorial;

constexpr const char* kThree = "Test/TutorialThree";
constexpr const char* kPaused = "Test/TutorialPaused";

void registerTutorials() {
    uifwtest::registerOnce(kThree, [](engine::GameObject* parent) {
        // The three values of an item are its extra delay in seconds, whether it has a skip
        // button, and whether it pauses the series. Here item 1 waits 0.2 s longer and can be
        // skipped.
        return buildTutorial(parent, {{0.f, false, false}, {0.2f, true, false}, {0.f, false, false}});
    });
    uifwtest::registerOnce(kPaused, [](engine::GameObject* parent) {
        // Item 0 pauses the series, so item 1 must not appear until showNextTut is called.
        return buildTutorial(parent, {{0.f, false, true}, {0.f, false, false}});
    });
    uifwtest::registerOnce(TutorialVessimMeta::RESOURCE_NAME,
                           [](engine::GameObject* parent) { return buildTutorial(parent, {{0.f, false, false}}); });
}

// A mode controller whose meta-featuring flag the starters set.
class FakeController : public engine::Behaviour, public MetaFeaturing {
public:
    bool flag = false;
    // The flag alone cannot tell a hold that was raised and lowered from one that was never
    // raised. The list of calls can: {true, false} against an empty list.
    std::vector<bool> history;
    void setMetaFeaturing(bool on) override {
        flag = on;
        history.push_back(on);
    }
    bool isMetaFeaturing() const override { return flag; }
};

class TutorialTest : public uifwtest::CanvasTest {
protected:
    void SetUp() override {
        uifwtest::CanvasTest::SetUp();
        // SetUp is also called by hand after a restart, so registration can run several times in
        // one process and goes through registerOnce.
        registerTutorials();
    }
    TutorialDirector* placeDirector(const char* path) {
        return engine::Resources::instantiate(path, local->canvas->gameObject())->getComponent<TutorialDirector>();
    }
    // This calls the receiver directly, past input and raycasts, so it tests how the director
    // judges a tap. The path from a real pointer has its own test.
    static void tap(TutorialDirector* d) { d->touchReceiver->onTouchDown(); }
    // An item that is active but still fading in does not count as shown. It must have reached
    // full opacity, give or take 0.01.
    static bool shown(TutorialDirector* d, int i) {
        const TutorialItem* it = d->tutorialItems[static_cast<size_t>(i)].get();
        return it->gameObject()->activeSelf() && it->canvasGroup->alpha() > 0.99f;
    }
};

TEST_F(TutorialTest, AOneTimeTutorialIsPlacedAfterItsDelayInRealTimeAndOnlyOnce) {
    int ended = 0;
    TutorialDirector* started = nullptr;
    // With the time scale at 0, a delay in scaled time would never end, so the start after 1 s
    // proves that real time is used.
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(CanvasGlobal::loadOneTimeTutorial(kThree, 1.f, nullptr, [&](TutorialDirector* d) { started = d; },
                                                  [&] { ++ended; }));
    // The key is stored by the call itself and not when the overlay appears, so leaving during the
    // delay still uses up the one showing.
    EXPECT_EQ(engine::Prefs::getInt(kThree, 0), 1) << "stored before it shows";
    seconds(0.9f);
    EXPECT_EQ(started, nullptr);
    seconds(0.2f);
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->isAlive());
    EXPECT_EQ(started->transform()->parent(), CanvasGlobal::instanceTransform()) << "the placed copy, on the canvas";
    EXPECT_TRUE(static_cast<bool>(started->onTutEndedOrSkipped));
    engine::Time::setTimeScale(1);

    // The restart drops the running scene but keeps the stored preferences, and SetUp builds the
    // canvas again. The next call is therefore refused because of the stored key.
    h.restart();
    SetUp();
    EXPECT_FALSE(CanvasGlobal::loadOneTimeTutorial(kThree, 0.f, nullptr, nullptr, nullptr));
    EXPECT_FALSE(CanvasGlobal::loadOneTimeTutorial("Test/NoSuchTutorial", 0.f, nullptr, nullptr, nullptr));
    // An unknown template must not store its key, or a tutorial added under that name later would
    // never show.
    EXPECT_FALSE(engine::Prefs::hasKey("Test/NoSuchTutorial")) << "nothing to show, nothing stored";
}

TEST_F(TutorialTest, TappingThroughThreeItemsReportsEachStepAndEnds) {
    TutorialDirector* d = placeDirector(kThree);
    engine::Ref<engine::GameObject> go(d->gameObject());
    std::vector<int> steps;
    int ended = 0;
    d->onCompleteAStep = [&](int step) { steps.push_back(step); };
    d->onTutEndedOrSkipped = [&] { ++ended; };
    // Item 0 has no extra delay and fades in for 0.3 s, so 0.35 s is just past the fade.
    seconds(0.35f);
    ASSERT_TRUE(shown(d, 0));
    tap(d);
    seconds(0.3f);
    EXPECT_FALSE(d->tutorialItems[0]->gameObject()->activeSelf());
    seconds(0.55f);  // item 1 waits 0.2 + 0.3, then fades in for 0.3
    ASSERT_TRUE(shown(d, 1));
    tap(d);
    // Item 2 has no extra delay: 0.3 s for the previous item to go plus 0.3 s to fade in makes 0.6
    // s.
    seconds(0.65f);
    ASSERT_TRUE(shown(d, 2));
    tap(d);
    // The step is reported by the tap itself. The end comes only when the overlay goes, 0.5 s
    // later, so the two callbacks must not be expected together.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    seconds(0.45f);
    EXPECT_TRUE(go);
    EXPECT_EQ(ended, 0);
    seconds(0.1f);
    EXPECT_FALSE(go) << "gone 0.5 s after the last tap";
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialTest, TapsWhileAnItemIsOnItsWayAreIgnored) {
    TutorialDirector* d = placeDirector(kThree);
    std::vector<int> steps;
    d->onCompleteAStep = [&](int step) { steps.push_back(step); };
    // No time has passed since the director was placed, so the first item is not yet fully in and
    // the tap must not complete step 0.
    tap(d);  // item 0 is still fading in
    EXPECT_TRUE(steps.empty());
    seconds(0.35f);
    tap(d);
    seconds(0.6f);  // 0.95 s since the start
    // The accepted tap came at 0.35 s, so item 1 starts to fade in at 0.85 s and is complete at
    // 1.15 s. At 0.95 s it is partly visible, which is the case to test.
    tap(d);  // item 1 is fading in (0.5 s wait, then 0.3 s)
    tap(d);
    EXPECT_EQ(steps, std::vector<int>{0}) << "a step the player did not see is never reported";
    // This brings the time to 1.2 s, just after the fade. Item 1 is then shown as if the two early
    // taps had not happened.
    seconds(0.25f);
    ASSERT_TRUE(shown(d, 1));
    EXPECT_FALSE(d->tutorialItems[2]->gameObject()->activeSelf()) << "no item shows beside another";
    tap(d);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
}

TEST_F(TutorialTest, SkipEndsWithoutSteps) {
    TutorialDirector* d = placeDirector(kThree);
    engine::Ref<engine::GameObject> go(d->gameObject());
    std::vector<int> steps;
    int ended = 0;
    d->onCompleteAStep = [&](int step) { steps.push_back(step); };
    d->onTutEndedOrSkipped = [&] { ++ended; };
    seconds(0.35f);
    tap(d);
    // Item 1 needs 0.5 s of waiting and 0.3 s of fading after the tap, so it is fully in when skip
    // is pressed.
    seconds(0.9f);
    engine::Button* skip = d->tutorialItems[1]->buttonSkip.get();
    ASSERT_NE(skip, nullptr);
    skip->press();
    // The second press comes while the overlay is still on its way out. It must neither report the
    // end twice nor start the removal again.
    skip->press();
    seconds(0.6f);
    EXPECT_FALSE(go);
    EXPECT_EQ(ended, 1);
    // Step 0 was completed by its tap before the skip. The skipped item 1 is not reported as a
    // step.
    EXPECT_EQ(steps, std::vector<int>{0});
}

TEST_F(TutorialTest, APausingItemStopsTheSeriesUntilAskedForTheNext) {
    TutorialDirector* d = placeDirector(kPaused);
    seconds(0.35f);
    // The target is switched on explicitly, so the false read after the tap can only come from the
    // tap on the pausing item.
    d->touchReceiver->image->setRaycastTarget(true);
    tap(d);
    EXPECT_FALSE(d->touchReceiver->image->raycastTarget()) << "the receiver stops catching taps";
    // Without the pause, item 1 would be in after 0.6 s, so 2 s leaves no doubt that the series
    // has stopped.
    seconds(2.f);
    EXPECT_FALSE(d->tutorialItems[1]->gameObject()->activeSelf());
    // This continues the series from outside. Item 1 then comes in with the usual timing, and the
    // receiver catches taps again.
    d->showNextTut();
    seconds(0.65f);
    EXPECT_TRUE(shown(d, 1));
    EXPECT_TRUE(d->touchReceiver->image->raycastTarget());
}

TEST_F(TutorialTest, TheReceiverTakesRealTaps) {
    TutorialDirector* d = placeDirector(kThree);
    std::vector<int> steps;
    d->onCompleteAStep = [&](int step) { steps.push_back(step); };
    seconds(0.35f);
    ASSERT_TRUE(d->touchReceiver->image->raycastTarget()) << "made interactable once the item is in";
    // Press and release are fed in separate frames, so that each is processed as an input event of
    // its own.
    engine::Input::feedPointerDown({540, 400});
    frames(1);
    engine::Input::feedPointerUp({540, 400});
    frames(1);
    EXPECT_EQ(steps, std::vector<int>{0});
}

TEST_F(TutorialTest, NightStarterHoldsTheControllerWhileItsTutorialShows) {
    auto* controller = engine::GameObject::create("Night")->addComponent<FakeController>();
    // The controller is registered before the starter is created, because the starter looks for it
    // on its first frame and raises the hold there.
    ModeControllers::set(ControlledMode::VessimCitadel, controller);
    engine::GameObject::create("Starter")->addComponent<TutorialVessimMeta>();
    frames(1);
    EXPECT_TRUE(controller->flag) << "held at once, through the delay too";
    seconds(1.1f);
    TutorialDirector* d = local->canvas->getComponentInChildren<TutorialDirector>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(controller->flag);
    seconds(0.3f);
    d->touchReceiver->onTouchDown();
    // The overlay goes 0.5 s after the last tap, and the hold is lowered with it. The history then
    // shows exactly one raise and one release.
    seconds(0.6f);
    EXPECT_FALSE(controller->flag);
    EXPECT_EQ(controller->history, (std::vector<bool>{true, false}));

    h.restart();
    SetUp();
    auto* again = engine::GameObject::create("Night")->addComponent<FakeController>();
    ModeControllers::set(ControlledMode::VessimCitadel, again);
    engine::GameObject::create("Starter")->addComponent<TutorialVessimMeta>();
    seconds(1.5f);
    // The tutorial's key survived the restart, so the starter does not even raise the hold. An
    // empty history proves more than a flag that reads false.
    EXPECT_TRUE(again->history.empty()) << "a second install run changes nothing";
}

TEST_F(TutorialTest, StarterWithoutAControllerOrTemplateChangesNothing) {
    // Neither a controller nor a template for this starter is set up in this test. It must leave a
    // log line and raise no exception.
    engine::GameObject::create("Starter")->addComponent<TutorialTdMeta>();
    seconds(1.2f);
    EXPECT_TRUE(h.logged("no tutorial template"));
    EXPECT_EQ(h.exceptions(), 0);
}

// When the tutorial cannot be placed after its delay, the hold raised for it is lowered again:
// the mode must not wait for a tutorial that will never end.
TEST_F(TutorialTest, AModeTutorialThatCannotBePlacedLetsTheControllerGo) {
    // The three templates fail in different ways: one builds nothing, one builds an object without
    // a director, and one is valid but loses its parent during the delay.
    uifwtest::registerOnce("Test/TutorialBuildsNothing", [](engine::GameObject*) -> engine::GameObject* { return nullptr; });
    uifwtest::registerOnce("Test/TutorialWithoutDirector",
                           [](engine::GameObject* parent) { return UiBuild::stretched("NotATutorial", parent); });
    uifwtest::registerOnce("Test/TutorialParentGone",
                           [](engine::GameObject* parent) { return buildTutorial(parent, {{0.f, false, false}}); });
    struct Case {
        const char* resource;
        bool parentGoes;
    };
    for (const Case& c : {Case{"Test/TutorialBuildsNothing", false}, Case{"Test/TutorialWithoutDirector", false},
                          Case{"Test/TutorialParentGone", true}}) {
        auto* controller = engine::GameObject::create("Night")->addComponent<FakeController>();
        ModeControllers::set(ControlledMode::VessimCitadel, controller);
        engine::GameObject* parent = UiBuild::stretched("TutorialParent", local->canvas->gameObject());
        // The start succeeds because the template is registered. The failure shows only when the
        // copy is built after the delay, by which time the hold is already up.
        ASSERT_TRUE(ModeTutorial::start(c.resource, ControlledMode::VessimCitadel, parent->transform())) << c.resource;
        EXPECT_TRUE(controller->flag) << c.resource;
        if (c.parentGoes) engine::destroy(parent);
        seconds(1.2f);
        EXPECT_EQ(controller->history, (std::vector<bool>{true, false})) << c.resource;
        // A copy that turns out to have no director must be removed again, or it would stay on the
        // canvas with nothing to end it.
        EXPECT_EQ(engine::GameObject::find("NotATutorial"), nullptr) << c.resource << ": no stray copy";
        // In the third case the parent is already destroyed, so it is left out here. The
        // controller goes as well, so that each round registers a fresh one with an empty history.
        if (!c.parentGoes) engine::destroy(parent);
        engine::destroy(controller->gameObject());
        frames(1);
    }
}

TEST_F(TutorialTest, LobbyPickerOpensOnceHalfASecondAfterTheFirstVisit) {
    windowtest::WindowRequests windows;
    auto* go = engine::GameObject::create("Lobby");
    go->addComponent<MetaTutorialLobby>();
    frames(1);
    // The key is written on the first frame, before the picker opens, so the visit counts even if
    // the player leaves within the half second.
    EXPECT_EQ(engine::Prefs::getInt(MetaTutorialLobby::KEY_SHOWN, 0), 1);
    seconds(0.4f);
    EXPECT_EQ(windows.count("PopupTutorialSelectStage"), 0);
    seconds(0.2f);
    EXPECT_EQ(windows.count("PopupTutorialSelectStage"), 1);
    EXPECT_NE(windows.window("PopupTutorialSelectStage"), nullptr);

    auto* later = engine::GameObject::create("Lobby2");
    later->addComponent<MetaTutorialLobby>();
    frames(2);
    // Only the component is removed. The game object stays, which is why it can still be asked
    // here.
    EXPECT_EQ(later->getComponent<MetaTutorialLobby>(), nullptr) << "removes itself on later visits";
}

TEST_F(TutorialTest, HomeTutorialSwitchesPagesOnItsFirstTwoSteps) {
    std::vector<int> pages;
    // The callback is global and captures the local list by reference, so it has to be cleared
    // before the test returns. The last line does that.
    MainPanelLink::setGoToPage([&](int page) { pages.push_back(page); });
    TutorialDirector* d = placeDirector(kThree);
    engine::GameObject* hookGo = engine::GameObject::create("Hook");
    {
        engine::Engine::BuildScope build;
        // The director is assigned while the build scope is open, so the hook has it when its
        // first frame runs.
        hookGo->addComponent<TutorialHomeOtherMode>()->tutorialDirector = d;
    }
    // In this test the hook is what fills onCompleteAStep, so a frame must pass before the
    // callback is called directly.
    frames(1);
    d->onCompleteAStep(0);
    d->onCompleteAStep(1);
    d->onCompleteAStep(2);
    // Step 0 goes to the shop and step 1 to the world page. Step 2 is called too and must add no
    // third entry.
    EXPECT_EQ(pages, (std::vector<int>{MainPanelLink::PAGE_SHOP_INDEX, MainPanelLink::PAGE_WORLD_INDEX}));
    MainPanelLink::setGoToPage(nullptr);
}

}  // namespace
