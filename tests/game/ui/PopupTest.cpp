// Windows through the global canvas: cache and reuse, the scene blocker, the back key, phases and
// their timing, the dimming background and the one-shot closed actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "Kestrum/UI/BackPressHandler.h"
#include "UiTestSupport.h"
#include "game/ui/WindowRequests.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace uitest;

namespace {

class PopupTest : public UiTest {
protected:
    static bool listed(BackPressListener* l) {
        const auto all = BackPressHandler::listeners();
        return std::find(all.begin(), all.end(), l) != all.end();
    }
    static float backgroundAlpha(Popup* p) {
        engine::GameObject* bg = p->background();
        return bg ? bg->getComponent<engine::Image>()->color().a : -1.f;
    }
    static bool saw(const DemoWindow* w, const std::string& phase) {
        const std::string entry = w->gameObject()->name() + ":" + phase;
        return std::find(w->log->begin(), w->log->end(), entry) != w->log->end();
    }
};

TEST_F(PopupTest, AWindowIsReusedAndTheBlockerStaysUpUntilTheLastWindowCloses) {
    EXPECT_FALSE(blockerShown());  // the scene canvas hides it when created
    auto* a = open<PopupDemoA>();
    auto* b = open<PopupDemoB>();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(blockerShown());
    EXPECT_EQ(a->transform()->parent(), global->canvasTransform.get());

    // Opening A again while it is open: the same copy, moved to the front.
    EXPECT_EQ(open<PopupDemoA>(), a);
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 2u);
    EXPECT_EQ(a->transform()->getSiblingIndex(), a->transform()->parent()->childCount() - 1);
    EXPECT_TRUE(global->isAlreadyShown<PopupDemoA>());

    a->Close();
    seconds(0.5f);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // only deactivated: reusable
    EXPECT_FALSE(global->isAlreadyShown<PopupDemoA>());
    EXPECT_TRUE(blockerShown());
    b->Close();
    seconds(0.5f);
    EXPECT_FALSE(blockerShown());

    // After its close A comes back as it was: no new copy.
    EXPECT_EQ(open<PopupDemoA>(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(blockerShown());
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 2u);
}

TEST_F(PopupTest, TheBackKeyClosesOnlyTheNewestWindow) {
    auto* a = open<PopupDemoA>();
    auto* b = open<PopupDemoB>();
    frames(1);
    backKey();
    EXPECT_TRUE(saw(b, "PreClose"));
    EXPECT_FALSE(saw(a, "PreClose"));
    EXPECT_FALSE(listed(b));
    EXPECT_TRUE(listed(a));
    backKey();
    EXPECT_TRUE(saw(a, "PreClose"));
    seconds(0.5f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    backKey();  // an empty list does nothing
    EXPECT_TRUE(BackPressHandler::listeners().empty());
}

TEST_F(PopupTest, AWindowAnsweringFalseSwallowsTheKeyAndIsAskedAgain) {
    auto* a = open<PopupDemoA>();
    auto* keeper = open<PopupDemoKeeper>();
    for (int press = 0; press < 3; ++press) backKey();
    seconds(0.5f);
    EXPECT_TRUE(keeper->gameObject()->activeSelf());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(saw(a, "PreClose"));
    EXPECT_TRUE(listed(keeper));
}

TEST_F(PopupTest, TheWindowThatTookTheKeyLeavesTheListNotTheOneItsCloseOpened) {
    auto* a = open<PopupDemoA>();
    DemoWindow* opened = nullptr;
    a->setPopupListener([&](PopupState s) {
        if (s == PopupState::PreClose && !opened) opened = open<PopupDemoPlain>();
    });
    backKey();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(listed(opened));
    EXPECT_FALSE(listed(a));
    seconds(0.5f);
    backKey();  // reaches the window the close opened
    EXPECT_TRUE(saw(opened, "PreClose"));
}

TEST_F(PopupTest, PhasesComeOneFrameAfterOpenAndAfterTheCloseWait) {
    struct Case {
        const char* name;
        bool animated;
        int framesBeforeClosed;  // frames after Close without Closed yet
    };
    for (const Case& c : {Case{"animated", true, 17}, Case{"plain", false, 0}}) {
        SCOPED_TRACE(c.name);
        // Both only deactivate on close, so the window can still be read afterwards.
        DemoWindow* w = c.animated ? static_cast<DemoWindow*>(open<PopupDemoA>()) : open<PopupDemoTapOut>();
        std::vector<PopupState> heard;
        w->setPopupListener([&heard](PopupState s) { heard.push_back(s); });
        EXPECT_TRUE(heard.empty());
        frames(1);
        EXPECT_EQ(heard, std::vector<PopupState>{PopupState::PreOpen});
        EXPECT_FALSE(w->isAnimating());

        w->Close();
        EXPECT_TRUE(w->isAnimating());
        EXPECT_EQ(heard.back(), PopupState::PreClose);  // at once
        frames(c.framesBeforeClosed);
        EXPECT_EQ(heard.back(), PopupState::PreClose);
        frames(2);
        EXPECT_EQ(heard.back(), PopupState::Closed);
        EXPECT_FALSE(w->isAnimating());
        frames(1);
    }
}

// A window keeps to unscaled time, as its animation and background do: closed while the game is
// paused, it goes after its 0.3 s and leaves nothing behind that would take the taps.
TEST_F(PopupTest, AWindowClosedWhileTheGameIsPausedClosesOnTime) {
    auto* a = open<PopupDemoA>();
    frames(20);
    engine::Time::setTimeScale(0);
    a->Close();
    frames(17);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "still in its close wait";
    frames(2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(saw(a, "Closed"));
    EXPECT_EQ(a->background(), nullptr);
    EXPECT_FALSE(blockerShown());
    EXPECT_FALSE(engine::EventSystem::raycast(screenCentre(global->canvasTransform->gameObject())).isValid())
        << "nothing left on the canvas to take a tap";
    engine::Time::setTimeScale(1);
}

TEST_F(PopupTest, AReusedWindowRunsAnEarlierCallersActionsOnlyOnce) {
    auto* a = open<PopupDemoA>();
    int closedListener = 0, perCall = 0;
    a->setOnClosedListener([&] { ++closedListener; });
    a->Close([&] { ++perCall; });
    seconds(0.5f);
    EXPECT_EQ(closedListener, 1);
    EXPECT_EQ(perCall, 1);

    // The next caller closes it by the back key and by a second open and close: nothing of the
    // first caller runs again.
    ASSERT_EQ(open<PopupDemoA>(), a);
    frames(1);
    backKey();
    seconds(0.5f);
    ASSERT_EQ(open<PopupDemoA>(), a);
    a->Close();
    seconds(0.5f);
    EXPECT_EQ(closedListener, 1);
    EXPECT_EQ(perCall, 1);
}

TEST_F(PopupTest, OpeningAgainDuringTheCloseKeepsTheWindowAndBringsItsBackgroundBack) {
    auto* a = open<PopupDemoA>();
    int closed = 0;
    a->setOnClosedListener([&] { ++closed; });
    seconds(0.5f);
    const float dim = a->backgroundColor.a;
    EXPECT_NEAR(backgroundAlpha(a), dim, 1e-3f);
    a->Close();
    frames(9);
    EXPECT_LT(backgroundAlpha(a), dim * 0.8f);  // fading out
    ASSERT_EQ(open<PopupDemoA>(), a);
    seconds(0.5f);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_NEAR(backgroundAlpha(a), dim, 1e-3f);
    EXPECT_EQ(closed, 0);
    // Its actions wait for the next close.
    a->Close();
    seconds(0.5f);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, AnActionThatOpensTheSameWindowAgainKeepsItOpen) {
    auto* a = open<PopupDemoA>();
    int secondClosed = 0;
    a->setOnClosedListener([&] {
        ASSERT_EQ(open<PopupDemoA>(), a);
        a->setOnClosedListener([&] { ++secondClosed; });
    });
    a->Close();
    seconds(0.5f);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(blockerShown());
    a->Close();
    seconds(0.5f);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(PopupTest, ATapOnTheBackgroundClosesOnlyWindowsThatAskForIt) {
    auto* tapOut = open<PopupDemoTapOut>();
    frames(20);
    const engine::Vector2 corner{60, 60};
    tap(screenCentre(part(tapOut, "Title")));  // on the panel: stays
    EXPECT_TRUE(tapOut->gameObject()->activeSelf());
    tap(corner);
    frames(1);
    EXPECT_FALSE(tapOut->gameObject()->activeSelf());

    auto* a = open<PopupDemoA>();
    frames(20);
    tap(corner);
    seconds(0.5f);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    tap(part(a, "Close"));  // the template's close button
    seconds(0.5f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->background(), nullptr);
}

TEST_F(PopupTest, AWindowWithItsOwnBackgroundGetsNoDimming) {
    Popup* banner = global->showPopupBossIncoming();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->hasPrivateBackground);
    EXPECT_EQ(banner->background(), nullptr);
    // The banner closes itself at the end of its animation.
    seconds(2.5f);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(blockerShown());
}

TEST_F(PopupTest, AWindowThatPreventsCachingIsPlacedAnewAndNeverHoldsTheBlocker) {
    auto* first = open<PopupDemoNoCache>();
    auto* second = open<PopupDemoNoCache>();
    EXPECT_NE(first, second);
    EXPECT_FALSE(CanvasGlobalTestAccess::cached(*global, CanvasGlobal::qualifiedName("PopupDemoNoCache")));
    auto* a = open<PopupDemoA>();
    a->Close();
    seconds(0.5f);
    // Only cached windows count: the two uncached ones are still open, yet the blocker is off.
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(blockerShown());
}

TEST_F(PopupTest, CacheKeysUseTheQualifiedNameOrTheCustomId) {
    EXPECT_EQ(CanvasGlobal::cacheKeyOf<PopupDemoA>(), "Vessim.PopupDemoA");
    EXPECT_EQ(CanvasGlobal::cacheKeyOf<PopupDemoA>("Other"), "Other");
    open<PopupDemoA>();
    EXPECT_TRUE(CanvasGlobalTestAccess::cached(*global, "Vessim.PopupDemoA"));
    EXPECT_FALSE(global->isAlreadyShown<PopupDemoB>());

    global->clearPopupCache("");
    global->clearPopupCache("Vessim.Unknown");
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 1u);
    global->clearPopupCache("Vessim.PopupDemoA");
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 0u);
    EXPECT_FALSE(global->isAlreadyShown<PopupDemoA>());
}

// A window class whose template is missing, and one whose template lacks the class.
class PopupDemoNowhere : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoNowhere";
};
class PopupDemoBroken : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "PopupDemoBroken";
};

TEST_F(PopupTest, AMissingTemplateOrAWindowWithoutItsClassOpensNothing) {
    engine::Resources::registerTemplate("Popup/PopupDemoBroken", [](engine::GameObject* parent) {
        return UiBuild::element("PopupDemoBroken", parent, {100, 100});
    });
    windowtest::WindowRequests windows;
    EXPECT_EQ(CanvasGlobalTestAccess::open<PopupDemoNowhere>(*global), nullptr);
    EXPECT_TRUE(h.logged("PopupDemoNowhere"));
    EXPECT_EQ(CanvasGlobalTestAccess::open<PopupDemoBroken>(*global), nullptr);
    EXPECT_TRUE(h.logged(std::string(UiConstants::LOG_NO_WINDOW_COMPONENT) + "PopupDemoBroken"));
    EXPECT_EQ(CanvasGlobalTestAccess::cacheSize(*global), 0u);
    EXPECT_FALSE(blockerShown());
    // Both requests are told, with no window.
    ASSERT_EQ(windows.requests.size(), 2u);
    EXPECT_EQ(windows.requests[0].name, "PopupDemoNowhere");
    EXPECT_EQ(windows.requests[1].name, "PopupDemoBroken");
    EXPECT_FALSE(windows.requests[0].window || windows.requests[1].window);
    frames(1);
    EXPECT_EQ(engine::GameObject::find("PopupDemoBroken"), nullptr);
}

TEST_F(PopupTest, EveryWindowAskedForIsToldWithTheWindowItOpened) {
    windowtest::WindowRequests windows;
    auto* a = open<PopupDemoA>();
    ASSERT_TRUE(a);
    EXPECT_EQ(open<PopupDemoA>(), a);  // asked again while open: the same window, told again
    auto* b = open<PopupDemoB>();
    ASSERT_EQ(windows.requests.size(), 3u);
    EXPECT_EQ(windows.count("PopupDemoA"), 2);
    EXPECT_EQ(windows.window("PopupDemoA"), a);
    EXPECT_EQ(windows.window("PopupDemoB"), b);
    EXPECT_EQ(windows.requests[2].name, "PopupDemoB");
}

TEST_F(PopupTest, TheFirstCanvasStaysAndHidesItsTransitionGroup) {
    EXPECT_EQ(CanvasGlobal::instance(), global);
    EXPECT_EQ(CanvasGlobal::instanceTransform(), global->canvasTransform.get());
    EXPECT_FALSE(global->groupSceneTransition->gameObject()->activeSelf());
    EXPECT_NE(global->canvasCamera.get(), nullptr);
    EXPECT_EQ(CanvasLocal::instanceTransform(), local->canvas->transform());

    const engine::Ref<engine::GameObject> copy(
        engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL)));
    ASSERT_TRUE(copy);
    frames(1);
    EXPECT_FALSE(copy);  // the later copy destroys itself
    EXPECT_EQ(CanvasGlobal::instance(), global);
    backKey();  // one handler only: nothing to ask, nothing breaks
    EXPECT_EQ(BackPressHandler::active(), global->getComponent<BackPressHandler>());
}

TEST_F(PopupTest, CachedWindowsSurviveASceneChange) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::SceneManager::registerScene("UiTestNext", [] {
            engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL));
        });
    }
    const engine::Ref<CanvasLocal> firstLocal(local);
    auto* a = open<PopupDemoA>();
    auto* plain = open<PopupDemoPlain>();
    const engine::Ref<engine::GameObject> plainObject(plain->gameObject());
    a->Close();
    plain->Close();
    seconds(0.5f);
    engine::SceneManager::loadScene("UiTestNext");
    frames(2);
    ASSERT_NE(CanvasLocal::instance(), nullptr);
    EXPECT_FALSE(firstLocal);
    EXPECT_EQ(open<PopupDemoA>(), a);  // only deactivated: reused as it is
    auto* again = open<PopupDemoPlain>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(plainObject);  // destroyed on close: placed anew
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(CanvasLocal::instance()->raycastBlocker->activeSelf());
}

}  // namespace
