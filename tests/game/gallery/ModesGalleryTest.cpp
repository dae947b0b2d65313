// Pictures of every mode's scene, entered the way the home screen enters it, with the windows a
// player meets inside a run, on each simulated device.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "Autoplay/Autoplay.h"
#include "GallerySupport.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Helper/PersistenceAsset.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/RoomTile.h"
#include "Records/StageGameOption.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Day/Wall.h"
#include "Game/Shared/WinningReason.h"
#include "Helper/AirdropKind.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Day/MetaSpellPreview.h"
#include "Popup/PopupAirdrop.h"
#include "Game/Day/Windows/PopupBossWheel.h"
#include "Popup/PopupClaimReward.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "Popup/PopupGamePause.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Game/TowerDefense/Windows/PopupGetRandomTdItem.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupReaperBuff.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "Game/Night/Windows/PopupRemoveItem.h"
#include "Game/TowerDefense/Windows/PopupRemoveTdItem.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "Popup/PopupReviveDoor.h"
#include "Game/Night/Windows/PopupRoomItem.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Game/Day/Windows/PopupSpellPreview.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "Game/Night/Windows/PopupUpgradeItem.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Game/TowerDefense/Windows/PopupUpgradeTdItem.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace gallery {
namespace {

// Enters each mode's run, lets it play until a chosen moment, shoots the scene and then opens the
// windows of that mode over it. The night and survivor runs are played by an automated driver that
// the test owns, while the day stage and the tower defence level are entered by the test itself
// and left to run. Waiting is done by stepping frames until a condition holds, with a time limit
// that fails the test. The driver is released before windows are opened by hand, so that its taps
// do not reach them.
class ModesGallery : public GalleryTest {
protected:
    // Runs frames until `done`, at most `limit` seconds; false when it never came.
    bool runUntil(const std::function<bool()>& done, float limit) {
        // Counts 60 frames to a second, so a limit of 150 allows 9000 frames. The condition is
        // asked before each frame, so one that already holds costs none.
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
        // Asked once more because the last frame may have made it true. The condition therefore
        // runs again after it has held and must not change anything.
        return done();
    }
    // The mode's automated player, started: it enters the run from home and plays it through the
    // same taps and stick a person uses, so the pictures show a run being played, not one standing.
    std::unique_ptr<vessim::AutoplayDriver> play(const std::string& mode) {
        // A returning player: past the story, the nickname and the lobby's tutorial.
        GameSetting::setPresentedTutorial();
        ClientUser::saveUsername("Tester");
        // Written before start(), which enters the run from home, so that the lobby tutorial does
        // not stand in the driver's way.
        engine::Prefs::setInt(MetaTutorialLobby::KEY_SHOWN, 1);
        auto driver = vessim::makeAutoplay(mode);
        vessim::AutoplayOptions options;
        options.mode = mode;
        // Longer than the waits of the longest run here: the survival night allows 150 + 300 + 10
        // = 460 seconds, plus short pauses.
        options.seconds = 600.f;
        // Null stands both for a mode without a driver and for one that would not start, so
        // callers assert on the result before using it.
        if (!driver || !driver->start(options)) return nullptr;
        return driver;
    }
    static float nightClock() {
        // Before the night's scene exists the clock reads -1, so a wait for "more than 40" simply
        // goes on while loading.
        VessimCitadelController* night = VessimCitadelController::instance();
        return night ? night->elapsedTime() : -1.f;
    }

    // A tile of the night's rooms: the first free one, or the first holding an item of `type`.
    static RoomTile* freeTile() {
        // Both conditions are needed: the tile must hold nothing and must not be set aside for an
        // item type either.
        for (RoomTile* t : everyLive<RoomTile>())
            if (t->isEmpty() && t->itemType == RoomItemType::None) return t;
        return nullptr;
    }
    template <class Tile, class Type>
    static Tile* tileWith(Type type) {
        // The emptiness test skips a tile that merely has the type but holds no item yet. Tile and
        // type are template parameters so that night rooms and tower defence rooms can share the
        // search.
        for (Tile* t : everyLive<Tile>())
            if (!t->isEmpty() && t->itemType == type) return t;
        return nullptr;
    }
};

TEST_P(ModesGallery, TheSurvivalNightAndItsWindows) {
    auto driver = play("night");
    ASSERT_NE(driver, nullptr);
    // The limit is longer than the 60 seconds asked for because it also covers the way from home
    // into the night.
    ASSERT_TRUE(runUntil([] { return nightClock() > 60; }, 150)) << driver->resultLine();
    shoot("night_survival");
    // Safe to read here because the wait above only succeeds once a controller exists.
    VessimCitadelController* night = VessimCitadelController::instance();
    // Also ends when the driver is finished, since a night lost early never reaches dawn.
    ASSERT_TRUE(runUntil([night, &driver] { return night->timeleftForDawn() <= 0 || driver->finished(); }, 300));
    seconds(1.f);
    shoot("night_dawn");
    // Waits for the result window's common class, which a won and a lost night both satisfy; the
    // next shot tells them apart.
    ASSERT_TRUE(runUntil([] { return nightwin::liveWindow<PopupResultNight>() != nullptr; }, 10));
    seconds(1.5f);
    // The automated run may end either way, so the file is named after the window that is really
    // open.
    shoot(nightwin::liveWindow<PopupPlayerWin>() ? "PopupPlayerWin_dawn" : "PopupPlayerLose_night");
    driver.reset();
    closeWindows();

    // The build windows of the night's rooms, over the ended night.
    RoomTile* tile = freeTile();
    ASSERT_NE(tile, nullptr);
    // Has to be shot while the tile is still free, because the trap below fills it.
    shootWindow<PopupRoomItem>("PopupRoomItem", [tile] { tile->onClickToAddItem(); });
    shootWindow<PopupUpgradeItem>("PopupUpgradeItem", [] { tileWith<RoomTile>(RoomItemType::Door)->onClickToUpgradeItem(); });
    // The same onClickToUpgradeItem call opens the upgrade window on a door but the remove window
    // on a trap, so the free tile is given a trap first.
    tile->initItem(PlayerMain::mainPlayer(), RoomItemType::Trap, 0);
    shootWindow<PopupRemoveItem>("PopupRemoveItem", [tile] { tile->onClickToUpgradeItem(); });
    shootWindow<PopupGetRandomItem>("PopupGetRandomItem", [this] { global()->showPopupGetRandomItem(); });
    shootWindow<PopupReviveDoor>("PopupReviveDoor", [this] { global()->showPopupReviveDoor()->setCallbacks([] {}, [] {}); });
    shootWindow<PopupAirdrop>("PopupAirdrop", [this] { global()->showPopupAirdrop(AirdropKind::Diamond, false); });
    shootWindow<PopupClaimReward>("PopupClaimReward", [this] { global()->showPopupClaimReward(ClaimRewardType::Turret, 2); });
    // Opened by hand for a win by defeated bosses, under a name that differs from the dawn picture
    // of the run itself.
    shootWindow<PopupPlayerWin>("PopupPlayerWin", [this] { global()->showPopupPlayerWin(WinningReason::DefeatBosses); }, 1.5f);
}

// The lose window as a survivor killed part-way through the night sees it: the share of the night
// held out is below the whole (opened over a night already past dawn it read above 100 %).
TEST_P(ModesGallery, TheSurvivalNightLostPartWay) {
    auto driver = play("night");
    ASSERT_NE(driver, nullptr);
    // Stops well before dawn, so that the share the window tells can lie strictly between 0 and
    // 100.
    ASSERT_TRUE(runUntil([] { return nightClock() > 45; }, 150)) << driver->resultLine();
    driver.reset();
    closeWindows();
    // Goes through shootWindow's steps by hand, because the window's text has to be read while it
    // is still open.
    global()->showPopupPlayerLose();
    seconds(1.5f);
    auto* lose = nightwin::liveWindow<PopupPlayerLose>();
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(lose->textTime);
    const std::string told = lose->textTime->text();
    const size_t percent = told.rfind('%');
    ASSERT_NE(percent, std::string::npos) << told;
    // Walks back from the last percent sign over the digits before it. In "Held 37%" the sign is
    // at 7 and `first` stops at 5, so the two characters from there give 37. The cast keeps
    // isdigit within the range it accepts.
    size_t first = percent;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(told[first - 1]))) --first;
    // No digit before the sign would leave an empty piece, on which stoi throws.
    ASSERT_LT(first, percent) << told;
    const int share = std::stoi(told.substr(first, percent - first));
    EXPECT_GT(share, 0) << told;
    EXPECT_LT(share, 100) << told;
    expectTitlesFit(lose->gameObject(), "PopupPlayerLose");
    shoot("PopupPlayerLose");
    closeWindows();
}

TEST_P(ModesGallery, TheEndlessNight) {
    auto driver = play("endless");
    ASSERT_NE(driver, nullptr);
    // A buff offer may open before 40 seconds have passed; either one is worth a picture, and the
    // next line names it accordingly.
    ASSERT_TRUE(runUntil([] { return nightClock() > 40 || nightwin::liveWindow<PopupEndlessBuff>(); }, 150));
    shoot(nightwin::liveWindow<PopupEndlessBuff>() ? "PopupEndlessBuff" : "night_endless");
    driver.reset();
    closeWindows();
    shootWindow<PopupEndlessBuff>("PopupEndlessBuff", [this] { global()->showPopupEndlessBuff(); });
}

TEST_P(ModesGallery, TheReaperNight) {
    auto driver = play("reaper");
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(runUntil([] { return nightClock() > 40; }, 150));
    // Clears whatever the run has open, so that the picture shows the night itself.
    closeWindows();
    shoot("night_reaper");
    driver.reset();
    // The initial offer, as the steered monster opens it: every card holds a card of the monster.
    shootWindow<PopupReaperBuff>("PopupReaperBuff", [this] {
        // The cast gives access to the window's cards. A failed assertion here leaves only this
        // lambda; shootWindow then goes on to its own check.
        auto* pick = dynamic_cast<PopupReaperBuff*>(global()->showPopupReaperBuff());
        ASSERT_NE(pick, nullptr);
        // Asks for the initial offer and has to come before the cards are looked at.
        pick->setData(true);
        for (const engine::Ref<ILvReaperBuff>& card : pick->listItem)
            EXPECT_TRUE(card && card->buffAsset) << "a card without a card of the monster draws empty";
    });
    shootWindow<PopupReaperWin>("PopupReaperWin", [this] { global()->showPopupReaperWin(); }, 1.5f);
    shootWindow<PopupReaperLose>("PopupReaperLose", [this] { global()->showPopupReaperLose(); }, 1.5f);
}

// The hero's badge stands on the wall's middle: the wall's state mark keeps clear of it, and
// within what the device shows of the field.
void expectWallWordClearOfTheHero() {
    Wall* wall = Wall::instance();
    ASSERT_NE(wall, nullptr);
    const int32_t shown = wall->shownPicture();
    // A negative number means no picture is shown, and cast to size_t below it would index far
    // outside the list.
    ASSERT_GE(shown, 0);
    engine::SpriteRenderer* word = nullptr;
    // Searches only the wall picture that is shown, and knows the mark by its sprite's name, so
    // renaming those sprites breaks this search.
    for (engine::SpriteRenderer* r : wall->listWall[static_cast<size_t>(shown)]->getComponentsInChildren<engine::SpriteRenderer>())
        if (r->sprite().valid() && r->sprite().name().starts_with("day/wallState/")) word = r;
    ASSERT_NE(word, nullptr) << "the shown wall picture has no state mark";
    Hero* hero = Hero::instance();
    ASSERT_TRUE(hero && hero->modelPoint);
    const auto badges = hero->modelPoint->gameObject()->getComponentsInChildren<engine::SpriteRenderer>();
    // Without a badge the loop below would compare nothing and pass.
    ASSERT_FALSE(badges.empty());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Where each lands on this device's screen.
    const auto onScreen = [camera](const engine::SpriteRenderer* r) {
        // Compares on screen and not in the world, because the result has to hold for what each
        // device's camera shows.
        return engine::toScreen(*camera, *r->transform(), r->localBounds()).rect;
    };
    const engine::Rect w = onScreen(word);
    for (const engine::SpriteRenderer* badge : badges) {
        const engine::Rect b = onScreen(badge);
        // Touching edges count as apart: a mark from 100 to 160 clears a badge from 160 to 220,
        // but a badge starting at 150 clears it only if it lies wholly above or below.
        const bool apart = w.xMax() <= b.x || b.xMax() <= w.x || w.yMax() <= b.y || b.yMax() <= w.y;
        EXPECT_TRUE(apart) << "the hero's badge (" << b.x << ".." << b.xMax() << ") covers the wall's state mark (" << w.x << ".."
                           << w.xMax() << ")";
    }
    // Only the left and right edges are held to the screen, in the pixels of the picture's size.
    EXPECT_GE(w.x, 0.f);
    EXPECT_LE(w.xMax(), float(engine::Screen::width()));
}

TEST_P(ModesGallery, TheDayStage) {
    openReturningHome();
    GameplayHelper::enterGame(GameMode::Day, 0);
    // The controller is tested first because it does not exist while the stage loads; the first
    // enemy shows that the fight has begun.
    ASSERT_TRUE(runUntil([] { return GameController::instance() && !GameController::instance()->listEnemy().empty(); }, 30));
    seconds(3.f);
    expectWallWordClearOfTheHero();
    shoot("day_stage");
    GameController* day = GameController::instance();
    // No driver plays this stage, so the upgrade pick has to come out of the fight itself.
    ASSERT_TRUE(runUntil([day] { return day->isUpgradePickOpen(); }, 90));
    seconds(0.7f);
    shoot("PopupUpgradeSkill");
    closeWindows();
    shootWindow<PopupBossWheel>("PopupBossWheel", [this] { global()->showPopupBossWheel(); }, 4.5f);
    shootWindow<PopupSpellPreview>("PopupSpellPreview", [] {
        // Makes an object just to carry the preview component, so its own click opens the window
        // without one having to be on the field.
        engine::GameObject::create("MetaSpellPreview")->addComponent<MetaSpellPreview>()->onClick();
    });
    // Kept last because it quits the stage that the other windows are shown over.
    shootWindow<PopupResult>("PopupResult", [day] { day->quitGame(); }, 1.f);
}

// A full hand: five skills at work on the field, each told apart by its slot and its mark.
TEST_P(ModesGallery, TheDayStageWithFiveSkills) {
    openReturningHome();
    GameplayHelper::enterGame(GameMode::Day, 0);
    ASSERT_TRUE(runUntil([] { return GameController::instance() && !GameController::instance()->listEnemy().empty(); }, 30));
    Hero* hero = Hero::instance();
    ASSERT_NE(hero, nullptr);
    // Takes skills in list order until the slots are full; the slot test comes first, so the rest
    // of the list is passed over.
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (!hero->hasFullSkillSlot() && skill && skill->unlockingSkillAsset) hero->upgradeSkill(skill->unlockingSkillAsset);
    // Fails if the list held too few skills to unlock, before a half-filled hand is pictured.
    ASSERT_TRUE(hero->hasFullSkillSlot());
    seconds(2.5f);
    shoot("day_five_skills");
}

TEST_P(ModesGallery, TheTowerDefenceLevel) {
    openReturningHome();
    engine::Prefs::setInt(TutorialTdMeta::RESOURCE_NAME, 1);  // the first run's overlay was seen
    auto* levels = dynamic_cast<PopupSelectLevelTd*>(global()->showPopupSelectLevelTd());
    ASSERT_NE(levels, nullptr);
    seconds(0.5f);
    levels->onClickLevel(1);
    // The clock only counts once the level's controller exists, so the 90 seconds cover loading as
    // well as 20 seconds of play.
    ASSERT_TRUE(runUntil([] { return TdController::instance() && TdController::instance()->elapsedTime() > 20; }, 90));
    shoot("td_level");
    TdRoomTile* tile = nullptr;
    // Runs on without a break, so the last empty tile found is the one used.
    for (TdRoomTile* t : everyLive<TdRoomTile>())
        if (t->isEmpty()) tile = t;
    ASSERT_NE(tile, nullptr);
    shootWindow<PopupTdRoomItem>("PopupTdRoomItem", [tile] { tile->onClickToAddItem(); });
    shootWindow<PopupUpgradeTdItem>("PopupUpgradeTdItem", [] { tileWith<TdRoomTile>(TdRoomItemType::Door)->onClickToUpgradeItem(); });
    // As with the night's trap, a repair station makes the upgrade click open the remove window.
    tile->initItem(TdPlayer::main(), TdRoomItemType::RepairStation, 0);
    shootWindow<PopupRemoveTdItem>("PopupRemoveTdItem", [tile] { tile->onClickToUpgradeItem(); });
    shootWindow<PopupGetRandomTdItem>("PopupGetRandomTdItem", [this] { global()->showPopupGetRandomTdItem(); });
    // The ending keeps this picture apart from the survivor run's, which shows the same window
    // class.
    shootWindow<PopupGamePause>("PopupGamePause_td", [this] { global()->showPopupGamePause(); });
    shootWindow<PopupPlayerLoseTd>("PopupPlayerLoseTd", [this] { global()->showPopupPlayerLoseTd(); }, 1.f);
}

TEST_P(ModesGallery, TheSurvivorRun) {
    auto driver = play("survivor");
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(runUntil([] { return SurvivorController::instance() && SurvivorController::instance()->timeProgress() > 0.03f; }, 90));
    closeWindows();
    shoot("survivor_run");
    driver.reset();
    shootWindow<PopupGamePause>("PopupGamePause_survivor", [this] { global()->showPopupGamePause(); });
    shootWindow<PopupResultSurvivor>("PopupResultSurvivor", [this] {
        // The result is given twice, to the window's opening and to takeResult, and the two must
        // agree.
        PopupResultSurvivor::takeResult(global()->showPopupResultSurvivor(GameResult::Win), GameResult::Win);
    }, 1.f);
}

TEST_P(ModesGallery, TheSdkTestScreen) {
    // Loaded by its scene name, since this screen is not entered through home.
    ASSERT_TRUE(engine::SceneManager::loadSceneNow("SdkDemo"));
    seconds(1.f);
    shoot("sdk_demo");
}

INSTANTIATE_TEST_SUITE_P(Devices, ModesGallery, ::testing::ValuesIn(devices()), deviceName);

}  // namespace
}  // namespace gallery
