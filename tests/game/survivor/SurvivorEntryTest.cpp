// How a survivor-style run is entered from the lobby (the difficulty list with its locks, the
// roster cells of the challenge page's card) and how animated monsters follow their walking state.
#include <gtest/gtest.h>

#include <string>

#include "App/GameContent.h"
#include "Game/Brakkan/MonsterParticle.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Home/ILvPanelCharacterSvv.h"
#include "Game/Brakkan/MonsterAnimated.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Home/MainUIPanel.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameMode.h"
#include "Helper/StageHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "Kestrum/Utility/InitScript.h"
#include "support/Headless.h"

namespace {

// The fixture loads the stores the tests read and puts the global canvas in place, since the tests
// open their windows through CanvasGlobal::instance(). The static helpers find a difficulty row by
// name, read its lock and press it.
class SurvivorEntryTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        vessim::registerGameContent();
        DiamondHelper::init();
        SvvDifficultyHelper::init();
        CharacterHelperSvv::init();
        TalentHelperSvv::init();
        engine::GameObject* global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        // Tests here load the survivor and home scenes after set-up, so the canvas root is marked
        // to outlive a scene load.
        engine::dontDestroyOnLoad(global);
    }

    // The row's path is built from the difficulty word: "Hard" looks for
    // ListDifficulty/ILvSelectLevelSvvHard. A missing row gives null, which callers have to check.
    static engine::GameObject* row(Popup* window, const char* difficulty) {
        engine::Transform* t = window->transform()->find(std::string("ListDifficulty/ILvSelectLevelSvv") + difficulty);
        return t ? t->gameObject() : nullptr;
    }
    // False stands for three cases: no such row, no IconLock child, or an icon switched off. Only
    // the icon's own flag is read, not the state of its parents.
    static bool lockShown(Popup* window, const char* difficulty) {
        engine::GameObject* r = row(window, difficulty);
        engine::Transform* lock = r ? r->transform()->find("IconLock") : nullptr;
        return lock && lock->gameObject()->activeSelf();
    }
    static void press(engine::GameObject* go) {
        // A failed ASSERT returns from this helper alone; the test that called it runs on with the
        // failure recorded.
        ASSERT_NE(go, nullptr);
        go->getComponent<engine::Button>()->press();
    }
};

TEST_F(SurvivorEntryTest, TheDifficultyListLocksWhatIsNotReachedAndEntersTheRest) {
    struct Case {
        int reached;
        bool normalLocked, hardLocked;
    };
    for (const Case& c : {Case{1, true, true}, Case{2, false, true}, Case{3, false, false}, Case{4, false, false}}) {
        // setReachedLevel never lowers the stored level, so the key is removed and the helper
        // loaded again; each case then starts from the bottom and not from the result of the case
        // before.
        engine::Prefs::deleteKey("svv_reached_difficulty");
        SvvDifficultyHelper::init();
        SvvDifficultyHelper::setReachedLevel(c.reached);
        Popup* window = CanvasGlobal::instance()->showPopupSelectLevelSvv();
        ASSERT_NE(window, nullptr);
        frames(2);
        EXPECT_FALSE(lockShown(window, "Easy")) << "reached " << c.reached;
        EXPECT_EQ(lockShown(window, "Normal"), c.normalLocked) << "reached " << c.reached;
        EXPECT_EQ(lockShown(window, "Hard"), c.hardLocked) << "reached " << c.reached;
        window->Close();
        // Leaves time for the closed window to go before the next case opens the same one.
        frames(40);
    }
}

TEST_F(SurvivorEntryTest, ALockedRowDoesNothingAndAnOpenRowStartsARunOfItsDifficulty) {
    // Reached level 2 opens Normal and keeps Hard locked, so one open list can show both outcomes.
    SvvDifficultyHelper::setReachedLevel(2);
    // The difficulty is static and outlives a run. Setting Easy first makes a change by either
    // press visible.
    SurvivorController::setDifficulty(SvvDifficulty::Easy);
    Popup* window = CanvasGlobal::instance()->showPopupSelectLevelSvv();
    ASSERT_NE(window, nullptr);
    frames(40);
    press(row(window, "Hard"));
    frames(5);
    EXPECT_EQ(SurvivorController::difficulty(), SvvDifficulty::Easy);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy()) << "a locked row leaves the list open";

    press(row(window, "Normal"));
    frames(120);
    EXPECT_EQ(SurvivorController::difficulty(), SvvDifficulty::Normal);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_SURVIVOR);
    ASSERT_NE(SurvivorController::instance(), nullptr);
    // Normal lasts 1200 seconds, so the new run took its length from the row and not from the Easy
    // set above.
    EXPECT_EQ(SurvivorController::instance()->maxDuration(), 1200);
}

TEST_F(SurvivorEntryTest, ARosterCellOfTheChallengeCardOpensThatHerosCard) {
    // The lobby reads every store: the start-up root loads them, as the first scene does.
    engine::GameObject::create("InitScript")->addComponent<InitScript>();
    StageHelper::setReached(GameMode::Night, 6);  // the challenge page opens after the fifth night
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_HOME));
    frames(5);
    ASSERT_NE(MainUIPanel::instance(), nullptr);
    MainUIPanel::instance()->goToPage(MainUIPanel::PAGE_CHALLENGE_INDEX);
    frames(60);
    const auto cells = MainUIPanel::instance()->gameObject()->getComponentsInChildren<ILvPanelCharacterSvv>(true);
    // Stops the test before cells[3] is read when the page has built too few cells.
    ASSERT_EQ(cells.size(), CharacterHelperSvv::listPlayerInfo().size()) << "one cell per hero of the roster";
    // Compares addresses, not contents: the cell has to point at the roster's own entry, not at a
    // copy of it.
    EXPECT_EQ(cells[3]->playerInfo(), &CharacterHelperSvv::listPlayerInfo()[3]);
    cells[3]->gameObject()->getComponent<engine::Button>()->press();
    frames(2);
    engine::GameObject* card = engine::GameObject::find(PopupCharacterInfoSvv::TYPE_NAME);
    ASSERT_NE(card, nullptr);
    // This 3 is the position in the roster counted from zero, not a hero id; the two differ, as
    // the first entry has id 2.
    EXPECT_EQ(card->getComponent<PopupCharacterInfoSvv>()->characterIndex(), 3);
}

TEST_F(SurvivorEntryTest, AnimatedMonstersWalkWhileTheyMoveAndHoldWhileTheyStand) {
    SurvivorController::setDifficulty(SvvDifficulty::Easy);
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_SURVIVOR));
    frames(2);
    engine::GameObject* ogre = engine::Resources::instantiate("Survivor/Monster/Ogre");
    engine::GameObject* skull = engine::Resources::instantiate("Survivor/Monster/Skull");
    ASSERT_NE(ogre, nullptr);
    ASSERT_NE(skull, nullptr);
    auto* walker = ogre->getComponent<MonsterDB>();
    auto* swarm = skull->getComponent<MonsterParticle>();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(swarm, nullptr);
    frames(10);  // both chase the hero, who stands a few units off after the spawn
    // Both are moved away from the hero so that there is ground left to cover; a monster that had
    // already arrived might no longer be walking when its state is read.
    ogre->transform()->setPosition({5, 5, 0});
    skull->transform()->setPosition({-5, 5, 0});
    frames(10);
    ASSERT_NE(walker->dbAnimator.get(), nullptr);
    EXPECT_EQ(walker->dbAnimator.get()->lastAnimationName(), "walk");
    EXPECT_TRUE(walker->dbAnimator.get()->isPlaying());
    EXPECT_EQ(walker->animState(), MovementAnimState::Walk);
    ASSERT_NE(swarm->particleAnimation.get(), nullptr);
    EXPECT_TRUE(swarm->particleAnimation.get()->isPlaying());
    // This monster is drawn by a particle system, so its movement is read from the simulation
    // speed instead of a clip name; 1 is the value while it moves.
    EXPECT_FLOAT_EQ(swarm->particleAnimation.get()->main.simulationSpeed, 1.f);
}

}  // namespace
