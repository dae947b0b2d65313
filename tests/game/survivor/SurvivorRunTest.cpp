// A Brakkan run in its real scene: waves at their times and shapes, the last wave repeating once
// the list is exhausted, contact damage, kills, food and experience, a pull that goes on while
// paused, the one level-up queue, the closest monster with formations, the stat layers, the end
// of time and the loss, the ground's tiles, and the result's reward exactly once (also across a
// crash while it shows).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/FoodPooler.h"
#include "Game/Brakkan/ScriptedJoystickSvv.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/DieFxPooler.h"
#include "Game/Brakkan/Food.h"
#include "Game/Brakkan/GroundGenerator.h"
#include "Game/Brakkan/IngameUI.h"
#include "../gallery/WidgetRects.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/TutorialSvvMeta.h"
#include "Helper/DiamondHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/ui/Button.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "support/Headless.h"

namespace {

using T = SvvUpgradeType;

// Records the int events together with the run time at which they arrived. It registers itself
// when built and removes itself when destroyed, so a local object listens just as long as its test
// runs.
class IntEvents : public EventListener<int> {
public:
    IntEvents() { EventManager::AddListener<int>(this); }
    ~IntEvents() override { EventManager::RemoveListener<int>(this); }
    // An event heard while no run exists gets the time -1, which cannot be mistaken for a run
    // time.
    void OnEvent(int type) override { heard.push_back({type, SurvivorController::instance() ? SurvivorController::instance()->elapsedTime() : -1.f}); }
    std::vector<std::pair<int, float>> heard;
};

// Tests call run() to enter the survivor scene with a wave list of their own, then step frames and
// read the controller, the hero and the monsters. boot() builds the stores and the canvas, and the
// stick lets a test steer the hero.
class SurvivorRunTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { boot(); }

    // Kept apart from SetUp because tests call it again after h.restart(), to go through the same
    // start-up with only the saved data left.
    void boot() {
        vessim::registerGameContent();
        DiamondHelper::init();
        SvvDifficultyHelper::init();
        CharacterHelperSvv::init();
        TalentHelperSvv::init();
        engine::GameObject* global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        engine::dontDestroyOnLoad(global);
        engine::Prefs::setInt(TutorialSvvMeta::RESOURCE_NAME, 1);  // a returning player: the first run's overlay was seen
    }

    // The run scene with its stick held by the test; its waves replaced by `waves` when given.
    SurvivorController* run(std::vector<MonsterWave> waves = {}, bool keepWaves = false) {
        savedWaves_ = AssetHolderSurvivor::shared().listMonsterWaveAsset;
        // The list is replaced before the scene loads, so the controller starts on the test's
        // waves. With the default empty list the run has no monsters but those a test places
        // itself.
        if (!keepWaves) AssetHolderSurvivor::shared().listMonsterWaveAsset = std::move(waves);
        SurvivorController::setDifficulty(SvvDifficulty::Easy);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
        // returns a pointer does not allow.
        EXPECT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_SURVIVOR));
        // One frame lets the scene's objects start before their instances are used below.
        frames(1);
        if (IngameUI* ui = IngameUI::instance()) ui->setDirectionSource(stick);
        // The controller's rules are seen best without the hero's skills killing what it spawns.
        if (BrakkanHero* hero = BrakkanHero::instance())
            for (const auto& d : hero->directors)
                if (d.get()) d.get()->gameObject()->setActive(false);
        return SurvivorController::instance();
    }

    // Takes every level-up choice of the queue through its window (the first entry, or the one of
    // `prefer` when it is offered); how many were taken.
    int pickAll(T prefer = T::HpLimit, int limit = 60 * 10) {
        // Ends when the queue is empty or after `limit` frames, so a window that never opens gives
        // a count that is too low instead of an endless loop.
        SurvivorController* c = SurvivorController::instance();
        int picked = 0;
        for (int i = 0; i < limit && c && c->pendingLevelUps() > 0; ++i) {
            PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
            // A window already answered may still be on screen while it closes; then only a frame
            // passes, so no level-up is picked twice.
            if (w && !w->isPicked() && w->gameObject()->activeInHierarchy()) {
                ILvUpgradeSkill* chosen = nullptr;
                const auto& tracks = AssetHolderSurvivor::shared().listUpgradeAsset;
                for (const auto& ref : w->listItem) {
                    ILvUpgradeSkill* item = ref.get();
                    // Cells without a track carry a negative index. They have to be skipped before
                    // the next line turns the index into a size_t.
                    if (!item || !item->gameObject()->activeInHierarchy() || item->trackIndex < 0) continue;
                    // The first usable cell is the default, and a later cell of the preferred type
                    // replaces it.
                    if (!chosen || tracks[size_t(item->trackIndex)].type == prefer) chosen = item;
                }
                if (chosen) {
                    chosen->gameObject()->getComponent<engine::Button>()->onClick().emit();
                    ++picked;
                }
            }
            frames(1);
        }
        return picked;
    }
    void TearDown() override {
        if (!savedWaves_.empty()) AssetHolderSurvivor::shared().listMonsterWaveAsset = savedWaves_;
    }

    // Lists the living monsters straight from the container's children, which includes formation
    // walkers that monsterCount() leaves out. Dying ones are skipped even though their objects are
    // still there.
    std::vector<Monster*> monsters() const {
        std::vector<Monster*> out;
        SurvivorController* c = SurvivorController::instance();
        if (!c || !c->monsterContainer.get()) return out;
        for (engine::Transform* t : c->monsterContainer.get()->children())
            if (Monster* m = t->gameObject()->getComponent<Monster>(); m && !m->isDying()) out.push_back(m);
        return out;
    }

    // `at` is the run time in seconds at which the wave is due, and `duration` the time over which
    // its `count` spawns are spread. Each kill is worth 10 experience, which the food test relies
    // on.
    static MonsterWave wave(bool grouped, SpawnShape shape, int32_t count, float duration, float at, const char* monster = "Survivor/Monster/Bat") {
        MonsterWave w;
        w.isGrouped = grouped;
        w.shape = shape;
        w.count = count;
        w.spawnDuration = duration;
        w.appearingTime = at;
        w.monster = monster;
        w.killingXp = 10;
        return w;
    }

    // Tests the condition before each frame and once more at the end, so it is called again after
    // it first held. A condition with side effects has to stand that repeat, as the one that
    // collects wave copies does by remembering ids.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    std::shared_ptr<ScriptedJoystickSvv> stick = std::make_shared<ScriptedJoystickSvv>();
    std::vector<MonsterWave> savedWaves_;
};

TEST_F(SurvivorRunTest, TheRunStartsWithItsLengthHeroAndSlotFilled) {
    SurvivorController* c = run();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ModeControllers::get(ControlledMode::Survivor), c);
    EXPECT_EQ(c->maxDuration(), 600);
    EXPECT_EQ(SurvivorController::maxDurationOf(SvvDifficulty::Normal), 1200);
    EXPECT_EQ(SurvivorController::maxDurationOf(static_cast<SvvDifficulty>(9)), 1800) << "an unknown difficulty is Hard";
    BrakkanHero* hero = BrakkanHero::instance();
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->level(), 1.f);
    EXPECT_FLOAT_EQ(hero->hp(), hero->maxHp());
    EXPECT_EQ(c->getCurrentUpgradingLevel(T::Freeze), 1) << "the selected hero (id 1) brings its talent skill";
    EXPECT_EQ(c->getCurrentUpgradingLevel(T::BasicAttack), 1) << "the base sword is owned from the start";
    // The frame stepped inside run() has already moved the clock.
    EXPECT_GT(c->elapsedTime(), 0.f);
}

// On every device the HUD's bars, counters and texts stand apart inside the screen, and the thin
// bar that fills with the run's time carries a label beside it, so it does not read as a second
// level bar.
TEST_F(SurvivorRunTest, TheHudsPiecesStandApartAndTheTimeBarIsLabelled) {
    for (const char* device : {"notch-phone", "tall-phone", "tablet"}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        // Half the width and half the height keep the device's proportions with fewer pixels.
        engine::Screen::setSize(d->width / 2, d->height / 2);
        // The scene is loaded anew for each device, after the size is set, so the HUD is laid out
        // for that screen.
        ASSERT_NE(run(), nullptr);
        frames(2);
        engine::GameObject* hud = engine::GameObject::find("IngameUI");
        ASSERT_NE(hud, nullptr);
        const std::vector<gallery::Widget> widgets = gallery::shownWidgets(
            hud, {"LevelProgressBar", "TextLevel", "TextLevelProgress", "TimeBar", "TextTimeBar", "TextTimeCount", "IconKilled",
                  "TextKilledCount", "UiDiamondIngameSurvivor", "ButtonPause"});
        // The rectangles below are taken by position, 3 for TimeBar and 4 for TextTimeBar, so one
        // missing widget would shift them.
        ASSERT_EQ(widgets.size(), 10u);
        gallery::expectApart(widgets, {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
                             device);
        const engine::Rect bar = widgets[3].rect, label = widgets[4].rect;
        EXPECT_LT(label.xMax(), bar.xMin()) << "the label stands left of its bar";
        EXPECT_NEAR(label.center().y, bar.center().y, 1.f) << "on the bar's row";
        const auto* text = hud->transform()->find("TextTimeBar")->gameObject()->getComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Time to win");
    }
    // The simulated device is global to the screen and would otherwise stay on for the tests that
    // follow.
    engine::Screen::clearSimulatedDevice();
}

TEST_F(SurvivorRunTest, AnEquallyWaveRingsTheHeroAndAGroupedWaveSendsFormationsOnTime) {
    // The third wave, due at 1000 s, never comes in this test. It keeps the list from running out;
    // otherwise the grouped wave would be the last one and start again at every check.
    SurvivorController* c = run({wave(false, SpawnShape::Equally, 8, 0, 0), wave(true, SpawnShape::Random, 4, 20, 1, "Survivor/Monster/Slime"),
                                 wave(false, SpawnShape::Random, 1, 0, 1000)});
    BrakkanHero::instance()->upgradeSkill({T::ImmortalShield, 1000, {}});  // the run must go on
    // Each monster as it appears: its distance and angle from the hero, and the run time.
    std::set<uint64_t> seen;
    std::vector<float> distances, angles;
    std::vector<std::pair<float, uint64_t>> appeared;  // (time, id) of the formation walkers
    // 24 seconds of frames reach past the last formation, due 15 s after the grouped wave begins
    // at 1 s.
    for (int i = 0; i < 60 * 24; ++i) {
        frames(1);
        const engine::Vector3 h = BrakkanHero::instance()->transform()->position();
        for (Monster* m : monsters()) {
            // Each monster is measured only in the first frame it is seen, while it still stands
            // about where it spawned; later it has walked toward the hero.
            if (!seen.insert(m->instanceId()).second) continue;
            const engine::Vector3 p = m->transform()->position();
            if (m->isMovingByPair()) {
                appeared.emplace_back(c->elapsedTime(), m->instanceId());
                continue;
            }
            distances.push_back(std::hypot(p.x - h.x, p.y - h.y));
            angles.push_back(float(std::atan2(p.y - h.y, p.x - h.x) * 180.0 / 3.14159265));
        }
    }
    ASSERT_EQ(distances.size(), 8u);
    // The ring has a radius of 6 around the hero.
    for (float d : distances) EXPECT_NEAR(d, 6.f, 0.05f);
    std::vector<float> sorted = angles;
    // atan2 gives angles from -180 to 180; this moves them to 0 up to 360, -90 becoming 270, so
    // that sorting puts neighbours on the ring side by side. Eight monsters then stand 360 / 8 =
    // 45 degrees apart.
    for (float& a : sorted) a = std::fmod(a + 360.f, 360.f);
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_NEAR(sorted[i] - sorted[i - 1], 45.f, 1.f);

    // The grouped wave: one formation of six walkers at 0, 5, 10 and 15 s after its start.
    ASSERT_EQ(appeared.size(), 4u * 6u);
    const float start = appeared[0].first;
    // Entry f * 6 is the first walker of formation f, as six are added at a time. Four formations
    // over 20 s start 5 s apart, and the tolerance of 0.6 is a little more than the half second
    // between wave checks.
    for (size_t f = 0; f < 4; ++f) EXPECT_NEAR(appeared[f * 6].first - start, 5.f * float(f), 0.6f) << f;
    EXPECT_LE(c->monsterCount(), 8) << "formation walkers are not counted";
}

// Once the list is exhausted the last wave starts again at every 0.5 s check, until the run ends;
// the earlier waves come once each.
TEST_F(SurvivorRunTest, TheLastWaveStartsAgainAtEveryCheckOnceTheListIsExhausted) {
    SurvivorController* c = run({wave(false, SpawnShape::Equally, 1, 0, 0), wave(false, SpawnShape::Equally, 1, 0, 1),
                                 wave(false, SpawnShape::Equally, 1, 0, 2, "Survivor/Monster/Slime")});
    BrakkanHero::instance()->upgradeSkill({T::ImmortalShield, 1000, {}});  // the run must go on
    std::set<uint64_t> seen;
    std::vector<float> lastWaveAt;
    int32_t earlier = 0;
    ASSERT_TRUE(runUntil([&] {
        for (Monster* m : monsters()) {
            if (!seen.insert(m->instanceId()).second) continue;
            // Only the last wave uses the Slime, so the name tells its copies from the two earlier
            // waves.
            if (m->gameObject()->name() == "Slime") lastWaveAt.push_back(c->elapsedTime());
            else ++earlier;
        }
        return c->elapsedTime() >= 5.f;
    }, 60 * 8));
    EXPECT_EQ(earlier, 2);
    // The index stays on the last wave while it repeats and does not run past the end of the list.
    EXPECT_EQ(c->currentWaveIndex(), 2);
    // Checks at 2, 2.5, 3 and so on up to 5 s make seven; six are asked for, so the one at the
    // very end may fall just outside.
    ASSERT_GE(lastWaveAt.size(), 6u) << "a copy at each check from 2 s to 5 s";
    EXPECT_GE(lastWaveAt[0], 2.f);
    for (size_t i = 1; i < lastWaveAt.size(); ++i) EXPECT_NEAR(lastWaveAt[i] - lastWaveAt[i - 1], 0.5f, 0.05f) << i;
}

// A pulled monster keeps drifting toward the pull point while the run is paused, at a unit a
// second; only its pull time waits for the resume. A monster that is not pulled stands.
TEST_F(SurvivorRunTest, APulledMonsterDriftsWhilePausedAndItsPullTimeWaits) {
    // An empty wave list leaves the two monsters placed by hand as the only ones.
    SurvivorController* c = run();
    const auto place = [&](float x, float y) {
        engine::GameObject* go = engine::Resources::instantiate("Survivor/Monster/Bat", c->monsterContainer.get()->gameObject());
        Monster* m = go->getComponent<Monster>();
        m->placeAt({x, y, 0});
        return m;
    };
    Monster* pulled = place(4, 0);
    Monster* standing = place(-4, 0);
    frames(1);
    // Three units above the pulled monster, far enough that a drift of one unit does not reach the
    // point.
    const engine::Vector2 point{4.f, 3.f};
    const auto toPoint = [&] {
        const engine::Vector3 p = pulled->transform()->position();
        return std::hypot(point.x - p.x, point.y - p.y);
    };
    // The pull begins before the pause, so the second that follows shows what the pause holds back
    // and what it does not.
    pulled->setPull(2.f, point);
    c->pauseGame();
    const float d0 = toPoint();
    const engine::Vector3 s0 = standing->transform()->position();
    seconds(1.f);
    const engine::Vector3 s1 = standing->transform()->position();
    EXPECT_NEAR(d0 - toPoint(), 1.f, 0.05f) << "drifted toward the point";
    // The position has changed but the 2 s of pull are untouched; they begin to run down only
    // after resumeGame, to about 1 s after one second.
    EXPECT_FLOAT_EQ(pulled->pullTimeLeft(), 2.f);
    EXPECT_NEAR(s1.x, s0.x, 1e-4f);
    EXPECT_NEAR(s1.y, s0.y, 1e-4f);
    c->resumeGame();
    seconds(1.f);
    EXPECT_NEAR(pulled->pullTimeLeft(), 1.f, 0.05f);
}

TEST_F(SurvivorRunTest, TheClosestMonsterIsFoundAmongFormationWalkers) {
    SurvivorController* c = run({wave(true, SpawnShape::Random, 1, 0, 0)});
    ASSERT_TRUE(runUntil([&] { return !monsters().empty(); }, 120));
    // The counter is 0 although monsters are on the field, so a search that gave up on an empty
    // count would find nobody here.
    EXPECT_EQ(c->monsterCount(), 0);
    Monster* closest = c->findClosestMonster();
    ASSERT_NE(closest, nullptr) << "formation monsters are live monsters";
    const engine::Vector3 h = BrakkanHero::instance()->transform()->position();
    float best = 1e9f;
    for (Monster* m : monsters()) {
        const engine::Vector3 p = m->transform()->position();
        best = std::min(best, (p.x - h.x) * (p.x - h.x) + (p.y - h.y) * (p.y - h.y));
    }
    const engine::Vector3 p = closest->transform()->position();
    // Compares squared distances and not pointers, since two walkers at the same distance would
    // both be right answers.
    EXPECT_FLOAT_EQ((p.x - h.x) * (p.x - h.x) + (p.y - h.y) * (p.y - h.y), best);
}

TEST_F(SurvivorRunTest, ContactHurtsKillsDropFoodAndFoodGivesExperience) {
    CharacterHelperSvv::setCurrentPlayerId(2);  // no experience buff: a food of 10 gives 10
    // The wave at 1000 s keeps the first one from being the last in the list and repeating, so a
    // single monster is on the field.
    SurvivorController* c = run({wave(false, SpawnShape::Equally, 1, 0, 0), wave(false, SpawnShape::Random, 1, 0, 1000)});
    ASSERT_TRUE(runUntil([&] { return !monsters().empty(); }, 120));
    BrakkanHero* hero = BrakkanHero::instance();
    const float full = hero->hp();
    ASSERT_TRUE(runUntil([&] { return hero->hp() < full; }, 60 * 8)) << "the monster walks in and hurts";
    // The first contact takes at most 10 HP; the loop above stops on the frame in which the HP
    // first falls.
    EXPECT_LE(full - hero->hp(), 10.f);

    Monster* m = monsters().front();
    // The first hit kills. The second hit and the die call reach a monster that is already dying
    // and must change nothing. No frame passes between them, so the pointer is still valid.
    m->takeHit(1000);
    m->takeHit(1000);
    m->die(0.1f);
    EXPECT_EQ(c->killedCount(), 1) << "a dead monster dies once";
    // 20 frames are about a third of a second, longer than the death takes, and the object has
    // left the field by then.
    frames(20);
    EXPECT_TRUE(monsters().empty());
    // Its food lies at its place; walking the hero onto it gives its experience.
    ASSERT_NE(FoodPooler::instance(), nullptr);
    EXPECT_TRUE(runUntil([&] { return hero->xp() == 10; }, 120)) << "the food within the pickup radius is taken";
}

// A death shows its effect at the monster's place for a moment; the effect then goes back to its
// pool, so a run of many deaths reuses the same few and the field does not fill up with them.
TEST_F(SurvivorRunTest, ADeathFlashesItsEffectBrieflyAndTheEffectsAreReused) {
    run({wave(false, SpawnShape::Equally, 1, 0, 0), wave(false, SpawnShape::Random, 1, 0, 1000)});
    ASSERT_TRUE(runUntil([&] { return !monsters().empty(); }, 120));
    DieFxPooler* pool = DieFxPooler::instance();
    ASSERT_NE(pool, nullptr);
    // The number of effects before any death; the end of the test compares with it to see that
    // none was added.
    const size_t made = pool->transform()->children().size();
    const auto shown = [pool] {
        int n = 0;
        for (const engine::Transform* fx : pool->transform()->children()) n += fx->gameObject()->activeSelf();
        return n;
    };
    Monster* m = monsters().front();
    const engine::Vector3 at = m->transform()->position();
    m->die(0.1f);
    frames(2);
    ASSERT_EQ(shown(), 1) << "the death shows its effect";
    for (const engine::Transform* fx : pool->transform()->children())
        if (fx->gameObject()->activeSelf()) EXPECT_NEAR(fx->position().x, at.x, 1e-3f);
    seconds(1.f);
    EXPECT_EQ(shown(), 0) << "the effect is gone a moment later";
    for (int i = 0; i < 40; ++i) {
        // Half a second passes between two effects. That is enough for each to return before the
        // next is needed, and the changing x shows that a reused one can be placed anywhere.
        pool->showFxAtPosition({float(i % 5), 0, 0});
        seconds(0.5f);
    }
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(pool->transform()->children().size(), made) << "forty deaths apart used the pool's own effects";
}

TEST_F(SurvivorRunTest, TimeUpKillsEveryMonsterOnceWithoutCountingAKill) {
    SurvivorController* c = run({wave(false, SpawnShape::Random, 5, 0, 0)});
    ASSERT_TRUE(runUntil([&] { return monsters().size() >= 5; }, 120));
    Monster* dying = monsters().front();
    // One monster is already on its way out when time runs up. The list built next leaves it out
    // because monsters() skips the dying.
    dying->die(0.3f);
    // These references read as null once their monster is destroyed, which the last line checks;
    // plain pointers would be left dangling.
    std::vector<engine::Ref<Monster>> all;
    for (Monster* m : monsters()) all.emplace_back(m);
    int32_t foodsBefore = 0;
    for (const auto& pool : FoodPooler::instance()->listPool)
        for (const auto& f : pool.get()->pooled()) foodsBefore += f.get() && f.get()->activeInHierarchy() ? 1 : 0;
    // The event is raised by hand instead of playing the run to its end. The foods are counted
    // again with no frame in between, so the drops have to happen while the event is handled.
    EventManager::TriggerEvent<int>(SurvivorController::EVENT_TIME_UP);
    int32_t foodsAfter = 0;
    for (const auto& pool : FoodPooler::instance()->listPool)
        for (const auto& f : pool.get()->pooled()) foodsAfter += f.get() && f.get()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(foodsAfter - foodsBefore, int32_t(all.size())) << "the already-dying monster drops no second food";
    // Neither the death started by hand nor those at time up raise the counter; in the contact
    // test it is the lethal hit that does.
    EXPECT_EQ(c->killedCount(), 0);
    frames(int(2.6f * 60));
    for (const auto& m : all) EXPECT_EQ(m.get(), nullptr);
}

TEST_F(SurvivorRunTest, LevelUpsJoinOneQueueAndAreOfferedInTurn) {
    CharacterHelperSvv::setCurrentPlayerId(2);  // no experience buff
    SurvivorController* c = run();
    BrakkanHero* hero = BrakkanHero::instance();
    // 90 experience stays below the 100 needed for level 2, so nothing is queued yet.
    hero->gainXp(90);
    EXPECT_NEAR(hero->level(), 1.9f, 1e-4f);
    // The sum of 500 is exactly the threshold of level 4. Levels 2, 3 and 4 are gained in one
    // step, and each has to be offered.
    hero->gainXp(410);
    EXPECT_EQ(c->pendingLevelUps(), 3) << "90 -> 500 gains three levels, one window each";
    frames(10);
    ASSERT_NE(PopupUpgradeSkill::instance(), nullptr);
    EXPECT_TRUE(c->isPausing()) << "the run waits for the pick";
    hero->gainXp(1000);
    // Experience given during the pause is dropped, not kept for later: the total stays 500
    // instead of 1500.
    EXPECT_EQ(hero->xp(), 500) << "no experience arrives while the run stands still";
    EXPECT_EQ(pickAll(), 3) << "no level-up is lost";
    EXPECT_EQ(c->pendingLevelUps(), 0);
    // The run resumes only some time after the last pick, once its window has had time to close.
    frames(90);
    EXPECT_FALSE(c->isPausing());
}

TEST_F(SurvivorRunTest, StatLayersBuffsAndPickupsFollowTheirFormulas) {
    run();
    BrakkanHero* hero = BrakkanHero::instance();
    // Hero 1: expGain 0.2, no hp buff; the base hp is the battle asset's.
    const float base = hero->battleStats().hp;
    // The hero has to survive the 30 damage below for the HP checks to mean anything.
    ASSERT_GT(base, 30.f);
    EXPECT_FLOAT_EQ(hero->maxHp(), base);
    hero->takeDamageFromMonster(30);
    hero->upgradeSkill({T::HpLimit, 10, {}});
    // The step of 10 is a percentage of the base HP. Only the maximum grows; the 30 points lost
    // stay lost.
    EXPECT_FLOAT_EQ(hero->maxHp(), base * 1.1f);
    EXPECT_FLOAT_EQ(hero->hp(), base - 30) << "a new maximum leaves the HP alone";
    hero->gainXp(10);
    EXPECT_EQ(hero->xp(), 12) << "expGain 0.2 makes 10 worth 12";

    hero->upgradeSkill({T::ImmortalShield, 2, {}});
    frames(2);
    hero->takeDamageFromMonster(50);
    EXPECT_FLOAT_EQ(hero->hp(), base - 30) << "immortal";
    // Steps past the shield's 2 seconds with a little to spare.
    seconds(2.2f);
    EXPECT_FALSE(hero->isImmortal());

    // A halfway push moves at full speed.
    stick->setDirection({0.5f, 0});
    const float x0 = hero->transform()->position().x;
    seconds(1.f);
    EXPECT_NEAR(hero->transform()->position().x - x0, hero->moveSpeed(), hero->moveSpeed() * 0.1f);
}

TEST_F(SurvivorRunTest, TheTalentStepsBoughtBeforeARestartReachTheNextRun) {
    TalentHelperSvv::increaseTalentLevel(T::Speed);
    TalentHelperSvv::increaseTalentLevel(T::Speed);
    h.restart();
    // Start-up runs again on the saved data alone, so the talents in the next run can only come
    // from storage.
    boot();
    run();
    BrakkanHero* hero = BrakkanHero::instance();
    const auto* track = TalentHelperSvv::findTrack(T::Speed);
    ASSERT_NE(track, nullptr);
    // Takes both bought steps to have the first one's value, and cuts the fraction off before
    // doubling, because percentages are truncated step by step as they are added.
    EXPECT_EQ(hero->talentUpgrades().speedPercent, 2 * int32_t(track->listStep[0].numberValue));
}

TEST_F(SurvivorRunTest, AnEasyRunIsWonAtTenMinutesAndUnlocksNormal) {
    // Created before the run so that it hears the events from the start, and read only after the
    // win.
    IntEvents events;
    // The monsters arrive from 590 s on, so some are still alive when time runs up at 600 s and
    // their deaths can be checked.
    SurvivorController* c = run({wave(false, SpawnShape::Random, 3, 5, 590)});
    BrakkanHero* hero = BrakkanHero::instance();
    hero->upgradeSkill({T::ImmortalShield, 2000, {}});
    ASSERT_TRUE(runUntil([&] { return c->result() == GameResult::Win; }, 60 * 605));
    EXPECT_GE(c->elapsedTime(), 600.f);
    EXPECT_LT(c->elapsedTime(), 600.1f);
    ASSERT_FALSE(events.heard.empty());
    EXPECT_EQ(events.heard.back().first, SurvivorController::EVENT_TIME_UP);
    // The pause comes first and the time-up event directly after it, as the last event heard.
    EXPECT_EQ(events.heard[events.heard.size() - 2].first, SurvivorController::EVENT_PAUSE);
    // Taken at the moment of the win; the deaths that follow must not change it.
    const int32_t kills = c->killedCount();
    engine::GameObject* window = nullptr;
    // 3.9 s and then 12 more frames put the two looks at 3.9 and 4.1 s after the win, one on each
    // side of the 4 s wait.
    frames(int(3.9f * 60));
    EXPECT_EQ(engine::GameObject::find(PopupResultSurvivor::TYPE_NAME), nullptr) << "the result waits 4 s";
    EXPECT_LT(SvvDifficultyHelper::reached(), 2) << "Normal opens with the result's reward, not before";
    frames(12);
    window = engine::GameObject::find(PopupResultSurvivor::TYPE_NAME);
    ASSERT_NE(window, nullptr);
    EXPECT_GE(SvvDifficultyHelper::reached(), 2);
    EXPECT_EQ(window->getComponent<PopupResultSurvivor>()->gameResult(), GameResult::Win);
    EXPECT_TRUE(monsters().empty()) << "every monster died at time up";
    EXPECT_EQ(c->killedCount(), kills);
    hero->changeHp(-10000);
    EXPECT_EQ(c->result(), GameResult::Win) << "dying after time up loses nothing";
}

// The shipped wave list, shared by the three difficulties (only the run's length differs): each
// ten minutes brings a kind not met before and more hit points in all than the ten before, and the
// last wave, due near the end of Hard's 30 minutes and repeated at every half-second check from
// then on, is a single monster.
TEST_F(SurvivorRunTest, TheShippedWavesRampThroughHardAndEndWithASingleRepeatedMonster) {
    const std::vector<MonsterWave>& waves = AssetHolderSurvivor::shared().listMonsterWaveAsset;
    ASSERT_FALSE(waves.empty());
    constexpr int kThirds = 3;
    double hitPoints[kThirds] = {};
    std::set<std::string> kinds[kThirds];
    for (const MonsterWave& w : waves) {
        SCOPED_TRACE(w.monster + " at " + std::to_string(w.appearingTime));
        engine::GameObject* go = engine::Resources::instantiate(w.monster);
        const Monster* monster = go ? go->getComponent<Monster>() : nullptr;
        ASSERT_NE(monster, nullptr) << "the wave's monster has a template";
        // Maps a time to its ten minutes: 590 / 600 gives 0 and 1250 / 600 gives 2. The min keeps
        // a wave at 1800 s or later in the last group instead of past the array.
        const int third = std::min(kThirds - 1, static_cast<int>(w.appearingTime / 600.f));
        hitPoints[third] += static_cast<double>(w.count) * monster->hp;
        kinds[third].insert(w.monster);
        // Each template is created only to read its hit points and kind, and is removed again so
        // that they do not pile up.
        engine::destroy(go);
    }
    for (int t = 1; t < kThirds; ++t) {
        SCOPED_TRACE("minutes " + std::to_string(t * 10) + " to " + std::to_string(t * 10 + 10));
        // Harder means at least half as many hit points again, not just a few more.
        EXPECT_GT(hitPoints[t], hitPoints[t - 1] * 1.5);
        bool newKind = false;
        // Looks through the sets of the earlier groups only, as kinds + t is the end of the range;
        // one unmet kind is enough.
        for (const std::string& kind : kinds[t])
            newKind |= std::none_of(kinds, kinds + t, [&kind](const std::set<std::string>& before) { return before.count(kind) > 0; });
        EXPECT_TRUE(newKind) << "a kind not met before";
    }
    // Searches by time, so the list need not be sorted for this test.
    const auto last = std::max_element(waves.begin(), waves.end(),
                                       [](const MonsterWave& a, const MonsterWave& b) { return a.appearingTime < b.appearingTime; });
    // 1740 s is minute 29, so the repeating wave fills at most the last minute of Hard.
    EXPECT_GE(last->appearingTime, 1740.f);
    EXPECT_LT(last->appearingTime, 1800.f);
    EXPECT_EQ(last->count, 1) << "it starts again twice a second";
    EXPECT_FALSE(last->isGrouped);
}

// ---- the ground ----

TEST(SurvivorGround, CellsRoundToTheNearestTile) {
    // A tile is 20 units wide and centred on a multiple of 20. 9.9 / 20 rounds to 0 and 10 / 20 to
    // 1; exact halves go away from zero, so -10 gives -1 and 30 gives 2.
    const struct {
        engine::Vector3 p;
        std::pair<int32_t, int32_t> cell;
    } cases[] = {{{9.9f, -10.1f, 0}, {0, -1}}, {{10, 0, 0}, {1, 0}}, {{-10, 0, 0}, {-1, 0}}, {{29.9f, 30, 0}, {1, 2}}, {{0, 0, 0}, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(GroundGenerator::cellOf(c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST_F(SurvivorRunTest, TheGroundKeepsNineTilesAndReusesThem) {
    run();
    auto* ground = engine::GameObject::find("GroundGenerator")->getComponent<GroundGenerator>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->activePlanes().size(), 9u);
    BrakkanHero* hero = BrakkanHero::instance();
    hero->transform()->setPosition({40, 0, 0});
    // Called directly, so the tiles follow the new position without a frame passing.
    ground->trackOnce();
    EXPECT_EQ(ground->heroCell(), (std::pair<int32_t, int32_t>{2, 0}));
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto& p : ground->activePlanes()) cells.insert(p.get()->indexPosition());
    std::set<std::pair<int32_t, int32_t>> expected;
    // The hero at x = 40 is in cell 2, and the nine tiles are that cell and its neighbours:
    // columns 1 to 3, rows -1 to 1.
    for (int i = 1; i <= 3; ++i)
        for (int j = -1; j <= 1; ++j) expected.insert({i, j});
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(ground->tilesMade(), 9) << "the tiles left behind were reused";
    const size_t decorated = ground->decoratedCells().size();
    // Back in cell 1, the tiles cover columns 0 to 2. Columns 0 and 1 were shown around the start
    // and column 2 around x = 40, so no cell here is new.
    hero->transform()->setPosition({20, 0, 0});
    ground->trackOnce();
    EXPECT_EQ(ground->decoratedCells().size(), decorated) << "cells decorated before get nothing new";
    EXPECT_LE(ground->activePlanes().size(), 9u);
}

// ---- the result ----

TEST(SurvivorReward, RewardIsLevelShareKillShareAndGold) {
    // The cases fit a share of 1 plus one per five full levels, one per 500 full kills, and the
    // gold as it is: 1 + 2 + 7 = 10 here, and 2 + 0 + 0 = 2 for level 5 with 499 kills.
    EXPECT_EQ(PopupResultSurvivor::computeReward(4.9f, 1200, 7), 10);
    EXPECT_EQ(PopupResultSurvivor::computeReward(5.0f, 499, 0), 2);
    EXPECT_EQ(PopupResultSurvivor::computeReward(1.f, 0, 0), 1);
    // The level share on top of the largest gold value would overflow an int32, so the sum stops
    // at the maximum.
    EXPECT_EQ(PopupResultSurvivor::computeReward(1.f, 0, INT32_MAX), INT32_MAX) << "held at the limit";
}

// Adds a run that is already lost to the run fixture, so each test starts from an open result
// window with a known reward of 10. lostRun() gives null when the window did not appear, which the
// tests check first.
class SurvivorResultTest : public SurvivorRunTest {
protected:
    // A lost run at level 4.9 with 1200 kills and 7 gold.
    PopupResultSurvivor* lostRun() {
        SurvivorController* c = run();
        BrakkanHero* hero = BrakkanHero::instance();
        // 815 / 1.2 is cut to 679, and the hero's buff brings it back to about 815. The level
        // comes out close to 4.9 but not exactly, hence the tolerance where it is checked.
        hero->gainXp(int32_t(LevelHelperSvvXp(4.9f)));
        // Kills are reported straight to the controller, so no monster has to be spawned for them.
        for (int i = 0; i < 1200; ++i) c->onMonsterDie();
        c->onGoldEarned(7);
        // The experience above queued three level-ups and the run stands still until they are
        // picked; the frames after that let it resume before the hero dies.
        pickAll();
        frames(90);
        hero->changeHp(-100000);
        frames(30);
        engine::GameObject* go = engine::GameObject::find(PopupResultSurvivor::TYPE_NAME);
        return go ? go->getComponent<PopupResultSurvivor>() : nullptr;
    }
    static float LevelHelperSvvXp(float level) {
        // 4.9: 90 % of the way from 500 to 850, before the buff of hero 1 (x 1.2)
        (void)level;
        return 815.f / 1.2f;
    }
};

TEST_F(SurvivorResultTest, ALostRunCreditsItsRewardOnceOrThriceByAd) {
    PopupResultSurvivor* window = lostRun();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameResult(), GameResult::Lose);
    EXPECT_NEAR(BrakkanHero::instance()->level(), 4.9f, 0.01f);
    EXPECT_EQ(window->totalReward(), 10);
    const int32_t before = DiamondHelper::value();
    // Both calls come with no frame between them, so it is the taken state and not the closing
    // window that stops the second grant.
    window->onClickButtonGetReward();
    window->onClickButtonGetReward();
    EXPECT_EQ(DiamondHelper::value(), before + 10) << "tapping twice grants once";
    // The stored amount is cleared together with the credit, which is why the call after the
    // restart below finds nothing to pay.
    EXPECT_EQ(PopupResultSurvivor::pendingReward(), 0);
    h.restart();
    boot();
    PopupResultSurvivor::creditPendingReward();
    EXPECT_EQ(DiamondHelper::value(), before + 10) << "nothing is credited again after a restart";
}

TEST_F(SurvivorResultTest, WithoutAnAdTheAdButtonCreditsNothingAndThePlainRewardStays) {
    PopupResultSurvivor* window = lostRun();
    ASSERT_NE(window, nullptr);
    const int32_t before = DiamondHelper::value();
    window->onClickButtonGetRewardAd();
    frames(120);
    EXPECT_EQ(DiamondHelper::value(), before);
    // An ad that did not play must not use up the reward, or the plain button below could no
    // longer pay its 10.
    EXPECT_FALSE(window->isRewardTaken());
    window->onClickButtonGetReward();
    EXPECT_EQ(DiamondHelper::value(), before + 10);
}

TEST_F(SurvivorResultTest, ACrashWhileTheResultShowsCreditsTheRewardOnceAtTheNextStart) {
    PopupResultSurvivor* window = lostRun();
    ASSERT_NE(window, nullptr);
    // Read while the window is still open: the diamonds are not credited yet, though the amount is
    // already saved as pending.
    const int32_t before = DiamondHelper::value();
    h.restart();  // as a kill -9: nothing unsaved survives
    boot();
    PopupResultSurvivor::creditPendingReward();
    EXPECT_EQ(DiamondHelper::value(), before + 10);
    // A second restart shows that paying the pending reward also cleared it in the saved data and
    // not only in memory.
    h.restart();
    boot();
    PopupResultSurvivor::creditPendingReward();
    EXPECT_EQ(DiamondHelper::value(), before + 10) << "credited once";
}

TEST_F(SurvivorResultTest, PlayingAgainTakesTheRewardFirst) {
    PopupResultSurvivor* window = lostRun();
    ASSERT_NE(window, nullptr);
    const int32_t before = DiamondHelper::value();
    window->onClickButtonPlayAgain();
    // Leaving through this button must not lose the reward; it is credited at the press, before a
    // frame passes.
    EXPECT_EQ(DiamondHelper::value(), before + 10);
    EXPECT_TRUE(window->isRewardTaken());
}

}  // namespace
