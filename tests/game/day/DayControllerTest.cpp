// The day controller: the clock and the wave schedule, kills and level-ups with their pauses,
// victory, defeat by the wall, and the skills' target queries.
#include "DayTestSupport.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Game/Day/Windows/PopupBossWheel.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <limits>
#include "game/nightwin/NightWinSupport.h"
#include "../gallery/WidgetRects.h"
#include "Game/Day/DayHud.h"
#include "Game/Shared/FloatDamage.h"

namespace day_test {
namespace {

// Counts the level-up events raised while it lives, so a test declares it before the kills it
// wants counted. The constructor registers this very object and the destructor takes it off, so
// keep it in one place: a copy would not be registered.
struct LevelUps : EventListener<OnIngameLevelIncreased> {
    int count = 0;
    LevelUps() { EventRegister::StartEventListener<OnIngameLevelIncreased>(this); }
    ~LevelUps() override { EventRegister::StopEventListener<OnIngameLevelIncreased>(this); }
    void OnEvent(OnIngameLevelIncreased) override { ++count; }
};

// The live windows of class W on the global canvas.
template <class W>
int live() {
    return nightwin::liveWindows<W>();
}

class DayControllerTest : public DayTest {
protected:
    // Taps the first choice of the open level-up pick and runs until that window has closed.
    void answerPick() {
        // The Ref goes false once the window is destroyed, which ends the loop below; a plain
        // pointer could not tell. It follows this one window, even if another pick opens when it
        // closes.
        const engine::Ref<PopupUpgradeSkill> w(PopupUpgradeSkill::instance());
        ASSERT_TRUE(w);
        engine::Button* button = nullptr;
        for (const auto& item : w->listItem)
            if (!button && item && item->gameObject()->activeInHierarchy()) button = item->gameObject()->getComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick().emit();
        // At most 180 frames, 3 seconds at the test's 60 frames a second, so a window that stays
        // open fails the check below instead of hanging the test.
        for (int i = 0; i < 180 && w; ++i) frames(1);
        ASSERT_FALSE(w) << "the pick closes after its tap";
    }
};

TEST_F(DayControllerTest, TwoWavesLevelUpAndTheLastDeathWinsOnce) {
    // Two waves of enemy 1, ten and then three, which makes the 13 below. Killing as many as the
    // first wave holds fills the bar of the first level.
    GameController* c = play(stageOf({{{1, 10}}, {{1, 3}}}));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->hasStage());
    EXPECT_EQ(c->totalEnemyCount(), 13);
    seconds(0.95f);
    EXPECT_EQ(c->time(), 0.f) << "the clock waits 1 s of engine time";
    EXPECT_EQ(c->spawningWaveIndex(), -1);
    seconds(0.1f);
    EXPECT_EQ(c->spawningWaveIndex(), 0) << "the first wave starts on the first gameplay frame";
    const float firstWave = c->waveData().startTime;
    EXPECT_NEAR(c->nextWaveTime() - firstWave, 9.f, 1e-4f) << "10 x 0.4 s of spawning, then 5 s";
    // Ten enemies at 0.4 s each take 4 s, so by 4.2 s all are out, while the second wave still
    // waits for the 9 s mark.
    gameSeconds(4.2f);
    EXPECT_EQ(c->spawnedCount(), 10);
    EXPECT_EQ(c->spawningWaveIndex(), 0);
    gameSeconds(5.f);
    EXPECT_EQ(c->spawningWaveIndex(), 1);
    // At 60 frames a second a frame is about 0.017 s, so the tolerance allows for a start one
    // frame late.
    EXPECT_NEAR(c->waveData().startTime - firstWave, 9.f, 0.02f);

    // The ten kills of wave 1 reach the level-up: paused, the pick opens.
    LevelUps levelUps;
    // The kills change the controller's own list, so the ten are gathered first. The cap matters
    // because the clock is past 9 s and wave 2 may already have sent an enemy.
    std::vector<engine::Ref<Enemy>> firstTen;
    for (const auto& e : c->listEnemy())
        if (firstTen.size() < 10) firstTen.push_back(e);
    for (auto& e : firstTen) e->takeDamage(DamageData::make(1000, false, HeroSkillId::None, SkillClass::None, false));
    EXPECT_EQ(c->gameState(), GameState::Paused);
    EXPECT_TRUE(c->isUpgradePickOpen());
    EXPECT_EQ(live<PopupUpgradeSkill>(), 1);
    EXPECT_EQ(c->levelNumber(), 2);
    EXPECT_EQ(c->externalKilledCountInLevelingWave(), 10) << "the bar stays full until the pick closes";
    const float pausedAt = c->time();
    seconds(1.f);
    EXPECT_EQ(c->time(), pausedAt) << "nothing ages while the pick is open";

    answerPick();
    EXPECT_EQ(levelUps.count, 1);
    EXPECT_EQ(c->gameState(), GameState::Playing);
    EXPECT_EQ(c->externalKilledCountInLevelingWave(), 0);
    c->onUpgradePickClosed();
    EXPECT_EQ(levelUps.count, 1) << "a second close of the same pick does nothing";

    // Three enemies at 0.4 s need 1.2 s, so 2 s bring them all out. The check after it stops the
    // test if one is still to come, as killAll would then not bring the last death.
    gameSeconds(2.f);
    ASSERT_EQ(c->spawnedCount(), 13);
    killAll();
    EXPECT_EQ(c->gameResult(), GameResult::Win);
    EXPECT_EQ(live<PopupResult>(), 1);
    EXPECT_EQ(live<PopupUpgradeSkill>(), 0) << "the last wave's count wins instead of levelling up";
    EXPECT_EQ(levelUps.count, 1);
    frames(5);
    EXPECT_EQ(live<PopupResult>(), 1);
}

TEST_F(DayControllerTest, PauseStopsTheClockAndTheTimeScaleSpeedsItUp) {
    GameController* c = play(stageOf({{{1, 3}}}));
    seconds(1.5f);
    const float t0 = c->time();
    c->pause();
    seconds(0.5f);
    EXPECT_EQ(c->time(), t0);
    c->resume();
    frames(60);
    const float normal = c->time() - t0;
    c->setTimeScale(2);
    const float t1 = c->time();
    frames(60);
    // Sixty frames give about 1 s at scale 1 and about 2 s at scale 2. Comparing with the measured
    // run keeps frame rounding out of the result.
    EXPECT_NEAR(c->time() - t1, 2 * normal, 1e-3f);
    EXPECT_NEAR(c->deltaTime(), 2.f / 60.f, 1e-5f);
}

TEST_F(DayControllerTest, WithoutSkillsTheWallBreaksAndTheLossShowsOneSecondLater) {
    GameController* c = play(stageOf({{{2, 1}}, {{1, 1}}}));
    Wall* wall = Wall::instance();
    ASSERT_NE(wall, nullptr);
    // The limit of 3600 frames is one minute, so an enemy that does not arrive fails the test
    // instead of hanging it.
    for (int i = 0; i < 60 * 60 && !c->isWallBroken(); ++i) frames(1);
    ASSERT_TRUE(c->isWallBroken()) << "the enemy walked to the wall and struck it";
    EXPECT_EQ(wall->hp(), 0);
    EXPECT_EQ(c->gameResult(), GameResult::Lose);
    EXPECT_EQ(live<PopupResult>(), 0);
    // The result is Lose at once, but the window waits: none after 0.9 s, one after 1.1 s in all.
    seconds(0.9f);
    EXPECT_EQ(live<PopupResult>(), 0);
    seconds(0.2f);
    EXPECT_EQ(live<PopupResult>(), 1);
    EXPECT_EQ(c->gameState(), GameState::Paused);
    // Tries both ways in, the direct call and one more hit on a wall at 0 hp. The 2 s after them
    // exceed the 1 s delay, so a second window would have shown by the check.
    c->onWallBroken();
    wall->takeDamage(50);
    seconds(2.f);
    EXPECT_EQ(live<PopupResult>(), 1) << "further breaks start no second defeat";
}

TEST_F(DayControllerTest, TheStrikeComesAtTheIntervalAfterReachingTheWall) {
    GameController* c = play(stageOf({{{1, 1}}}));
    seconds(1.05f);
    gameSeconds(0.5f);
    Wall* wall = Wall::instance();
    // Walk the spawned enemy to the wall and time its strikes on the day clock.
    Enemy* e = c->listEnemy().front().get();
    std::vector<float> strikes;
    float reached = -1;
    int32_t hp = wall->hp();
    for (int i = 0; i < 60 * 60 && strikes.size() < 3; ++i) {
        frames(1);
        if (reached < 0 && e->isWallInRange()) reached = c->time();
        // With a single enemy in the stage, each change in the wall's hp is taken as one strike.
        if (wall->hp() != hp) {
            strikes.push_back(c->time());
            hp = wall->hp();
        }
    }
    ASSERT_EQ(strikes.size(), 3u);
    // 0.7 x 2 s + 0.4 s = 1.8 s from arrival to the first hit; later hits come the full 2 s apart.
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(strikes[0] - reached, 0.7f * 2 + 0.4f, 0.05f) << "first start 0.7 x interval after arrival, hit attackDelay later";
    EXPECT_NEAR(strikes[1] - strikes[0], 2.f, 0.05f);
    EXPECT_NEAR(strikes[2] - strikes[1], 2.f, 0.05f);
}

TEST_F(DayControllerTest, ABossKillThatLevelsUpWaitsForBothWindows) {
    database->listSharedUpgradeAsset = {upgrade(Hero::UPGRADE_WALL_REPAIR)};  // something for the wheel to offer
    // The first wave is a single boss, so its one death both fills the bar of the first level and
    // opens the wheel. Wave 2 keeps that death from winning the run.
    GameController* c = play(stageOf({{{9, 1}}, {{1, 2}}}));
    seconds(1.05f);
    gameSeconds(0.5f);
    ASSERT_EQ(c->listEnemy().size(), 1u);
    c->listEnemy().front()->takeDamage(DamageData::make(1000, false, HeroSkillId::None, SkillClass::None, false));
    EXPECT_TRUE(c->isUpgradePickOpen());
    EXPECT_EQ(c->openBossWheelCount(), 1);
    EXPECT_EQ(live<PopupUpgradeSkill>(), 1);
    PopupBossWheel* wheel = nightwin::liveWindow<PopupBossWheel>();
    PopupUpgradeSkill* pick = PopupUpgradeSkill::instance();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(pick, nullptr);
    // Sibling indexes compare only under a common parent; there the higher index is drawn later
    // and so on top.
    ASSERT_EQ(wheel->transform()->parent(), pick->transform()->parent());
    EXPECT_GT(wheel->transform()->getSiblingIndex(), pick->transform()->getSiblingIndex())
        << "the pick opens first, the wheel over it";

    // The wheel's skip and closing tap close it; the pick still holds the run.
    frames(1);
    ASSERT_TRUE(nightwin::press(wheel, PopupBossWheel::BUTTON_SKIP));
    ASSERT_TRUE(nightwin::press(wheel, PopupBossWheel::BUTTON_BACKGROUND));
    seconds(1.f);
    EXPECT_EQ(nightwin::liveWindow<PopupBossWheel>(), nullptr);
    EXPECT_EQ(c->openBossWheelCount(), 0);
    EXPECT_EQ(c->gameState(), GameState::Paused) << "the pick is still open";
    answerPick();
    EXPECT_EQ(c->gameState(), GameState::Playing);
}

TEST_F(DayControllerTest, TwoLevelUpsInOneStepOpenOnePickAfterTheOther) {
    // Waves of one, one and two make the first two levels cost one kill each, and the enemies
    // still to come keep two kills from winning the run.
    GameController* c = play(stageOf({{{1, 1}}, {{1, 1}}, {{1, 2}}}));
    seconds(1.05f);
    gameSeconds(0.5f);
    Enemy* a = place(1, {0, 3, 0});
    LevelUps levelUps;
    c->listEnemy().front()->takeDamage(DamageData::make(1000, false, HeroSkillId::None, SkillClass::None, false));
    a->takeDamage(DamageData::make(1000, false, HeroSkillId::None, SkillClass::None, false));
    EXPECT_EQ(live<PopupUpgradeSkill>(), 1) << "the second level-up waits for the first pick";
    EXPECT_EQ(c->queuedLevelUpCount(), 1);
    answerPick();  // the first window is gone
    EXPECT_EQ(live<PopupUpgradeSkill>(), 1) << "the second pick opened";
    EXPECT_EQ(c->gameState(), GameState::Paused);
    answerPick();
    EXPECT_EQ(levelUps.count, 2);
    EXPECT_EQ(c->gameState(), GameState::Playing);
    EXPECT_EQ(c->levelNumber(), 3);
}

TEST_F(DayControllerTest, ShotTargets) {
    GameController* c = play(stageOf({{{1, 1}}}));
    EXPECT_EQ(c->getEnemyTargetForProjectile(2), nullptr);
    EXPECT_EQ(c->getEnemyTargetForProjectile(0), nullptr);
    std::vector<Enemy*> five;
    // They stand at (-2, 6), (-1, 5), (0, 4), (1, 3) and (2, 2), in spawn order. That makes
    // five[2] the middle one and five[4] the lowest, nearest to the hero.
    for (int i = 0; i < 5; ++i) five.push_back(place(1, {-2.f + i, 6.f - i, 0}));
    EXPECT_EQ(c->getEnemyTargetForProjectile(2), five[2]) << "the middle of the spawn order";
    EXPECT_EQ(c->getEnemyTargetForProjectile(0), five[4]) << "the closest to the hero";
    // The check accepts either of the first two, so it does not pin down which one this choice
    // gives.
    Enemy* one = c->getEnemyTargetForProjectile(1);
    EXPECT_TRUE(one == five[0] || one == five[1]);
    c->addToListNearby(five[3]);
    EXPECT_EQ(c->getEnemyTargetForProjectile(0), five[3]) << "the first near the wall comes first";
    EXPECT_EQ(c->getEnemyTargetForProjectile(1), five[3]);
    // One removal must clear the near-wall list too, or a shot could still be given an enemy that
    // is gone.
    c->removeEnemyFromListAll(five[3]);
    EXPECT_TRUE(c->listEnemyNearby().empty());
}

// The field's look on the widest screen, the tablet: the ground, the strip before the wall and the
// wall reach both of its sides, and the wall's number is drawn above a meteor's blast by the wall.
TEST_F(DayControllerTest, OnATabletTheFieldReachesBothSidesAndTheWallNumberStaysOnTop) {
    ASSERT_TRUE(engine::Screen::simulateDevice("tablet"));
    const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
    // Half the device's pixels keeps its proportions, on which the visible width of the field
    // depends.
    engine::Screen::setSize(d->width / 2, d->height / 2);
    GameController* c = play(stageOf({{{1, 1}}}));
    ASSERT_NE(c, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // orthographicSize is half the visible height, so twice it times the aspect is the full width:
    // a size of 10 at an aspect of 0.75 shows 15 world units.
    const float visibleWidth = 2 * camera->orthographicSize() * camera->aspect();
    for (const char* name : {"Ground", "NearWallZone"}) {
        engine::GameObject* go = engine::GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_GE(go->getComponent<engine::SpriteRenderer>()->size().x, visibleWidth) << name;
    }
    Wall* wall = Wall::instance();
    ASSERT_NE(wall, nullptr);
    for (const auto& picture : wall->listWall) EXPECT_GE(picture->size().x, visibleWidth) << "the wall's picture";

    engine::GameObject* blast = engine::Resources::instantiate("DaySkill/Meteorite/Blast");
    ASSERT_NE(blast, nullptr);
    int highest = std::numeric_limits<int>::min();
    for (const engine::SpriteRenderer* r : blast->getComponentsInChildren<engine::SpriteRenderer>())
        highest = std::max(highest, r->sortingOrder());
    EXPECT_GT(wall->textHp->sortingOrder(), highest);
}


// On every device the field keeps clear of the HUD: enemies entering at the spawn line (their
// pictures and bars) and the damage numbers that rise over them stay below the top band's buttons
// and bar, and the wall and its bar stay above the skill slots' names.
TEST_F(DayControllerTest, TheFieldKeepsClearOfTheHudOnEveryDevice) {
    // How far a number's glyphs reach above the point it is drawn at, in world units.
    constexpr float kNumberHalfHeight = 0.35f;
    for (const char* device : {"notch-phone", "tall-phone", "tablet"}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        engine::Screen::setSize(d->width / 2, d->height / 2);
        GameController* c = play(stageOf({{{1, 1}}}));
        ASSERT_NE(c, nullptr);
        frames(2);
        const engine::Camera* camera = engine::Camera::main();
        // Becomes the lowest bottom edge of the four HUD objects, as the field must stay under
        // whichever hangs deepest. It starts at the largest float so that the first one replaces
        // it.
        float bandBottom = std::numeric_limits<float>::max();  // screen pixels from the bottom
        for (const char* name : {"TopBar", "ButtonQuitGameplay", "ButtonGameSpeed", "MetaSpellPreview"}) {
            engine::GameObject* go = engine::GameObject::find(name);
            ASSERT_NE(go, nullptr) << name;
            bandBottom = std::min(bandBottom, gallery::screenRect(go).yMin());
        }
        engine::GameObject* slot = engine::GameObject::find("ItemHeroSkill");
        ASSERT_NE(slot, nullptr);
        const float slotsTop = gallery::screenRect(slot->getComponent<ItemHeroSkill>()->textName->gameObject()).yMax();

        // Enemies at both ends and the middle of the spawn line, each hit once.
        const engine::Vector3 left = c->spawningPointLeft->position(), right = c->spawningPointRight->position();
        std::vector<Enemy*> entering;
        for (float t : {0.f, 0.5f, 1.f})
            entering.push_back(place(1, {left.x + (right.x - left.x) * t, left.y, 0}));
        for (Enemy* e : entering) e->takeDamage(DamageData::make(1, false, HeroSkillId::None, SkillClass::None, false));
        // The negated max is the lowest float; numeric_limits<float>::min() is the smallest
        // positive one and would start too high for edges below the screen.
        float highest = -std::numeric_limits<float>::max();
        std::string what;
        // The numbers rise and the enemies move, so the highest point is taken over 60 frames, one
        // second; `what` names its owner for the failure message.
        for (int i = 0; i < 60; ++i) {
            for (Enemy* e : entering)
                for (const engine::SpriteRenderer* r : e->gameObject()->getComponentsInChildren<engine::SpriteRenderer>())
                    if (r->gameObject()->activeInHierarchy() && gallery::worldScreenRect(r).yMax() > highest) {
                        highest = gallery::worldScreenRect(r).yMax();
                        what = "an entering enemy's " + r->gameObject()->name();
                    }
            for (const FloatDamage* number : engine::GameObject::find("FloatDamageDirector")->getComponentsInChildren<FloatDamage>()) {
                if (!number->gameObject()->activeInHierarchy()) continue;
                // The glyph height is in world units, so it is added before the conversion to
                // screen pixels.
                const engine::Vector3 at = number->transform()->position() + engine::Vector3{0, kNumberHalfHeight, 0};
                if (camera->worldToScreenPoint(at).y > highest) {
                    highest = camera->worldToScreenPoint(at).y;
                    what = "a damage number";
                }
            }
            frames(1);
        }
        // With nothing measured, highest would still be the lowest float and the next check would
        // pass without meaning.
        ASSERT_FALSE(what.empty());
        EXPECT_LT(highest, bandBottom) << what << " reaches into the top band";
        for (const auto& picture : Wall::instance()->listWall)
            EXPECT_GT(gallery::worldScreenRect(picture.get()).yMin(), slotsTop) << "the wall's picture meets the skill slots";
        for (const engine::SpriteRenderer* r : Wall::instance()->progressBar->gameObject()->getComponentsInChildren<engine::SpriteRenderer>())
            EXPECT_GT(gallery::worldScreenRect(r).yMin(), slotsTop) << "the wall's bar meets the skill slots";
    }
}

}  // namespace
}  // namespace day_test
