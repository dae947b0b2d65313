// The start-up root, the singleton base and the game-wide configuration values.
#include <gtest/gtest.h>

#include "Kestrum/Utility/DontDestroyOnLoad.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/TUtils.h"
#include "support/Headless.h"

namespace {

// Every root and keeper the scenes below made, to see which copies survive.
std::vector<engine::Ref<InitScript>>& madeRoots() {
    // A reference reads as empty once its object is destroyed, so a test can ask later whether a
    // copy survived without touching a dead pointer.
    static std::vector<engine::Ref<InitScript>> v;
    return v;
}
std::vector<engine::Ref<DontDestroyOnLoad>>& madeKeepers() {
    static std::vector<engine::Ref<DontDestroyOnLoad>> v;
    return v;
}

// The count lives as long as the program and is shared by the tests of this file, so SetUp has to
// set it back to zero.
int& storeCalls() {
    static int n = 0;
    return n;
}
// What a store does in its init: schedule work on the root, before the first frame.
class EarlyStore : public engine::Behaviour {
protected:
    void awake() override {
        // A delay of zero still waits for a frame, so the count does not change during the load
        // itself.
        TUtils::scheduledCallback(0, [] { ++storeCalls(); });
    }
};

class InitScriptTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        madeRoots().clear();
        madeKeepers().clear();
        storeCalls() = 0;
        // The builder runs again on every load of the scene, so each load adds one more entry to
        // the list of roots.
        engine::SceneManager::registerScene("First", [] {
            madeRoots().emplace_back(engine::GameObject::create("InitScript")->addComponent<InitScript>());
        });
        engine::SceneManager::registerScene("Empty", [] { engine::GameObject::create("nothing"); });
    }
};

TEST_F(InitScriptTest, TheFirstRootStaysAndAppliesTheEngineSettings) {
    // Logging is switched on first, so finding it off after the load shows that the root did it.
    engine::Log::setEnabled(true);
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("First"));
    InitScript* root = InitScript::instance().get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::screenNeverSleeps());
    EXPECT_FALSE(engine::Log::enabled());

    engine::SceneManager::loadScene("First");  // the first scene again: its new root removes itself
    frames(2);
    EXPECT_EQ(InitScript::instance().get(), root);
    // Two entries prove that the second load really built another root. Without this check, an
    // unchanged instance could also mean that nothing was loaded.
    ASSERT_EQ(madeRoots().size(), 2u);
    EXPECT_TRUE(madeRoots()[0]);
    EXPECT_FALSE(madeRoots()[1]);
    // This scene brings no root of its own, so the instance can only be the first one, carried
    // over the scene change.
    engine::SceneManager::loadScene("Empty");
    frames(1);
    EXPECT_EQ(InitScript::instance().get(), root);
}

TEST_F(InitScriptTest, DeferredStepsRunOnePerFrameAndReportTheMissingSdk) {
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("First"));
    // The message must be absent right after the load and present one frame later, which shows
    // that the step was deferred and not run while the scene was built.
    EXPECT_FALSE(h.logged("publisher SDK front is not available"));
    frames(1);
    EXPECT_TRUE(h.logged("publisher SDK front is not available"));
    // A missing SDK is reported in the log and does not surface as an exception.
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(InitScriptTest, GuardedStepsGoOnAfterAFailure) {
    std::vector<std::string> ran;
    const std::vector<InitScript::InitStep> steps = {
        {"first", [&] { ran.push_back("first"); }},
        {"broken", [] { throw std::runtime_error("damaged store"); }},
        {"last", [&] { ran.push_back("last"); }},
    };
    // The result is the number of steps that failed. The exception of the middle step is caught
    // and its text logged, and the last step still runs.
    EXPECT_EQ(InitScript::runGuardedSteps(steps, "store init"), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(h.logged("damaged store"));
}

TEST_F(InitScriptTest, ADelayedCallScheduledDuringStartUpRuns) {
    engine::SceneManager::registerScene("WithStore", [] {
        auto* go = engine::GameObject::create("InitScript");
        // The root is added before the store, because the store schedules its call on the root as
        // soon as it awakes.
        go->addComponent<InitScript>();
        go->addComponent<EarlyStore>();
    });
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("WithStore"));
    EXPECT_EQ(storeCalls(), 0);
    frames(1);
    EXPECT_EQ(storeCalls(), 1);
}

TEST_F(InitScriptTest, PersistentSingletonKeepsTheFirstCopy) {
    engine::SceneManager::registerScene("Keeper", [] {
        auto* keeper = engine::GameObject::create("keeper")->addComponent<DontDestroyOnLoad>();
        // Without this flag the newest copy would take over, as the next test shows.
        keeper->isPersistence = true;
        madeKeepers().emplace_back(keeper);
    });
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("Keeper"));
    DontDestroyOnLoad* first = DontDestroyOnLoad::instance().get();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::loadScene("Keeper");
    frames(2);
    EXPECT_EQ(DontDestroyOnLoad::instance().get(), first);
    ASSERT_EQ(madeKeepers().size(), 2u);
    EXPECT_TRUE(madeKeepers()[0]);
    EXPECT_FALSE(madeKeepers()[1]);
}

TEST_F(InitScriptTest, NonPersistentSingletonTakesTheNewestAndReadsNoneOnceGone) {
    auto* a = engine::GameObject::create("a")->addComponent<DontDestroyOnLoad>();
    auto* b = engine::GameObject::create("b")->addComponent<DontDestroyOnLoad>();
    EXPECT_NE(a, b);
    EXPECT_EQ(DontDestroyOnLoad::instance().get(), b);
    engine::destroyImmediate(b->gameObject());
    // The older copy is still alive, but the instance does not fall back to it once the newest is
    // destroyed.
    EXPECT_FALSE(DontDestroyOnLoad::instance());
}

TEST(GameConfigValues, TagsColoursAndDateTexts) {
    EXPECT_STREQ(GameConfig::TAG_RECOVER_SPOT, "RecoverSpot");
    EXPECT_EQ(GameConfig::COLOR_TEXT_DIM, engine::Color::rgb(120, 120, 120));
    EXPECT_EQ(GameConfig::COLOR_TEXT_LIGHT.a, 1.f);
    // Equal addresses show that the wait object is made once and shared by its callers.
    EXPECT_EQ(&GameConfig::waitOneSecond(), &GameConfig::waitOneSecond());
    EXPECT_EQ(GameConfig::waitOneSecond().duration, 1.f);

    engine::LocalDateTime t;
    // The leap day and a time close to midnight make a wrong month length or a shift of the clock
    // visible in the text.
    t.year = 2024;
    t.month = 2;
    t.day = 29;
    t.hour = 23;
    t.minute = 59;
    t.second = 58;
    const std::string text = GameConfig::formatDateTime(t);
    EXPECT_EQ(text, "2024-02-29 23:59:58");
    const auto back = GameConfig::parseLocalDateTime(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(GameConfig::formatDateTime(*back), text);
    // Here the text passes through a point in time, so the conversions in both directions must
    // cancel out and give the same clock time.
    const auto instant = GameConfig::parseDateTime(text);
    ASSERT_TRUE(instant);
    EXPECT_EQ(GameConfig::formatDateTime(*instant), text);
    // These fail for a leap day in a common year, month 13, a "T" separator, hour 24, letters in
    // the year and a trailing space, so the text must match as a whole and name a real date.
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 24:00:00",
                            "abcd-01-01 00:00:00", "2024-01-01 00:00:00 "})
        EXPECT_FALSE(GameConfig::parseLocalDateTime(bad)) << bad;
}

}  // namespace
