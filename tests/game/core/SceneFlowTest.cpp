// The faded scene transition, the session record and the game entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Game/Day/GameController.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;

// Counts deliveries, so a test can tell one event from none or several.
struct EnterListener : EventListener<OnEnterGameplayEvent> {
    int heard = 0;
    void OnEvent(OnEnterGameplayEvent) override { ++heard; }
};

class SceneFlowTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        // Scene registrations outlast a test, so the two flow scenes are registered once per
        // process while the rest of the set-up runs for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::SceneManager::registerScene("FlowA", [] { engine::GameObject::create("a"); });
            engine::SceneManager::registerScene("FlowB", [] { engine::GameObject::create("b"); });
        }
        // Loaded at once, before the objects below are created, so that they are added to a scene
        // that is already active.
        ASSERT_TRUE(engine::SceneManager::loadSceneNow("FlowA"));
        // The persistent pieces of the first scene: root, canvas, session record.
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
        // The tests read this record after the scene has changed. Without this it would go with
        // the old scene and the session pointer would dangle.
        engine::dontDestroyOnLoad(session->gameObject());
        ASSERT_NE(CanvasGlobal::instance(), nullptr);
        group = CanvasGlobal::instance()->groupSceneTransition;
        ASSERT_TRUE(group);
        ASSERT_FALSE(group->gameObject()->activeSelf());  // hidden when the canvas is created
    }
    void TearDown() override {
        // The asset root is global, so a test that moved it must put it back for the next one. An
        // empty path means this test never touched it.
        if (!assetRootBefore.empty()) engine::Resources::setAssetRoot(assetRootBefore);
    }
    // A night stage record with this many survivors, in an asset root of the test's own.
    void authorNightStage(int mapId, int playerCount) {
        // Saved before the switch for TearDown to restore. Call this once per test: a second call
        // would save the test's own root instead.
        assetRootBefore = engine::Resources::assetRoot();
        const fs::path root = h.dataDir() / "assets";
        fs::create_directories(root / "StageAssetNight");
        // The stream is a temporary, closed at the end of this statement, so the record is
        // complete on disk before the root points to it.
        std::ofstream(root / "StageAssetNight" / (std::to_string(mapId) + ".json"))
            << "{\"duration\": 300, \"maxAiLevel\": 1, \"playerCount\": " << playerCount << "}";
        engine::Resources::setAssetRoot(root);
    }
    // The reference turns false once the group is destroyed, so this answers false then instead of
    // following a dead pointer.
    bool covering() const { return group && group->gameObject()->activeInHierarchy(); }

    SessionRecorder* session = nullptr;
    engine::Ref<engine::CanvasGroup> group;
    fs::path assetRootBefore;
};

TEST_F(SceneFlowTest, ATransitionCoversSwitchesWhileCoveredStaysAndUncovers) {
    std::vector<float> alphas;
    std::string sceneAtSwitch;
    float alphaAtSwitch = -1;
    // Cover for 0.5 s, stay covered for 0.5 s, uncover for 0.25 s. The scene should therefore
    // switch at 0.5 s and the cover be gone at 0.5 + 0.5 + 0.25 = 1.25 s.
    SceneHelper::performSceneTransition("FlowB", 0.5f, 0.5f, 0.25f, [&] {
        sceneAtSwitch = engine::SceneManager::activeSceneName();
        alphaAtSwitch = group->alpha();
    });
    EXPECT_TRUE(covering());
    // The last sibling is drawn over the others, so the cover must be moved to the end to hide the
    // rest of the canvas.
    EXPECT_EQ(group->transform()->getSiblingIndex(), group->transform()->parent()->childCount() - 1);
    // Negative means not seen yet; each time is taken only at the first frame where its condition
    // holds.
    double switchedAt = -1, uncoveredAt = -1;
    // At 60 frames a second this allows 2 s, enough for the 1.25 s transition, and keeps a cover
    // that never lifts from hanging the test.
    for (int i = 0; i < 120 && uncoveredAt < 0; ++i) {
        frames(1);
        if (switchedAt < 0 && engine::SceneManager::activeSceneName() == "FlowB") switchedAt = engine::Time::timeAsDouble();
        if (!covering()) uncoveredAt = engine::Time::timeAsDouble();
        else alphas.push_back(group->alpha());
    }
    EXPECT_EQ(sceneAtSwitch, "FlowA");  // the old scene, fully covered
    EXPECT_FLOAT_EQ(alphaAtSwitch, 1.f);
    EXPECT_NEAR(switchedAt, 0.5, 2.0 / 60);
    EXPECT_NEAR(uncoveredAt, 1.25, 3.0 / 60);
    // The first of the largest values. The frames held at full cover are equal to it, and
    // is_sorted accepts equal neighbours, so the hold may sit in the falling half.
    const auto peak = std::max_element(alphas.begin(), alphas.end());
    EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));                        // rising
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), std::make_reverse_iterator(peak)));  // then falling
    // A 0.25 s fade has about 15 frames, each taking off about 0.07, so the last covered frame
    // must be close to clear.
    EXPECT_LT(alphas.back(), 0.2f);
}

TEST_F(SceneFlowTest, ZeroDurationsSwitchAtOnceAndUncoverWithoutAFadeFrame) {
    bool switched = false;
    SceneHelper::performSceneTransition("FlowB", 0.f, 0.2f, 0.f, [&] { switched = true; });
    EXPECT_TRUE(switched);  // in the frame the transition starts
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    // The action ran inside the call, but the new scene is looked for only after a frame has
    // passed.
    frames(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "FlowB");
    seconds(0.2f);
    frames(1);
    EXPECT_FALSE(covering());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);  // no fade-out frame was drawn

    // The other way round: real fades with no hold between them, 0.2 s in all, well inside the 0.4
    // s that follow.
    SceneHelper::performSceneTransition("FlowA", 0.1f, 0.f, 0.1f);  // no switch action
    seconds(0.4f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "FlowA");
    EXPECT_FALSE(covering());
}

TEST_F(SceneFlowTest, TheSessionRecordMarksTheStartOfEachRun) {
    // Created while the first recorder is alive, so it must not take over the shared instance.
    auto* second = engine::GameObject::create("Second")->addComponent<SessionRecorder>();
    EXPECT_EQ(SessionRecorder::instance().get(), session);  // a later recorder is ignored
    EXPECT_NE(second, session);

    seconds(2.f);
    session->setLastGameMode(GameplayType::TowerDefense);
    EXPECT_EQ(session->getPlaytime(), 0);
    seconds(3.f);
    session->setLastGameMode(GameplayType::Survivor);  // set again: the play time counts from here
    seconds(1.5f);
    // Only the 1.5 s since the second call count, cut down to whole seconds: 1, where rounding
    // would give 2 and counting from the first call 4.
    EXPECT_EQ(session->getPlaytime(), 1);
    EXPECT_EQ(session->lastGameMode(), GameplayType::Survivor);
    session->onCompletedGame();
    session->onCompletedGame();
    EXPECT_EQ(session->completedGameCount(), 2);
}

TEST_F(SceneFlowTest, EnteringTheFirstNightFadesIntoTheNightWithItsBots) {
    // Four survivors include the player's own hero, which leaves the three bots expected below.
    authorNightStage(1, 4);
    EnterListener listener;
    EventManager::AddListener<OnEnterGameplayEvent>(&listener);
    // A result other than None, so that the reset on entry can be seen.
    session->setLastGameResult(GameResult::Win);
    StageGameOption option;
    option.useCharacter = true;
    option.characterId = 1;
    // The stage is an index from 0 and the night map id is one more: index 0 gives map 1.
    GameplayHelper::enterGame(GameMode::Night, 0, option);
    EXPECT_EQ(listener.heard, 1);  // at once
    // The listener lives on the stack, so it must be taken off before the test returns or the
    // manager would keep a pointer to a dead object.
    EventManager::RemoveListener<OnEnterGameplayEvent>(&listener);

    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);
    EXPECT_EQ(RunEntry::nightMapId, 1);
    EXPECT_EQ(RunEntry::nightMainPlayerId, 1);
    EXPECT_EQ(RunEntry::nightBotPlayerIds.size(), 3u);
    EXPECT_EQ(session->lastGameMode(), GameplayType::VessimCitadel);
    EXPECT_EQ(session->lastPlayLevel(), 1);
    EXPECT_EQ(session->lastGameResult(), GameResult::None);

    seconds(0.6f);
    EXPECT_TRUE(covering());
    // Half covered at 0.6 s means a fade of about 1.2 s. The next check, at 1.3 s, falls just
    // after the switch, while the screen is still hidden.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "FlowA");
    seconds(0.7f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_GAME_NIGHT);
    EXPECT_TRUE(covering());
    // 2.2 s in all since the entry, by which time the night is in view.
    seconds(0.9f);
    EXPECT_FALSE(covering());
}

TEST_F(SceneFlowTest, ANightWithoutAHeroOfItsOwnOpensTheReadyWindowLater) {
    StageGameOption option;
    option.delay = 1.f;
    const double start = engine::Time::timeAsDouble();
    // The option names no character, so the night does not start directly. Index 2 still sets map
    // 3 at once, before the delay has passed.
    GameplayHelper::enterGame(GameMode::Night, 2, option);
    EXPECT_EQ(RunEntry::nightMapId, 3);
    double openedAt = -1;
    // Up to 2.5 s, a little more than the 2.2 s the window is expected to take.
    for (int i = 0; i < 150 && openedAt < 0; ++i) {
        frames(1);
        if (engine::GameObject::find(PopupReady::TYPE_NAME)) openedAt = engine::Time::timeAsDouble();
    }
    ASSERT_GE(openedAt, 0.0) << "the ready window opened";
    // The 1 s delay from the option and a further 1.2 s.
    EXPECT_NEAR(openedAt - start, 2.2, 2.0 / 60);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "FlowA");  // the window changes the scene itself
    EXPECT_FALSE(covering());
}

TEST_F(SceneFlowTest, TheDayModeSetsItsStageAndLeavesTheSessionModeAlone) {
    // RunEntry is static and may hold a stage from an earlier test, so it is set to something
    // other than the expected 4.
    RunEntry::dayStageIndex = 0;
    StageGameOption option;
    option.delay = 1.f;
    GameplayHelper::enterGame(GameMode::Day, 4, option);
    // The day stage is the index itself, without the one added for night maps.
    EXPECT_EQ(RunEntry::dayStageIndex, 4);
    EXPECT_EQ(session->lastGameMode(), GameplayType::None);
    // Just short of the 1 s delay; the 0.1 s after it steps over the end to 1.05 s, when the cover
    // must have come up.
    seconds(0.95f);
    EXPECT_FALSE(covering());
    seconds(0.1f);
    EXPECT_TRUE(covering());
    // 2.35 s since the entry, late enough for the delay and the covering fade to be over.
    seconds(1.3f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_GAME_DAY);
}

TEST_F(SceneFlowTest, AHeroIdOfZeroMeansTheCurrentHeroAndAMissingStageMeansNoBots) {
    // Leftover bots, so an empty list afterwards proves that the entry cleared them and didn't
    // just leave them alone.
    RunEntry::nightBotPlayerIds = {9, 9};
    StageGameOption option;
    // The character id keeps its default, the zero that stands for the current hero.
    option.useCharacter = true;
    GameplayHelper::enterGame(GameMode::Night, 40, option);  // no record for map 41
    EXPECT_EQ(RunEntry::nightMainPlayerId, HeroHelper::currentPlayerId());
    EXPECT_TRUE(RunEntry::nightBotPlayerIds.empty());
    EXPECT_TRUE(h.logged("night stage 41 has no record"));
}

TEST(GameplayHelperQuestions, SkillsReapersWavesAndDirections) {
    // Waves 2, 5 and 8 warn, while their neighbours 1 and 9 do not. The largest int checks that
    // the rule holds at the top of the range.
    for (const auto& [wave, warning] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {5, true},
                                                                         {8, true}, {9, false}, {2147483647, false}})
        EXPECT_EQ(GameplayHelper::isWarningWaveEndless(wave), warning) << wave;
    EXPECT_TRUE(GameplayHelper::isGroundSkill(HeroSkillId::Meteorite));
    EXPECT_FALSE(GameplayHelper::isGroundSkill(HeroSkillId::IceBolt));
    EXPECT_TRUE(GameplayHelper::isBallisticSkill(HeroSkillId::Hurricane));
    EXPECT_FALSE(GameplayHelper::isBallisticSkill(HeroSkillId::Meteorite));
    EXPECT_TRUE(GameplayHelper::isReaperDeath(1));
    EXPECT_TRUE(GameplayHelper::isReaperNurse(2));
    EXPECT_TRUE(GameplayHelper::isReaperPlant(3));
    EXPECT_EQ(GameplayHelper::getSoulReaperSkillName(BossSkillEffect::Frenzy), "Frenzy");
    EXPECT_EQ(GameplayHelper::getSoulReaperSkillName(BossSkillEffect::Invincible), "");
    // The angle is in degrees and turns counterclockwise: 90 from the x axis points along y. The
    // small tolerance is for a cosine that isn't exactly zero in floating point.
    const engine::Vector3 turned = GameplayHelper::getDirectionFromBaseAndAngleOffet({1, 0, 0}, 90);
    EXPECT_NEAR(turned.x, 0.f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.f, 1e-6f);
}

// A fixture of its own, since these draws need the headless engine but none of the scenes, canvas
// or session built for the flow tests.
class RandomItemTypesTest : public vessim::test::HeadlessTest {};

TEST_F(RandomItemTypesTest, ThreeDistinctKindsWithoutBedDoorTurretOrOres) {
    std::set<RoomItemType> seen;
    std::set<TdRoomItemType> seenTd;
    // Each draw shows only three kinds, so many are collected to let the sets fill up with all
    // that can come out.
    for (int i = 0; i < 200; ++i) {
        const auto kinds = GameplayHelper::getListTypeForTalentRandomItem();
        ASSERT_EQ(kinds.size(), 3u);
        // A set drops duplicates, so a size of 3 means that the three kinds differ.
        EXPECT_EQ(std::set<RoomItemType>(kinds.begin(), kinds.end()).size(), 3u);
        seen.insert(kinds.begin(), kinds.end());
        const auto td = GameplayHelper::getListTypeForTalentRandomTdItem();
        ASSERT_EQ(td.size(), 3u);
        EXPECT_EQ(std::set<TdRoomItemType>(td.begin(), td.end()).size(), 3u);
        seenTd.insert(td.begin(), td.end());
    }
    // An exact count works both ways: a kind that can never be drawn makes it too small, and a
    // newly allowed one too large. Adding a room item type may therefore mean changing these
    // numbers.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(seenTd.size(), 7u);
    for (RoomItemType excluded : {RoomItemType::None, RoomItemType::Bed, RoomItemType::Door, RoomItemType::Turret,
                                  RoomItemType::OreCopper, RoomItemType::OreDiamond})
        EXPECT_FALSE(seen.count(excluded));
    EXPECT_FALSE(seenTd.count(TdRoomItemType::OreGold));
    EXPECT_TRUE(seenTd.count(TdRoomItemType::Refrig));
}

}  // namespace
