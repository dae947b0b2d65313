// A headless boot of the game from its first scene: the ordered start-up, the deferred steps, the
// loading screen and where it leads on the first and on later runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/HelperConstants.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "PerlixSDK/PerlixSDK.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

namespace {

// The start-up order of the stores; the stores that exist run in this order, the others join later.
const std::vector<std::string> kStoreOrder = {
    "GameSetting", "HeroHelper", "BossHelper", "BossPieceHelper", "FreeAdTicketHelper", "SoulStoneHelper",
    "BiscuitHelper", "RefiningStoneHelper", "CharacterHelperTd", "CharacterHelperSvv", "TalentHelperSvv",
    "TdLevelHelper", "ThemeHelperSurvivor",
    "LevelHelperSvv", "SvvDifficultyHelper", "LanguageHelper", "RatingHelper", "StageHelper", "GemHelper",
    "DiamondHelper", "GoldHelper", "CrystalHelper", "StaminaHelper", "ProductPackageHelper", "GameplayHelper",
    "GemSupplyBoxHelper", "GearHelper", "MagicBookHelper", "RampartHelper", "WorkshopHelper", "AchievementHelper",
    "AdManager", "ClientUser", "SurvivalPassHelper", "RewardJournal",
};

// What the first run's story request saw of the tutorial flag: in memory at the moment the window
// was asked for, and on disk at the end of that frame (a frame's saves are written as its last step).
struct StoryWindow {
    // Counts requests for PopupStory that came with a window; a request whose window is null
    // leaves the whole record untouched.
    int opened = 0;
    bool flagInMemory = false;
    // Raised by the popup listener and lowered by the first disk check after it, so the file is
    // read once per request, at the end of the frame the request came in.
    bool diskToCheck = false;
    bool flagOnDisk = false;
};

class StartupTest : public vessim::test::HeadlessTest {
protected:
    // A fresh StoryWindow for each test, then a listener that fills it. The listener runs inside
    // the popup request, so flagInMemory is the value at that very moment, not at the end of the
    // frame.
    void SetUp() override {
        vessim::registerGameContent();
        story = StoryWindow{};
        storyToken = CanvasGlobal::popupRequested().add([this](const CanvasGlobal::PopupRequest& r) {
            if (r.className != "PopupStory" || !r.window) return;
            ++story.opened;
            story.flagInMemory = GameSetting::hasPresentedTutorial();
            story.diskToCheck = true;
        });
    }
    // Has to run after a frame has finished, as secondsUntilScene does. Read from inside the popup
    // listener, the file would not yet hold what that frame saves. Does nothing until the listener
    // has raised diskToCheck.
    void checkStoryFlagOnDisk() {
        if (!story.diskToCheck) return;
        story.diskToCheck = false;
        std::ifstream in(engine::Prefs::filePath());
        std::stringstream text;
        text << in.rdbuf();
        // Looks for the key's text anywhere in the file: it proves that an entry was written, not
        // which value it has.
        story.flagOnDisk = text.str().find(HelperText::KEY_PRESENTED_TUTORIAL) != std::string::npos;
    }
    // The listener captures this fixture, so it must be gone before the fixture is destroyed;
    // otherwise the next popup request would write into a dead object.
    void TearDown() override { CanvasGlobal::popupRequested().remove(storyToken); }
    StoryWindow story;
    engine::Signal<const CanvasGlobal::PopupRequest&>::Token storyToken = 0;
    // The assertion returns from boot() alone: after a failed load the calling test still goes on
    // and fails at its own checks.
    void boot() { ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME)); }
    static LoadingScene* loadingScene() {
        engine::GameObject* go = engine::GameObject::find("LoadingScene");
        return go ? go->getComponent<LoadingScene>() : nullptr;
    }
    // Gives the names logged for one phase, in log order: a line holding "store init: GameSetting"
    // yields "GameSetting" for the phase "store init". Text before the mark is dropped, so a
    // prefix on the line does no harm.
    std::vector<std::string> loggedSteps(const std::string& phase) const {
        std::vector<std::string> out;
        const std::string mark = phase + ": ";
        for (const auto& line : h.logLines())
            if (auto at = line.find(mark); at != std::string::npos) out.push_back(line.substr(at + mark.size()));
        return out;
    }
    // Seconds until the named scene is the active one; -1 when it is not within `limit`.
    double secondsUntilScene(const std::string& scene, float limit) {
        const double start = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - start < limit) {
            // The frame comes first, then the disk check, then the scene test. With the last two
            // swapped, a scene change in the same frame would return before the saved flag had
            // been looked at.
            frames(1);
            checkStoryFlagOnDisk();
            if (engine::SceneManager::activeSceneName() == scene) return engine::Time::timeAsDouble() - start;
        }
        return -1;
    }
};

TEST_F(StartupTest, TheStoresStartInTheirOrderAndTheDeferredStepsOnePerFrame) {
    boot();
    const auto stores = loggedSteps("store init");
    ASSERT_FALSE(stores.empty());
    EXPECT_EQ(stores.front(), "GameSetting");
    // Index in kStoreOrder from which the next name may come. After GameSetting at index 0 it is
    // 1, so a store that runs twice or too early is no longer found, while a listed store that did
    // not run is simply skipped over.
    size_t at = 0;
    for (const auto& name : stores) {
        const auto found = std::find(kStoreOrder.begin() + static_cast<long>(at), kStoreOrder.end(), name);
        ASSERT_NE(found, kStoreOrder.end()) << name << " out of order or unknown";
        at = static_cast<size_t>(found - kStoreOrder.begin()) + 1;
    }

    // The objects every later step relies on are there from the start.
    EXPECT_TRUE(InitScript::instance());
    EXPECT_NE(CanvasGlobal::instance(), nullptr);
    EXPECT_TRUE(SoundManager::instance());
    EXPECT_TRUE(SessionRecorder::instance());
    EXPECT_TRUE(PerlixSDK::instance());

    // Loading the scene has run the stores but none of the deferred steps; these wait for the
    // frames below.
    EXPECT_TRUE(loggedSteps("start-up step").empty());
    const std::vector<std::string> deferred = {"registerSdkListeners", "initAnalytics", "empty"};
    for (size_t frame = 1; frame <= deferred.size(); ++frame) {
        frames(1);
        const auto steps = loggedSteps("start-up step");
        // Exactly as many steps as frames so far: a step that is late, or two in the same frame,
        // both fail here.
        ASSERT_EQ(steps.size(), frame);
        EXPECT_EQ(steps.back(), deferred[frame - 1]);
        if (frame == 1) {
            EXPECT_FALSE(h.logged("publisher SDK front is not available"));  // the listener is registered
        }
        if (frame == 2) {
            EXPECT_TRUE(FirebaseHelper::firebaseAvailable());
        }
    }
    // Three more frames show that the list of steps is finished and does not start over.
    frames(3);
    EXPECT_EQ(loggedSteps("start-up step").size(), deferred.size());
    EXPECT_TRUE(IngamePausingTracker::instance());
}

// Runs the real store steps with one that throws placed among them. A guarded step that throws
// must be counted and logged, and must not keep the later ones from running.
TEST_F(StartupTest, AFailingStoreIsLoggedAndTheRestStillStart) {
    auto steps = InitScript::helperInitSteps();
    // Taken before the insertion, so the extra one stands for the broken step, which is expected
    // in the log like the others.
    const size_t total = steps.size() + 1;
    // Inserted at position 2, with two real stores before it, which is why ran[2] is the broken
    // one below.
    steps.insert(steps.begin() + 2, InitScript::InitStep{"Broken", [] { throw std::runtime_error("damaged record"); }});
    EXPECT_EQ(InitScript::runGuardedSteps(steps, "store init"), 1);
    EXPECT_TRUE(h.logged("damaged record"));
    const auto ran = loggedSteps("store init");
    ASSERT_EQ(ran.size(), total);
    EXPECT_EQ(ran[2], "Broken");
    // The last real store was reached, so the exception did not end the loop.
    EXPECT_EQ(ran.back(), steps.back().name);
}

TEST_F(StartupTest, StartUpObjectsComeInATenthOfASecondApart) {
    boot();
    LoadingScene* scene = loadingScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->objectsToLoad.size(), 3u);
    for (const auto& go : scene->objectsToLoad) EXPECT_FALSE(go->activeSelf());
    // -1 means not seen active yet; only the first frame an object is found active in is recorded.
    std::vector<double> activeAt(3, -1);
    // Forty frames of 1/60 s are about 0.67 s, well past the 0.2 s at which the third object is
    // due.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        for (size_t k = 0; k < 3; ++k)
            if (activeAt[k] < 0 && scene->objectsToLoad[k]->activeSelf()) activeAt[k] = engine::Time::timeAsDouble();
    }
    EXPECT_NEAR(activeAt[0], 1.0 / 60, 1e-6);  // the frame the scene starts
    // An activation is noticed at a frame boundary, so each distance may be off by one frame, 1/60
    // s.
    EXPECT_NEAR(activeAt[1] - activeAt[0], 0.1, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(activeAt[2] - activeAt[0], 0.2, 1.0 / 60 + 1e-6);
    EXPECT_FLOAT_EQ(LoadingScene::getLoadingTime(), 5.f);
}

TEST_F(StartupTest, TheFirstRunStoresItsFlagBeforeTheStoryOpens) {
    boot();
    // A later run is at home after about 5.3 s, so -1 after 7 s means that this run does not go
    // there by itself. The wait also makes the disk check after each frame.
    EXPECT_EQ(secondsUntilScene(SceneHelper::SCENE_HOME, 7.f), -1);
    EXPECT_EQ(story.opened, 1);
    EXPECT_TRUE(story.flagInMemory);
    EXPECT_TRUE(story.flagOnDisk);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), LoadingScene::SCENE_NAME);  // the story leads on
}

TEST_F(StartupTest, WithoutAGlobalCanvasForTheStoryTheFirstRunGoesHome) {
    boot();
    frames(1);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_NE(canvas, nullptr);
    // Destroyed after the start-up has created it and long before the loading time ends, so the
    // loading scene finds no canvas when it wants the story.
    engine::destroy(canvas->gameObject());
    // The way home without a story still takes the full loading time of 5 s, and the tutorial flag
    // is set all the same.
    EXPECT_GT(secondsUntilScene(SceneHelper::SCENE_HOME, 7.f), 5.f);
    EXPECT_EQ(story.opened, 0);
    EXPECT_TRUE(GameSetting::hasPresentedTutorial());
    EXPECT_TRUE(h.logged("no story window"));
}

TEST_F(StartupTest, ALaterRunLoadsHomeAndTheLoadingScreenFadesOverIt) {
    // The stored flag is what makes the next start a later run, so it has to be set before the
    // restart.
    GameSetting::setPresentedTutorial();
    h.restart();  // what was saved is what the next run sees
    boot();
    const double home = secondsUntilScene(SceneHelper::SCENE_HOME, 7.f);
    EXPECT_NEAR(home, 0.3 + 5.0, 3.0 / 60);  // three objects 0.1 s apart, then the loading time

    // The reference follows the object's life: it tests true while the screen exists and false
    // once it is destroyed, which the last check on it relies on.
    engine::Ref<engine::GameObject> screen(engine::GameObject::find("LoadingScreen"));
    ASSERT_TRUE(screen);  // it survived the load, on top of the home scene
    auto* group = screen->getComponent<engine::CanvasGroup>();
    const float before = group->alpha();
    // Caught in the middle of the fade: 0.15 s in, the alpha has dropped but is not yet 0. After
    // 0.35 s in all, the screen is gone, while the start-up objects stay.
    seconds(0.15f);
    ASSERT_TRUE(screen);
    EXPECT_LT(group->alpha(), before);
    EXPECT_GT(group->alpha(), 0.f);
    seconds(0.2f);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(InitScript::instance());
    EXPECT_NE(CanvasGlobal::instance(), nullptr);
    EXPECT_TRUE(SessionRecorder::instance());
}

// Restarts straight after each answer, with no frame in between that could do the saving. The
// default of -1 tells an entry that is missing from a stored refusal, which is 0.
TEST_F(StartupTest, TheConsentIsSavedAtOnce) {
    LoadingScene::consentAgreed();
    h.restart();
    EXPECT_EQ(engine::Prefs::getInt(LoadingScene::KEY_CONSENT, -1), 1);
    LoadingScene::consentDenied();
    h.restart();
    EXPECT_EQ(engine::Prefs::getInt(LoadingScene::KEY_CONSENT, -1), 0);
}

}  // namespace
