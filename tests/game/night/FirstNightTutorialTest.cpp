// A new player's first night: the tutorial overlay over the night scene holds the night's start
// until its captions are tapped away (or skipped), shows once per install, and the novice guide's
// hint line stays in survival nights only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/WindowRequests.h"
#include "Autoplay/PointerTapper.h"
#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Game/Night/Player.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/UiNoviceGuide.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/BossHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/UI/TutorialDirector.h"
#include "App/TutorialTemplates.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

namespace {

using vessim::TutorialOverlayAnswer;

// Plays a new player's first nights through the real night scene. SetUp fills the run choices the
// tests share, load adds the mode and the main player before it loads the scene, and the tests
// then step frames and read the live controller, overlay and survivor. Input goes through tap as
// pointer events, so a step of the overlay passes only by a press at the centre of an object on
// screen. Run choices and preferences are shared state, so whatever a test needs from them must be
// set before it calls load.
class FirstNightTutorialTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        vessim::registerNightScene();  // the real night, whatever a stand-in of another suite put there
        windowtest::placeGlobalCanvas();
        RunEntry::nightMapId = 1;
        RunEntry::nightBotPlayerIds = {1, 2};
    }

    // The mode and player id are written first because the scene load takes no arguments. The
    // result belongs to the scene just loaded, so a caller that loads again must replace its old
    // pointer. The checks here do not stop the test, and a failed load can hand back null.
    VessimCitadelController* load(PlayMode mode) {
        RunEntry::nightPlayMode = mode;
        RunEntry::nightMainPlayerId = mode == PlayMode::Reaper ? BossHelper::currentBossId() : 5;
        EXPECT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
        VessimCitadelController* night = VessimCitadelController::instance();
        EXPECT_NE(night, nullptr);
        return night;
    }
    // A frame runs between press and release, so the two arrive as separate states of the pointer,
    // and another runs after the release so its effect is there when the caller looks.
    void tap(const engine::GameObject* go) {
        const engine::Vector2 p = vessim::PointerTapper::screenCentre(go);
        engine::Input::feedPointerDown(p);
        frames(1);
        engine::Input::feedPointerUp(p);
        frames(1);
    }
    // Runs until the current caption has faded in (a few seconds at most).
    static bool settled(TutorialDirector* d) { return d && !d->isTransiting; }
    // Gives up quietly after 5 * 60 = 300 frames, so the caller still has to check which step is
    // current. A null director never counts as settled and uses up all 300.
    void waitShown(TutorialDirector* d) {
        for (int i = 0; i < 5 * 60 && !settled(d); ++i) frames(1);
    }
    // An index outside the list, negative ones included, makes at() throw and fails the test
    // instead of reading a wrong item.
    static engine::GameObject* step(TutorialDirector* d, int i) {
        return d->tutorialItems.at(static_cast<size_t>(i))->gameObject();
    }
};

// How far the player goes before leaving the overlay: every caption tapped, or skipped at one.
struct OverlayCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    // Counted from zero: 1 taps the first caption away and skips at the second.
    int skipAt;  // -1: tapped through
};

// The parameter interface is added beside the fixture, since TestWithParam would bring in a second
// test base.
class FirstNightOverlayTest : public FirstNightTutorialTest, public ::testing::WithParamInterface<OverlayCase> {};

// Both nights run in one test because the second depends on what leaving the first overlay stored.
TEST_P(FirstNightOverlayTest, HoldsTheNightUntilItIsLeftThenNeverShowsAgain) {
    const OverlayCase& c = GetParam();
    const TutorialTemplates::Overlay& authored = TutorialTemplates::night();
    // Taken from the authored template, so a caption added there is walked through as well; signed
    // to match the loop index and the item count.
    const int steps = static_cast<int>(authored.stepTerms.size());
    ASSERT_GE(steps, 4) << "the user, the bed, the door and its upgrade, the gold";

    VessimCitadelController* night = load(PlayMode::Suvival);
    // Short of the overlay's delay on purpose: the night must already be held before there is
    // anything to see. The full second that follows carries it past the delay.
    frames(30);
    EXPECT_TRUE(night->isMetaFeaturing()) << "held through the overlay's delay as well";
    EXPECT_EQ(TutorialOverlayAnswer::shown(), nullptr) << "the overlay comes a second in";
    seconds(1.f);
    TutorialDirector* overlay = TutorialOverlayAnswer::shown();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->itemCount(), steps);
    EXPECT_EQ(Player::main(), nullptr) << "no survivor is placed while it shows";

    for (int i = 0; i < steps; ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        waitShown(overlay);
        ASSERT_EQ(overlay->currentIndex, i);
        ASSERT_TRUE(step(overlay, i)->activeInHierarchy());
        const engine::Transform* caption = step(overlay, i)->transform()->find("Caption");
        ASSERT_NE(caption, nullptr);
        const std::string text = caption->gameObject()->getComponent<engine::Text>()->text();
        EXPECT_EQ(text, LocalizationHelper::getLocalizedText(authored.stepTerms[static_cast<size_t>(i)]));
        // A lookup that handed back the term itself would satisfy the comparison above; this one
        // catches it.
        EXPECT_NE(text, std::string(authored.stepTerms[static_cast<size_t>(i)])) << "the term has its words";
        seconds(0.5f);  // reading it
        EXPECT_TRUE(night->isMetaFeaturing());
        EXPECT_EQ(Player::main(), nullptr);
        // With skipAt at -1 this is never true and every caption is tapped, the last tap leaving
        // the overlay. With 1, the break keeps the skipped caption from being tapped too.
        if (i == c.skipAt) {
            const engine::Transform* skip = step(overlay, i)->transform()->find("ButtonSkip");
            ASSERT_NE(skip, nullptr);
            tap(skip->gameObject());
            break;
        }
        tap(overlay->touchReceiver->gameObject());
    }
    seconds(1.f);
    EXPECT_EQ(TutorialOverlayAnswer::shown(), nullptr) << "the overlay is gone";
    EXPECT_FALSE(night->isMetaFeaturing());
    // The hold is released first and the survivor placed after it, hence a second wait before
    // looking for the player.
    seconds(0.5f);
    EXPECT_NE(Player::main(), nullptr) << "the night has begun";

    // The next night of the same install starts at once.
    night = load(PlayMode::Suvival);
    // Checked before a single frame runs, so even a brief hold at the start would show.
    EXPECT_FALSE(night->isMetaFeaturing());
    // Longer than the delay before the first night's overlay, so one that came late would be
    // caught.
    seconds(2.f);
    EXPECT_EQ(TutorialOverlayAnswer::shown(), nullptr);
    EXPECT_NE(Player::main(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Leaving, FirstNightOverlayTest,
                         ::testing::Values(OverlayCase{"TappedThrough", -1}, OverlayCase{"SkippedAtTheSecondCaption", 1}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

TEST_F(FirstNightTutorialTest, TheNoviceGuideStaysInSurvivalNightsOnly) {
    // Without this mark the overlay would hold the survival night.
    engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);  // a returning player: the overlay was seen
    struct Case {
        PlayMode mode;
        bool guide;
    };
    for (const Case& c : {Case{PlayMode::Suvival, true}, Case{PlayMode::Endless, false}, Case{PlayMode::Reaper, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        load(c.mode);
        frames(3);
        engine::GameObject* go = engine::GameObject::find("NoviceGuide");
        // A guide on its way out can still be found by name, so one marked for destruction counts
        // as absent.
        UiNoviceGuide* guide = go && !go->isDestroying() ? go->getComponent<UiNoviceGuide>() : nullptr;
        EXPECT_EQ(guide != nullptr, c.guide);
        if (!guide) continue;
        ASSERT_TRUE(guide->currentTask);
        EXPECT_EQ(guide->currentTaskIndex, 0) << "a new player's first task: find a bed";
        EXPECT_FALSE(guide->textContent->text().empty());
        // The controller must hold this very guide as its listener; a guide that is only on screen
        // would never hear of the player's progress.
        EXPECT_EQ(VessimCitadelController::instance()->gameplayListener(), static_cast<GameplayListenerVessim*>(guide));
    }
}

}  // namespace
