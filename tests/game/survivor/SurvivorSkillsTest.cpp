// The hero's skills in the real run scene: each director fires at its interval and hurts the
// monsters it should (placed by the test, standing still), bursts and the pause, and the level-up
// window of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "App/GameContent.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/FoodPooler.h"
#include "Game/Brakkan/ScriptedJoystickSvv.h"
#include "Helper/CharacterHelperSvv.h"
#include "Game/Brakkan/Food.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/Skill/AreaSkills.h"
#include "Game/Brakkan/Skill/LastingSkills.h"
#include "Game/Brakkan/Skill/ProjectileSkills.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Brakkan/TutorialSvvMeta.h"
#include "Helper/DiamondHelper.h"
#include "Helper/SvvDifficultyHelper.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "support/Headless.h"

namespace {

using T = SvvUpgradeType;

// Argument order is count, damage, interval, duration, range, speed, goThrough, and those left out
// are 0. The tests arm a skill with a short interval, then hand over a second record with count 0
// or interval 100, so one firing can be watched alone. Duration and range are usually kept the
// same in that second record.
HeroSkill record(T kind, int32_t count, float damage, float interval, float duration = 0, float range = 0, float speed = 0,
                 int32_t goThrough = 0) {
    HeroSkill s;
    s.kind = kind;
    s.count = count;
    s.damage = damage;
    s.interval = interval;
    s.duration = duration;
    s.range = range;
    s.speed = speed;
    s.goThroughCount = goThrough;
    return s;
}

// Counts the pool's objects that are in use now, not those ever launched. A missing pool counts as
// 0, and an entry whose reference is dead is skipped.
int32_t activeIn(const ObjectPoolerInactive* pool) {
    int32_t n = 0;
    if (pool)
        for (const auto& go : pool->pooled()) n += go.get() && go.get()->activeSelf() ? 1 : 0;
    return n;
}

class SvvSkillsTest : public vessim::test::HeadlessTest {
protected:
    // Loads the real survivor scene and leaves it quiet: no waves, a hero that takes no damage and
    // every skill parked. A test then sees only the monsters it places and the skills it arms.
    void SetUp() override {
        vessim::registerGameContent();
        DiamondHelper::init();
        SvvDifficultyHelper::init();
        CharacterHelperSvv::init();
        TalentHelperSvv::init();
        CharacterHelperSvv::setCurrentPlayerId(2);
        engine::GameObject* global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        engine::dontDestroyOnLoad(global);
        // The manager outlives scene loads, so it is built only when there is none yet; a later
        // test in the same process finds the earlier one.
        if (!SoundManager::instance().get()) engine::dontDestroyOnLoad(SoundManager::build());
        // The wave list is shared by the whole process. It is copied before it is cleared and
        // ahead of the assertion below, so TearDown has the real list to put back even when the
        // scene fails to load.
        savedWaves_ = AssetHolderSurvivor::shared().listMonsterWaveAsset;
        AssetHolderSurvivor::shared().listMonsterWaveAsset.clear();
        SurvivorController::setDifficulty(SvvDifficulty::Easy);
        engine::Prefs::setInt(TutorialSvvMeta::RESOURCE_NAME, 1);  // a returning player: the first run's overlay was seen
        ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_SURVIVOR));
        frames(1);
        // From here the hero takes its direction from the test's stick, which stays at rest until
        // a test moves it.
        IngameUI::instance()->setDirectionSource(stick);
        hero = BrakkanHero::instance();
        // The shield's value is its time in seconds, long enough here to outlast the other tests'
        // fights. The contact-damage test replaces it with 0.01 s.
        hero->upgradeSkill({T::ImmortalShield, 1e6f, {}});
        // Count 0 with interval 100 parks each director. It also keeps unarmed skills from taking
        // numbers out of the random scripts that the tests set up.
        for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) director(skillTypeAt(i))->setData(record(skillTypeAt(i), 0, 0, 100));
        frames(1);
    }
    void TearDown() override { AssetHolderSurvivor::shared().listMonsterWaveAsset = savedWaves_; }

    // Looks up by skillIndexOf, the same index that skillTypeAt walks in the loops, so the type
    // has to be one of the hero's skills.
    HeroSkillDirector* director(T type) { return hero->directors[size_t(skillIndexOf(type))].get(); }
    // The cast is unchecked: D must be the director class that belongs to the type, or the fields
    // read through it are meaningless.
    template <class D>
    D* as(T type) { return static_cast<D*>(director(type)); }

    // A still monster of plenty of HP at a point of the ground.
    Monster* place(float x, float y, float hp = 1000) {
        engine::GameObject* go =
            engine::Resources::instantiate("Survivor/Monster/Bat", SurvivorController::instance()->monsterContainer.get()->gameObject());
        Monster* m = go->getComponent<Monster>();
        // Written over the prefab's own values after it is created. With 1000 HP the small hits of
        // these tests do not kill, so damage taken reads as 1000 - hp; speed 0 keeps the monster
        // on its spot.
        m->hp = hp;
        m->speed = 0;
        m->placeAt({x, y, 0});
        return m;
    }
    // Expected damage goes through the directors' own boost, so the checks do not depend on how
    // large that boost is.
    static float boosted(float d) { return HeroSkillDirector::getBoostedDamage(d); }

    std::shared_ptr<ScriptedJoystickSvv> stick = std::make_shared<ScriptedJoystickSvv>();
    BrakkanHero* hero = nullptr;
    std::vector<MonsterWave> savedWaves_;
};

TEST(SvvSkillMaths, FacingAngleOffsetsAndFlightTimes) {
    struct Facing {
        engine::Vector2 d;
        float degrees;
    };
    // Only the direction matters, not the length: (-2, -2) gives -135. Straight left is +180, and
    // a zero vector falls back to 0 instead of failing.
    for (const Facing& f : {Facing{{1, 0}, 0}, Facing{{0, 1}, 90}, Facing{{-1, 0}, 180}, Facing{{0, -1}, -90},
                            Facing{{1, 1}, 45}, Facing{{-2, -2}, -135}, Facing{{0, 0}, 0}})
        EXPECT_NEAR(HeroSkillDirector::facingAngle(f.d), f.degrees, 1e-3f) << f.d.x << "," << f.d.y;
    struct Offset {
        float draw, offset;
    };
    // A draw closer to 0 than 1.14 is pushed out to 1.14 on its own side, so 0.3 becomes 1.14,
    // while 2 and -3.8 pass unchanged. Exactly 0 goes to the negative side.
    for (const Offset& o : {Offset{-0.5f, -1.14f}, Offset{0.f, -1.14f}, Offset{0.3f, 1.14f}, Offset{2.f, 2.f},
                            Offset{-3.8f, -3.8f}})
        EXPECT_FLOAT_EQ(BlackHoleDirector::offsetOf(o.draw), o.offset) << o.draw;
    // Flight time grows with distance but not in proportion: twice the way takes 0.6 s, not 0.8 s.
    EXPECT_FLOAT_EQ(MagicFireProjectile::flightSeconds({0, 0, 0}, {1, 0, 0}), 0.4f);
    EXPECT_FLOAT_EQ(MagicFireProjectile::flightSeconds({0, 0, 0}, {2, 0, 0}), 0.6f);
}

TEST_F(SvvSkillsTest, SwordWavesFanOutFromTheFacingAndHitOnlyThere) {
    Monster* ahead = place(1.2f, 0);
    Monster* behind = place(-1.2f, 0);
    // An interval of 0.01 s is shorter than a frame of 1/60 s, so the sword fires on the very next
    // frame. The count goes to 0 right after it, which keeps a second wave from doubling the
    // damage.
    director(T::BasicAttack)->setData(record(T::BasicAttack, 1, 7, 0.01f, 0, 1.5f));
    frames(1);
    director(T::BasicAttack)->setData(record(T::BasicAttack, 0, 7, 100, 0, 1.5f));
    seconds(0.8f);  // the wave's area reaches 1.5 in 0.5 s
    EXPECT_FLOAT_EQ(1000 - ahead->hp, boosted(7)) << "one wave along the facing (the hero faces +x)";
    EXPECT_FLOAT_EQ(behind->hp, 1000);

    // Facing up, three waves turn 0, 120 and 240 degrees about z.
    director(T::BasicAttack)->setData(record(T::BasicAttack, 0, 7, 100));
    // One frame of stick is enough to turn the hero up. Letting go stops it from walking on, and
    // the turns checked below rely on the facing outlasting the release.
    stick->setDirection({0, 1});
    frames(1);
    stick->setDirection({0, 0});
    seconds(1.2f);  // the earlier waves are gone
    auto* sword = as<BasicAttackDirector2>(T::BasicAttack);
    sword->setData(record(T::BasicAttack, 3, 7, 0.01f, 0, 1.5f));
    frames(1);
    sword->setData(record(T::BasicAttack, 3, 7, 100, 0, 1.5f));
    // A multiset, so two waves sharing one angle would show up as a duplicate. Rounding to whole
    // degrees absorbs float noise.
    std::multiset<int> turns;
    for (const auto& go : sword->projectilePooler.get()->pooled())
        if (go.get()->activeSelf()) turns.insert(int(std::lround(go.get()->transform()->localRotationZ())));
    EXPECT_EQ(turns, (std::multiset<int>{0, 120, 240}));
}

TEST_F(SvvSkillsTest, AnAxeHurtsGoThroughPlusOneMonstersOfALineAndVanishesOnTheLast) {
    std::vector<Monster*> line;
    for (int i = 1; i <= 5; ++i) line.push_back(place(float(i), 0));
    // While this object lives, random draws are taken from its list in order, so it has to stay in
    // scope until the skill has fired.
    GameRandom::Script script;
    script.floats.assign(40, 0.f);  // every angle drawn is 0: along +x
    // A goThrough of 2 means the axe passes two monsters and ends on the third. At an interval of
    // 0.2 s, the 0.3 s run below holds one firing; the next would be due at 0.4 s.
    director(T::ThrowingAxe)->setData(record(T::ThrowingAxe, 1, 5, 0.2f, 0, 0, 0, 2));
    seconds(0.3f);
    director(T::ThrowingAxe)->setData(record(T::ThrowingAxe, 0, 5, 100, 0, 0, 0, 2));
    seconds(2.2f);
    std::vector<float> lost;
    for (Monster* m : line) lost.push_back(1000 - m->hp);
    const float d = boosted(5);
    // The monsters at 1, 2 and 3 each lose one hit, and those at 4 and 5 lose nothing. The order
    // also shows that the axe met the nearest first.
    EXPECT_EQ(lost, (std::vector<float>{d, d, d, 0, 0}));
    EXPECT_EQ(activeIn(as<ThrowingAxeDirector>(T::ThrowingAxe)->fxProjectilePooler.get()), 0);
}

TEST_F(SvvSkillsTest, AShurikenBurstComesOverPointFourSecondsAndAPauseLosesItsRest) {
    Monster* below = place(0, -2);
    GameRandom::Script script;
    script.floats.assign(200, 0.f);  // straight down
    auto* stars = as<ShurikenDirector>(T::Shuriken);
    stars->setData(record(T::Shuriken, 4, 3, 1.f));
    std::vector<int64_t> madeAt;
    int32_t seen = 0;
    int32_t made = 0;
    // A rise in the number of active stars marks a launch, and its frame is kept. The loop gives
    // up after 3 s, so a burst that does not come fails the assertion below instead of hanging.
    for (int f = 0; f < 60 * 3 && madeAt.size() < 4; ++f) {
        frames(1);
        const int32_t now = activeIn(stars->fxProjectilePooler.get());
        if (now > seen) madeAt.push_back(engine::Time::frameCount());
        made += std::max(0, now - seen);
        seen = now;
    }
    ASSERT_EQ(madeAt.size(), 4u);
    stars->setData(record(T::Shuriken, 4, 3, 100.f));  // no second burst
    // Four stars have three gaps between them, so first to last is 0.3 s; the fourth wait comes
    // after the last star.
    EXPECT_NEAR(float(madeAt[3] - madeAt[0]) / 60.f, 0.3f, 0.02f) << "4 stars 0.1 s apart: the burst takes 0.4 s";
    seconds(2.6f);
    EXPECT_FLOAT_EQ(1000 - below->hp, 4 * boosted(3));

    // A burst of five paused after its second star: the other three never come.
    stars->setData(record(T::Shuriken, 5, 3, 1.f));
    SurvivorController* c = SurvivorController::instance();
    seen = activeIn(stars->fxProjectilePooler.get());
    int32_t burst = 0;
    // Stops on the exact frame of the second star, so that the pause falls inside the burst, with
    // one 0.1 s wait finished and the second just begun.
    for (int f = 0; f < 60 * 3 && burst < 2; ++f) {
        frames(1);
        const int32_t now = activeIn(stars->fxProjectilePooler.get());
        burst += std::max(0, now - seen);
        seen = now;
    }
    ASSERT_EQ(burst, 2);
    c->pauseGame();
    EXPECT_NEAR(stars->attackTimer(), 0.1f, 1e-4f) << "one wait had ended";
    // A second of waiting must not count toward the interval. If the timer ran while paused, the
    // next star would come right after the resume.
    seconds(1.f);
    c->resumeGame();
    const int64_t resumedAt = engine::Time::frameCount();
    int64_t nextAt = 0;
    for (int f = 0; f < 60 * 2 && !nextAt; ++f) {
        frames(1);
        const int32_t now = activeIn(stars->fxProjectilePooler.get());
        if (now > seen) nextAt = engine::Time::frameCount();
        else burst += 0;
        seen = now;
    }
    ASSERT_GT(nextAt, 0);
    // This also proves that the rest of the burst was dropped: a burst that carried on would show
    // its third star about 0.1 s after the resume, not 0.9 s.
    EXPECT_NEAR(float(nextAt - resumedAt) / 60.f, 0.9f, 0.05f) << "the next burst comes when the kept 0.1 s reaches 1 s";
}

TEST_F(SvvSkillsTest, ThunderBombsFlyApartAndBlowUpOnTheirMonstersWithOneSoundAFrame) {
    auto* recorder = engine::Audio::recorder();
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(SoundManager::instance().get(), nullptr);
    std::vector<Monster*> ring;
    for (int i = 0; i < 3; ++i) {
        // Puts the targets at 0, 120 and 240 degrees, 2 units out, matching three bombs spread
        // evenly from a start angle of 0.
        const float a = float(i) * 120.f * 3.14159265f / 180.f;
        ring.push_back(place(2 * std::cos(a), 2 * std::sin(a)));
    }
    Monster* aside = place(0, -3.f);  // between two throws: no bomb goes there
    GameRandom::Script script;
    script.floats = {0.f, 1.f, 1.f, 1.f};  // the start angle, then each bomb's length factor
    // Cleared before the skill is armed, so the count below holds the sounds of this burst and
    // nothing from the scene's start.
    recorder->clear();
    auto* bombs = as<ThunderBombDirector>(T::ThunderBomb);
    // The 0.25 s run covers one firing at 0.2 s and stops before a second at 0.4 s. The further
    // 1.2 s lets the bombs with their 1 s duration finish.
    bombs->setData(record(T::ThunderBomb, 3, 9, 0.2f, 1.f));
    seconds(0.25f);
    bombs->setData(record(T::ThunderBomb, 0, 9, 100, 1.f));
    seconds(1.2f);
    for (Monster* m : ring) EXPECT_FLOAT_EQ(1000 - m->hp, boosted(9));
    EXPECT_FLOAT_EQ(aside->hp, 1000);
    EXPECT_EQ(recorder->plays("lightningStrike").size(), 1u) << "three blasts in one frame sound once";
    EXPECT_EQ(activeIn(bombs->fxProjectilePooler.get()), 0);
}

TEST_F(SvvSkillsTest, ABeamBurnsDamageTimesDurationAndStaysWhereItWasLaid) {
    Monster* inBeam = place(3, 0);
    Monster* aside = place(3, 2);
    // Undoes the boost in advance, so that the beam burns 10 a second whatever the boost factor
    // is. Over its 2 s that makes the 20 damage expected below.
    const float damage = 10 / boosted(1);  // 10 a second after the boost
    auto* beam = as<LightningBeamDirector>(T::LightningBeam);
    // Three frames make up the 0.05 s interval, so the four frames below lay one beam. It lies
    // along the hero's facing, +x, so a monster at (3, 0) is within its 6 units and one at (3, 2)
    // is beside it.
    beam->setData(record(T::LightningBeam, 1, damage, 0.05f, 2.f, 6.f));
    frames(4);
    beam->setData(record(T::LightningBeam, 0, damage, 100, 2.f, 6.f));
    ASSERT_EQ(activeIn(beam->beamPooler.get()), 1);
    EXPECT_NEAR(LightningBeam::sharedMaterial().textureScale.x, 3.6f, 1e-4f) << "6 units, 0.6 repeats a unit";
    seconds(2.5f);
    // The burn adds up over many frames, so the total may miss 20 by a little at the start and end
    // of the beam; hence the tolerance.
    EXPECT_NEAR(1000 - inBeam->hp, 20.f, 1.f);
    EXPECT_FLOAT_EQ(aside->hp, 1000);
    EXPECT_EQ(activeIn(beam->beamPooler.get()), 0);
}

TEST_F(SvvSkillsTest, TheOrbRingIsRebuiltOnACountOrRangeChangeOnly) {
    auto* orbs = as<SpinningOrbDirector>(T::SpinningOrb);
    auto* recorder = engine::Audio::recorder();
    ASSERT_NE(recorder, nullptr);
    orbs->setData(record(T::SpinningOrb, 2, 4, 0, 0, 1.5f, 100));
    // Going from two orbs to three must give a ring of three, evenly spaced again, not three added
    // to the old two.
    orbs->setData(record(T::SpinningOrb, 3, 4, 0, 0, 1.5f, 100));
    ASSERT_EQ(orbs->listOrb.size(), 3u);
    std::vector<int> angles;
    for (const auto& o : orbs->listOrb) {
        const engine::Vector3 p = o.get()->transform()->localPosition();
        // atan2 returns -180 to 180, so adding 360 and taking the remainder brings it into 0 to
        // 359: the third orb's -120 becomes 240.
        angles.push_back(int(std::lround(std::atan2(p.y, p.x) * 180 / 3.14159265f + 360)) % 360);
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.5f, 1e-4f);
    }
    EXPECT_EQ(angles, (std::vector<int>{0, 120, 240}));
    // Keeps the old references to compare identity. Checking the size alone would not reveal a
    // ring torn down and built again with the same count.
    const std::vector<engine::Ref<SpinningOrbProjectile>> before = orbs->listOrb;
    const float turnBefore = orbs->transform()->localRotationZ();
    orbs->setData(record(T::SpinningOrb, 3, 6, 0, 0, 1.5f, 120));
    EXPECT_EQ(orbs->listOrb.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(orbs->listOrb[i].get(), before[i].get()) << "a speed or damage change keeps the ring";
        EXPECT_FLOAT_EQ(orbs->listOrb[i].get()->damageTrigger.get()->damage(), boosted(6));
    }
    frames(60);
    // At 120 degrees a second, 60 frames turn the ring by 120, negative for clockwise. The 3
    // degrees of slack are one and a half frames of turning.
    EXPECT_NEAR(orbs->transform()->localRotationZ() - turnBefore, -120.f, 3.f) << "clockwise at the new speed";

    Monster* onRing = place(0, -1.5f);
    // Three seconds at this speed are one full turn, so each of the three orbs sweeps past the
    // monster. It may be hit several times, so only a minimum is checked.
    seconds(3.f);
    EXPECT_GE(1000 - onRing->hp, boosted(6));

    recorder->clear();
    orbs->setData(record(T::SpinningOrb, 0, 6, 0, 0, 1.5f, 120));
    EXPECT_TRUE(orbs->listOrb.empty());
    EXPECT_TRUE(recorder->plays("spellUpgrade").empty()) << "an empty ring plays no sound";
}

TEST_F(SvvSkillsTest, AreaSkillsFreezeBlastAndPullAroundTheHero) {
    Monster* near = place(1.2f, 0);
    auto* freeze = as<FreezeDirector>(T::Freeze);
    freeze->setData(record(T::Freeze, 1, 0, 0.2f, 2.f, 2.f));
    seconds(0.4f);
    freeze->setData(record(T::Freeze, 0, 0, 100, 2.f, 2.f));
    // Of the 2 s freeze that starts at about 0.2 s, some 1.8 s should be left now, so 1.5 leaves
    // room for frame timing.
    EXPECT_GT(near->freezeTimeLeft(), 1.5f);

    auto* wave = as<ElectricWaveDirector>(T::ElectricWave);
    wave->setData(record(T::ElectricWave, 1, 8, 100, 0, 2.f));
    EXPECT_FLOAT_EQ(wave->damageTrigger.get()->damage(), boosted(8)) << "the record reaches the wave before it fires";
    // The earlier record with interval 100 was there only to read the damage without a firing.
    // This one fires once within 0.3 s, so the monster loses a single hit.
    wave->setData(record(T::ElectricWave, 1, 8, 0.2f, 0, 2.f));
    seconds(0.3f);
    wave->setData(record(T::ElectricWave, 0, 8, 100, 0, 2.f));
    EXPECT_FLOAT_EQ(1000 - near->hp, boosted(8));

    Monster* landing = place(2.f, 2.f);
    Monster* beside = place(2.6f, 2.f);
    GameRandom::Script script;
    // Both draws are beyond the 1.14 minimum, so offsetOf leaves them alone and the hole lands at
    // (2, 2) from the hero. One monster stands right there, and the other 0.6 away, inside the
    // hole's range of 1.
    script.floats = {2.f, 2.f};  // the landing point's offsets
    auto* hole = as<BlackHoleDirector>(T::BlackHole);
    hole->setData(record(T::BlackHole, 1, 6, 0.05f, 3.f, 1.f));
    frames(5);
    hole->setData(record(T::BlackHole, 0, 6, 100, 3.f, 1.f));
    seconds(0.9f);
    EXPECT_FLOAT_EQ(1000 - landing->hp, boosted(6));
    EXPECT_GT(beside->pullTimeLeft(), 2.5f) << "pulled for the record's duration";
}

// Every skill owned at once: each director fires at its interval (bursts included; the orb ring
// only turns), and a ring of monsters close around the hero is reached.
TEST_F(SvvSkillsTest, WithEverySkillOwnedEachDirectorFiresAtItsInterval) {
    std::vector<Monster*> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 45.f * 3.14159265f / 180.f;
        ring.push_back(place(1.3f * std::cos(a), 1.3f * std::sin(a)));
    }
    struct Arm {
        T type;
        int32_t count;
        float duration, range, speed;
        int32_t goThrough;
    };
    // Ranges are picked to reach the monsters at 1.3 units; the orb ring has exactly that radius,
    // so its orbs run through them.
    const Arm arms[] = {
        {T::BasicAttack, 2, 0, 1.5f, 0, 0},  {T::MagicMissile, 1, 0, 0, 0, 0},  {T::ThrowingAxe, 2, 0, 0, 0, 1},
        {T::SpinningOrb, 3, 0, 1.3f, 90, 0}, {T::ElectricWave, 1, 0, 2.f, 0, 0}, {T::Freeze, 1, 0.5f, 2.f, 0, 0},
        {T::BlackHole, 2, 1, 1.f, 0, 0},     {T::Shuriken, 3, 0, 0, 0, 0},      {T::ThunderBomb, 3, 1, 0, 0, 0},
        {T::LightningBeam, 1, 0.5f, 3, 0, 0}, {T::Whirlwind, 2, 0, 2.f, 0, 0}};
    for (const Arm& a : arms)
        director(a.type)->setData(record(a.type, a.count, 2, 1.f, a.duration, a.range, a.speed, a.goThrough));
    std::array<int, SVV_SKILL_COUNT> firings{};
    std::array<float, SVV_SKILL_COUNT> last{};
    // Starting values are read after arming instead of assumed to be 0, because a timer may
    // already have moved: the sword's runs even while it is unowned.
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) last[size_t(i)] = director(skillTypeAt(i))->attackTimer();
    for (int f = 0; f < 192; ++f) {  // 3.2 s: firings at about 1, 2 and 3 s
        frames(1);
        for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
            const float t = director(skillTypeAt(i))->attackTimer();
            // Timers only climb between firings, so a drop means the director fired. The small
            // margin ignores float noise.
            if (t < last[size_t(i)] - 1e-4f) ++firings[size_t(i)];
            last[size_t(i)] = t;
        }
    }
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
        const T type = skillTypeAt(i);
        EXPECT_EQ(firings[size_t(i)], type == T::SpinningOrb ? 0 : 3) << enumName(type);
    }
    EXPECT_EQ(as<SpinningOrbDirector>(T::SpinningOrb)->listOrb.size(), 3u);
    for (Monster* m : ring) EXPECT_LT(m->hp, 1000.f) << "every monster of the ring is reached";
}

TEST_F(SvvSkillsTest, AnOwnedSkillFirstFiresOneIntervalLaterTheSwordAtOnceAndANoIntervalOneEveryFrame) {
    auto* wave = as<ElectricWaveDirector>(T::ElectricWave);
    auto* sword = as<BasicAttackDirector2>(T::BasicAttack);
    wave->setData(record(T::ElectricWave, 0, 1, 1.f, 0, 2.f));
    sword->setData(record(T::BasicAttack, 0, 1, 1.f, 0, 1.5f));
    seconds(2.f);
    EXPECT_FLOAT_EQ(wave->attackTimer(), 0.f) << "an unowned skill's timer stands still";
    EXPECT_GT(sword->attackTimer(), 1.f) << "the sword's runs on";
    wave->setData(record(T::ElectricWave, 1, 1, 1.f, 0, 2.f));
    sword->setData(record(T::BasicAttack, 1, 1, 1.f, 0, 1.5f));
    // -1 stands for not fired yet; frames are counted from 1, so a sword firing on the first frame
    // is recorded as 1.
    int waveAt = -1, swordAt = -1;
    float lastWave = wave->attackTimer(), lastSword = sword->attackTimer();
    for (int f = 1; f <= 90 && waveAt < 0; ++f) {
        frames(1);
        if (swordAt < 0 && sword->attackTimer() < lastSword) swordAt = f;
        if (waveAt < 0 && wave->attackTimer() < lastWave) waveAt = f;
        lastWave = wave->attackTimer();
        lastSword = sword->attackTimer();
    }
    EXPECT_EQ(swordAt, 1) << "owned late, the sword swings on its first frame";
    EXPECT_NEAR(float(waveAt) / 60.f, 1.f, 0.04f) << "the wave waits one full interval";

    // An interval brought to 0 or below fires on every frame: one wave a frame, each living 1.1 s.
    sword->setData(record(T::BasicAttack, 1, 1, -0.5f, 0, 1.5f));
    // Longer than one wave's life, so the number of waves has levelled off by the time it is
    // counted: 1.1 s at 60 frames a second gives about 66 alive.
    seconds(1.2f);
    const int32_t before = activeIn(sword->projectilePooler.get());
    frames(10);
    const int32_t after = activeIn(sword->projectilePooler.get());
    sword->setData(record(T::BasicAttack, 0, 1, 100, 0, 1.5f));
    EXPECT_NEAR(before, 66, 2);
    EXPECT_NEAR(after, before, 1) << "as many new waves as old ones ended";
}

TEST_F(SvvSkillsTest, TheMagicMissileLobsOneBallAtTheClosestMonsterOrSpendsItsTurn) {
    auto* missile = as<MagicMissileDirector>(T::MagicMissile);
    missile->setData(record(T::MagicMissile, 3, 5, 0.5f));
    // The firing at 0.5 s finds no target, yet the timer starts over and stands near 0.1 s now. A
    // missile that saved its shot would still be at 0.5 s or more.
    seconds(0.6f);
    EXPECT_EQ(activeIn(missile->fxProjectilePooler.get()), 0) << "no monster: the firing is spent";
    EXPECT_LT(missile->attackTimer(), 0.15f);
    Monster* close = place(1, 0);
    Monster* far = place(-3, 0);
    int launchedAt = -1, hitAt = -1, most = 0;
    // The loop ends at the first hit. A flight of 0.4 s is shorter than the 0.5 s interval, so
    // balls of two firings cannot overlap and spoil the count of one.
    for (int f = 1; f <= 90 && hitAt < 0; ++f) {
        frames(1);
        const int32_t balls = activeIn(missile->fxProjectilePooler.get());
        most = std::max(most, balls);
        if (launchedAt < 0 && balls > 0) launchedAt = f;
        if (hitAt < 0 && close->hp < 1000) hitAt = f;
    }
    missile->setData(record(T::MagicMissile, 0, 5, 100));
    ASSERT_GT(launchedAt, 0);
    ASSERT_GT(hitAt, 0);
    EXPECT_EQ(most, 1) << "one ball a firing whatever the count";
    EXPECT_NEAR(float(hitAt - launchedAt) / 60.f, 0.4f, 0.05f) << "a target 1 unit away is reached in 0.4 s";
    EXPECT_FLOAT_EQ(1000 - close->hp, boosted(5));
    EXPECT_FLOAT_EQ(far->hp, 1000);
}

TEST_F(SvvSkillsTest, AWhirlwindFliesItsRangeAtOnePointFourUnitsASecond) {
    GameRandom::Script script;
    script.floats = {0.f, 0.2f, 1.f, 1.f, 0.1f};  // along +x; the first sway toward, its size, time and delay
    auto* winds = as<WhirlwindDirector>(T::Whirlwind);
    winds->setData(record(T::Whirlwind, 1, 4, 0.05f, 0, 7.f));
    frames(4);
    winds->setData(record(T::Whirlwind, 0, 4, 100, 0, 7.f));
    engine::GameObject* wind = nullptr;
    for (const auto& go : winds->fxProjectilePooler.get()->pooled())
        if (go.get()->activeSelf()) wind = go.get();
    ASSERT_NE(wind, nullptr);
    // Measured from the wind's position after the launch frames, so those first frames do not
    // count toward the distance.
    const float x0 = wind->transform()->position().x;
    seconds(2.5f);
    EXPECT_NEAR(wind->transform()->position().x - x0, 3.5f, 0.15f);
    EXPECT_TRUE(wind->activeSelf());
    // Together 5.2 s have passed, just over the 7 / 1.4 = 5 s of flight; at 2.5 s it was halfway
    // and still active.
    seconds(2.7f);
    EXPECT_FALSE(wind->activeSelf()) << "7 units take 5 s";
}

// The skill areas under the hero share its body; only the hero's own collider takes contact hurt.
TEST_F(SvvSkillsTest, TheHeroIsHurtThroughItsOwnBodyOnlyNotThroughItsSkillAreas) {
    // Replaces the long shield from SetUp. Three frames are 0.05 s, enough for 0.01 s to run out,
    // and the assertion below makes sure that unhurt later really means no contact.
    hero->upgradeSkill({T::ImmortalShield, 0.01f, {}});
    frames(3);
    ASSERT_FALSE(hero->isImmortal());
    const float full = hero->hp();
    // At 2 units the monster is inside the wave's 2.5 but clear of the hero's body. If the wave's
    // area counted as the hero's own, this monster would hurt it.
    Monster* inWave = place(2.f, 0);
    auto* wave = as<ElectricWaveDirector>(T::ElectricWave);
    wave->setData(record(T::ElectricWave, 1, 3, 0.2f, 0, 2.5f));
    seconds(0.3f);
    wave->setData(record(T::ElectricWave, 0, 3, 100, 0, 2.5f));
    seconds(0.3f);
    EXPECT_FLOAT_EQ(1000 - inWave->hp, boosted(3));
    EXPECT_FLOAT_EQ(hero->hp(), full) << "a monster in the wave, away from the hero, does not hurt it";
    Monster* touching = place(0.4f, 0);
    seconds(0.2f);
    // At least one contact hit must have landed. More are allowed, and the small addition only
    // forgives float rounding when it was exactly one.
    EXPECT_LT(hero->hp(), full - touching->damageTrigger + 1e-3f) << "a monster on the hero's body does";
}

// Food already flying to the hero when the level-up pick holds the run lands after it: its
// experience is not lost.
TEST_F(SvvSkillsTest, FoodInFlightWhenTheRunIsHeldKeepsItsExperience) {
    SurvivorController* c = SurvivorController::instance();
    Food* food = FoodPooler::instance()->getFoodFromPool("Survivor/Food/Small");
    ASSERT_NE(food, nullptr);
    food->setXp(7);
    food->transform()->setPosition({0.6f, 0, 0});
    food->gameObject()->setActive(true);
    const int32_t xp = hero->xp();
    // Three frames are about 0.05 s, so the food has been picked up but is still well short of
    // landing when the pause comes.
    frames(3);  // taken: it flies for 0.3 s
    c->pauseGame();
    // Far longer than the 0.3 s flight, so food that kept moving during the pause would have
    // landed and changed the experience.
    seconds(1.f);
    EXPECT_EQ(hero->xp(), xp) << "nothing lands while the run is held";
    EXPECT_TRUE(food->gameObject()->activeSelf());
    c->resumeGame();
    seconds(0.5f);
    EXPECT_GE(hero->xp(), xp + 7);
    EXPECT_FALSE(food->gameObject()->activeSelf());
}

// ---- the level-up window of the run ----

TEST_F(SvvSkillsTest, TheLevelUpWindowOffersOnlyRealNextStepsAndHoldsTheRunWhileOpen) {
    SurvivorController* c = SurvivorController::instance();
    // A reference to the asset shared by the whole process, so the indexes set here reach the
    // running game, and the last line of the test resets them for the tests that follow.
    auto& tracks = AssetHolderSurvivor::shared().listUpgradeAsset;
    // Every track but two skills is used up (a heal track never is: it is set past its end here).
    for (auto& t : tracks) t.nextIndex = int32_t(t.listStep.size());
    size_t axe = 0, orb = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].type == T::ThrowingAxe) axe = i;
        if (tracks[i].type == T::SpinningOrb) orb = i;
    }
    tracks[axe].nextIndex = 0;
    // The orb track has one step left and the axe track all of its steps, so both ends of a track
    // are offered.
    tracks[orb].nextIndex = int32_t(tracks[orb].listStep.size()) - 1;
    hero->fakeLevelUp(1);
    frames(20);
    PopupUpgradeSkill* w = PopupUpgradeSkill::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c->isPausing()) << "the run stands still while the pick is open";
    std::set<int32_t> offered;
    ILvUpgradeSkill* axeEntry = nullptr;
    // The window's list may hold entries that are not shown, so only those active in the hierarchy
    // count as offered.
    for (const auto& ref : w->listItem)
        if (ref.get()->gameObject()->activeInHierarchy()) {
            offered.insert(ref.get()->trackIndex);
            if (ref.get()->trackIndex == int32_t(axe)) axeEntry = ref.get();
        }
    EXPECT_EQ(offered, (std::set<int32_t>{int32_t(axe), int32_t(orb)}));
    ASSERT_NE(axeEntry, nullptr);
    EXPECT_FALSE(axeEntry->textName.get()->text().empty());
    EXPECT_FALSE(axeEntry->textEffect.get()->text().empty());
    const float elapsed = c->elapsedTime();
    // Fires the button's click event directly, which takes the same path as a player's tap without
    // needing screen coordinates.
    axeEntry->gameObject()->getComponent<engine::Button>()->onClick().emit();
    EXPECT_EQ(tracks[axe].nextIndex, 1);
    // The battle stats hold the count the hero started with, so the first axe step shows as
    // exactly one more.
    EXPECT_EQ(hero->getSkillCurrentCount(T::ThrowingAxe), hero->battleStats().skills[size_t(skillIndexOf(T::ThrowingAxe))].count + 1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(c->elapsedTime(), elapsed) << "nothing ages while the window closes";
    seconds(1.f);
    EXPECT_FALSE(c->isPausing());
    EXPECT_EQ(c->pendingLevelUps(), 0);
    EXPECT_GT(c->elapsedTime(), elapsed);

    // Nothing left to offer: the window opens and closes at once, the queue goes on, the run never stops.
    for (auto& t : tracks) t.nextIndex = int32_t(t.listStep.size());
    // Two level-ups are queued, so the second must still be handled after the first finds nothing
    // to offer. A queue stuck on the first would leave pendingLevelUps above 0.
    hero->fakeLevelUp(2);
    seconds(1.5f);
    EXPECT_EQ(c->pendingLevelUps(), 0);
    EXPECT_FALSE(c->isPausing());
    for (auto& t : tracks) t.resetIndex();
}

}  // namespace
