// The hero and its skills: ArcaneMissile on the real first stage, the director's firing and release
// timing, cooldown progress, upgrades, hit records, projectiles and explosions; and the day HUD's
// speed steps, ground picture and wave alarms.
#include <cmath>

#include "DayTestSupport.h"
#include "Game/Day/DayHud.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Records/SkillAsset/LightningBallAsset.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"

namespace day_test {
namespace {

// There is no SetUp() here: a test calls field() or play() first, and until then c is null. Tests
// fetch the director after that call, when the scene exists.
class DaySkillTest : public DayTest {
protected:
    GameController* c = nullptr;
    ArcaneMissileDirector* director() const { return ArcaneMissileDirector::instance(); }
    // A field of `n` enemies in the skill's range, paused before the first shot.
    void field(int n, int32_t hp = 100000) {
        (*enemies)[0].hp = hp;
        // The points are written into the record before play(), so the enemies start with them.
        // The default 100000 lets targets outlive the shots they take.
        c = play(stageOf({{{1, 1}}}), true);
        seconds(1.0f);
        c->pause();
        // The enemies stand in a column 0.8 apart: four of them are at y = 1, 1.8, 2.6 and 3.4.
        for (int i = 0; i < n; ++i) place(1, {0.f, 1.f + i * 0.8f, 0.f});
        frames(2);  // the zones report the enemies
    }
    // Reads the director's pool and keeps the entries that are active, skipping empty ones. The
    // pointers are borrowed, so a test that follows a missile over many frames takes its own Ref.
    std::vector<SkillProjectile*> flyingMissiles() const {
        std::vector<SkillProjectile*> out;
        for (const auto& go : director()->projectilePooler->pooled())
            if (go && go->activeSelf()) out.push_back(go->getComponent<SkillProjectile>());
        return out;
    }
};

TEST_F(DaySkillTest, ArcaneMissileAloneClearsTheFirstStage) {
    // The authored stage, enemies and skills.
    const auto real = engine::Resources::defaultAssetRoot();
    // The authored files are laid over the test's asset folder. Overwriting is allowed for the
    // stage; the enemy file is copied without that option, so copy_file fails if one is already
    // there.
    std::filesystem::copy_file(real / "Day" / "StageAsset" / "1.json", assets / "Day" / "StageAsset" / "1.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(real / "Day" / "EnemyAsset.json", assets / "Day" / "EnemyAsset.json");
    // Drops the records the fixture put in place, so that the scene reads the copied files. This
    // must come before the scene loads.
    EnemyDatabase::setInstance(nullptr);
    PersistenceAsset::setInstance(nullptr);
    RunEntry::dayStageIndex = 0;
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_DAY));
    frames(1);
    GameController* g = GameController::instance();
    // Gives the run up to 300 seconds at 60 frames each. Level-up picks are closed without
    // choosing, which keeps ArcaneMissile the one skill and lets the run go on.
    for (int i = 0; i < 60 * 300 && !g->hasFinishedResult(); ++i) {
        frames(1);
        if (g->isUpgradePickOpen()) g->onUpgradePickClosed();
    }
    EXPECT_EQ(g->gameResult(), GameResult::Win);
    EXPECT_EQ(Hero::instance()->listUnlockedSkill().size(), 1u);
    EXPECT_GT(Hero::instance()->getSkillDirector(HeroSkillId::ArcaneMissile)->totalDamage(), 0);
}

TEST_F(DaySkillTest, CooldownProgressAndTheFirstShot) {
    field(1);
    ArcaneMissileDirector* d = director();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getCooldownProgress(), 0.f) << "ready before the first shot";
    c->resume();
    frames(1);
    EXPECT_EQ(d->shotCount(), 1) << "the first frame with a target fires";
    EXPECT_FLOAT_EQ(d->getCooldownProgress(), 1.f);
    // Progress falls from 1 to 0 after a shot. The cooldown is 1.2 s, so 0.6 s later half is left;
    // the tolerance covers the frame steps.
    gameSeconds(0.6f);
    EXPECT_NEAR(d->getCooldownProgress(), 0.5f, 0.02f);
    // A cooldown of zero can't be divided by, so it has to be answered separately as ready.
    d->projectileAsset()->cooldown = 0;
    EXPECT_EQ(d->getCooldownProgress(), 0.f) << "no cooldown: always ready";
}

TEST_F(DaySkillTest, TheFanMissileComesFromTheFrameAfterThePick) {
    field(1);
    ArcaneMissileDirector* d = director();
    auto fan = (*database->listSkill[0]->listUpgradeAsset)[1];
    // The tests pick upgrades by position, so this stops the test if the list's order changes.
    ASSERT_EQ(fan->id, 105);
    Hero::instance()->upgradeSkill(fan);
    EXPECT_EQ(d->extraMissileCount(), 0) << "announced one frame later";
    // The announcement arrives although the controller is still paused. The level is then 2: one
    // for the unlock and one for this pick.
    frames(1);
    EXPECT_EQ(d->extraMissileCount(), 1);
    EXPECT_EQ(d->upgradedLevel(), 2);
    c->resume();
    frames(1);
    const auto missiles = flyingMissiles();
    ASSERT_EQ(missiles.size(), 2u);
    const engine::Vector3 a = missiles[0]->movementDirectionNormalized(), b = missiles[1]->movementDirectionNormalized();
    // The angle between the two flight directions, in radians until the next line. Missile 0 is
    // the aimed one and missile 1 leaves 5 degrees beside it. The fan goes on to alternate sides
    // and widens after each pair: 5, -5, 10.
    const float angle = std::atan2(b.y, b.x) - std::atan2(a.y, a.x);
    EXPECT_NEAR(angle * 180.f / 3.14159265f, 5.f, 0.01f);
    EXPECT_EQ(ArcaneMissileDirector::fanAngle(1), -5.f);
    EXPECT_EQ(ArcaneMissileDirector::fanAngle(2), 10.f);
}

TEST_F(DaySkillTest, APenetratingMissileReturnsOnItsThirdHit) {
    field(4);
    ArcaneMissileDirector* d = director();
    // A penetration of 2 lets the missile pass through two enemies and end on the third. The
    // column has a fourth, which would be hit too if the count were off by one.
    d->projectileAsset()->penetration = 2;
    c->resume();
    // Aim straight up the column of enemies from below.
    frames(1);
    auto missiles = flyingMissiles();
    ASSERT_EQ(missiles.size(), 1u);
    // Holds the missile for the whole loop, past the moment it goes back to the pool.
    engine::Ref<SkillProjectile> m(missiles[0]);
    // Moves the shot below the column and fires it again straight up, so that the hits follow from
    // the positions and not from the director's aim.
    m->transform()->setPosition({0, -1, 0});
    m->attack(engine::Vector3{0, 1, 0});
    int hits = 0;
    for (int i = 0; i < 120 && m->gameObject()->activeSelf(); ++i) {
        frames(1);
        // Recounted from zero each frame, as the number of enemies that have lost points. The loop
        // stops once the missile is inactive, so the last count belongs to its flight.
        hits = 0;
        for (const auto& e : c->listEnemy())
            if (e->hp() < e->maxHp()) ++hits;
    }
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(hits, 3);
}

TEST_F(DaySkillTest, HitRecordsWithoutGemsStayWithinTheSpread) {
    field(1);
    ArcaneMissileDirector* d = director();
    const Enemy& target = *c->listEnemy().back();
    int crits = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        // Spread and crit are drawn anew on each call. A crit adds 1.5 to the factor: 100 x (1 +
        // 1.5) with a spread of 5 gives 245 to 255, and a plain hit gives 95 to 105 before
        // truncation.
        const DamageData hit = d->applyGemBuff(target, 100, GemBuffIngame{});
        if (hit.isCrit) {
            ++crits;
            EXPECT_GE(hit.damage, 245);
            EXPECT_LE(hit.damage, 255);
        } else {
            EXPECT_GE(hit.damage, 94);  // 95 % truncated
            EXPECT_LE(hit.damage, 105);
        }
        EXPECT_TRUE(hit.isActiveSkill);
        EXPECT_EQ(hit.skillId, HeroSkillId::ArcaneMissile);
    }
    // About 100 crits are expected in 2000 draws, and 60 to 140 pass. That is some four standard
    // deviations either way, so a chance failure is rare.
    EXPECT_NEAR(crits / static_cast<float>(n), 0.05f, 0.02f);
}

TEST_F(DaySkillTest, GemBonusesAddUp) {
    field(1);
    ArcaneMissileDirector* d = director();
    Enemy& target = *c->listEnemy().back();
    struct Case {
        const char* name;
        GemBuffIngame gem;
        float bonus;  // expected besides the spread
    };
    // Starts from an empty set of gems and lets the caller fill in the fields under test, so no
    // other bonus can slip into a case.
    auto gem = [](auto set) {
        GemBuffIngame g;
        set(g);
        return g;
    };
    // The scene decides which bonuses count: the target is unhurt, not near and no boss, the stage
    // is early and the wall is full. The last case tells adding from multiplying: 0.5 + 0.3 gives
    // 180 before the spread, while 1.5 x 1.3 would give 195, above the limit of 185.
    const Case cases[] = {
        {"high hp", gem([](GemBuffIngame& g) { g.enemyHighHpHighDmg = 0.5f; }), 0.5f},
        {"close range (not near)", gem([](GemBuffIngame& g) { g.closeRangeDmgBoost = 0.5f; }), 0.f},
        {"first five levels", gem([](GemBuffIngame& g) { g.first5WaveDmgBoost = 0.3f; }), 0.3f},
        {"boss (not a boss)", gem([](GemBuffIngame& g) { g.dmgBossBoost = 1.f; }), 0.f},
        {"low wall (wall full)", gem([](GemBuffIngame& g) { g.rampartLowHpHighDmg = 1.f; }), 0.f},
        {"all add", gem([](GemBuffIngame& g) { g.enemyHighHpHighDmg = 0.5f; g.first5WaveDmgBoost = 0.3f; }), 0.8f},
    };
    for (const Case& k : cases) {
        for (int i = 0; i < 50; ++i) {
            const DamageData hit = d->applyGemBuff(target, 100, k.gem);
            const float crit = hit.isCrit ? 1.5f : 0.f;
            // The extra 1 allows for truncation on both sides, as a damage just under a whole
            // number loses its fraction.
            EXPECT_GE(hit.damage, static_cast<int>((1 + k.bonus + crit - 0.05f) * 100) - 1) << k.name;
            EXPECT_LE(hit.damage, static_cast<int>((1 + k.bonus + crit + 0.05f) * 100)) << k.name;
        }
    }
}

TEST_F(DaySkillTest, ReleasesFollowTheShotAtTheirInterval) {
    field(3);
    ArcaneMissileDirector* d = director();
    SkillUpgradeAsset twice;
    twice.id = 999;
    twice.extraReleaseCount = 2;
    // Applied to the director directly and while paused, so the first shot already carries the two
    // extra releases.
    d->applyUpgrade(twice);
    d->projectileAsset()->releaseInterval = 0.15f;
    c->resume();
    frames(1);
    EXPECT_EQ(d->attackingData().remainingReleaseCount, 2);
    const float shot = c->time();
    std::vector<float> releases;
    int32_t remaining = 2;
    // A drop in the remaining count marks a release, and its time is noted. The 60 frames last one
    // second, less than the 1.2 s cooldown, so no second shot should fall in between.
    for (int i = 0; i < 60 && releases.size() < 2; ++i) {
        frames(1);
        if (d->attackingData().remainingReleaseCount != remaining) {
            remaining = d->attackingData().remainingReleaseCount;
            releases.push_back(c->time() - shot);
        }
    }
    ASSERT_EQ(releases.size(), 2u);
    // A release comes with the first frame at or after its due time, so it can be up to one frame
    // late; the small rest covers float rounding.
    EXPECT_NEAR(releases[0], 0.15f, 1.f / 60 + 1e-4f);
    EXPECT_NEAR(releases[1] - releases[0], 0.15f, 1.f / 60 + 1e-4f);
    EXPECT_EQ(d->shotCount(), 1) << "releases are not shots";

    SkillUpgradeAsset faster;
    // Four buffs of -0.3 would add up to -1.2 and turn the cooldown negative. The sum is held at
    // -0.9, which leaves 1.2 x 0.1 = 0.12 s.
    for (int i = 0; i < 4; ++i) {
        faster.cooldownBuff = -0.3f;
        d->applyUpgrade(faster);
    }
    EXPECT_FLOAT_EQ(d->sumCooldownBuff(), -0.9f);
    EXPECT_NEAR(d->projectileAsset()->cooldown, 0.12f, 1e-5f);
}

TEST_F(DaySkillTest, WorkingCopiesFollowTheCloneRules) {
    field(0);
    ArcaneMissileDirector* d = director();
    const auto& base = d->baseSkillAsset();
    ASSERT_TRUE(base);
    EXPECT_NE(base.get(), database->listSkill[0].get()) << "the run record is a copy";
    // Both records point to the same list, so a change to the list's contents through one shows in
    // the other.
    EXPECT_EQ(base->listUpgradeAsset, database->listSkill[0]->listUpgradeAsset) << "sharing the upgrade list";
    EXPECT_TRUE(d->projectileAsset()->listEnhancementStat.empty());
    EXPECT_EQ(d->subProjectileAsset()->damageRange, 0.f);
    // Separate objects, so that an upgrade to the explosion doesn't alter the projectile.
    EXPECT_NE(d->projectileAsset().get(), d->explosionAsset().get());
    EXPECT_EQ(d->upgradedLevel(), 1) << "the unlock counts as a level";
    EXPECT_TRUE(d->listUpgradedAsset().empty()) << "but is not listed";
    // A skill without a director is never offered.
    auto ball = std::make_shared<LightningBallAsset>();
    ball->skillId = HeroSkillId::LightningBall;
    ball->unlockingSkillAsset = upgrade(1501);
    ball->listUpgradeAsset->push_back(ball->unlockingSkillAsset);
    EXPECT_EQ(Hero::instance()->listOriginalSkill().size(), 1u);
    EXPECT_EQ(Hero::instance()->getSkillDirector(HeroSkillId::LightningBall), nullptr);
}

TEST_F(DaySkillTest, HeroQuestionsAndTheWallRepair) {
    field(0);
    Hero* hero = Hero::instance();
    EXPECT_FALSE(hero->hasFullSkillSlot());
    EXPECT_TRUE(hero->isSkillUnlocked(*database->listSkill[0]));
    // An empty list has nothing left to require, so it holds. Otherwise all ids must be owned: 101
    // already is, and the missing 105 makes the pair fail.
    EXPECT_TRUE(hero->isListUpgradeAssetUpgraded({}));
    EXPECT_TRUE(hero->isListUpgradeAssetUpgraded({101}));
    EXPECT_FALSE(hero->isListUpgradeAssetUpgraded({101, 105}));
    Wall* wall = Wall::instance();
    // The wall goes from 3000 to 1000 points, which leaves room for the repair's 900 without
    // reaching the maximum.
    wall->updateHp(-2000);
    hero->upgradeSkill(upgrade(Hero::UPGRADE_WALL_REPAIR));
    EXPECT_EQ(wall->hp(), 1000 + 900);
}

TEST_F(DaySkillTest, ProjectilesAndExplosionsAtTheirEdges) {
    field(1);
    ArcaneMissileDirector* d = director();
    SkillProjectile* p = d->pullProjectile();
    ASSERT_NE(p, nullptr);
    p->transform()->setRotationZ(30);
    p->setMovementDirection({0, 0, 0});
    EXPECT_EQ(p->transform()->rotationZ(), 30.f) << "no direction keeps the rotation";
    // Normalising a zero vector must give zero again and not a division by its length.
    EXPECT_EQ(p->movementDirectionNormalized(), (engine::Vector3{0, 0, 0}));
    auto* explosion = d->explosionPooler->pullCastedObject<SkillExplosion>(true);
    ASSERT_NE(explosion, nullptr);
    const float scale = explosion->transform()->localScale().x;
    d->explosionAsset()->damageRange = 0;
    d->explosionAsset()->explosionDuration = 0.5f;
    explosion->explode(d, nullptr);
    EXPECT_EQ(explosion->transform()->localScale().x, scale) << "no radius keeps the template's size";
    // The scale is fitted to the collider's radius, so a radius of zero must not turn it into
    // infinity or NaN.
    explosion->colliderTrigger->setRadius(0);
    d->explosionAsset()->damageRange = 1;
    explosion->explode(d, nullptr);
    EXPECT_TRUE(std::isfinite(explosion->transform()->localScale().x));
    // Without a pool the projectile's hit makes no explosion: none is pulled from the old pool, and
    // the enemy keeps its points.
    const engine::Ref<ObjectPooler> oldPool(d->explosionPooler.get());
    ASSERT_TRUE(oldPool);
    // The pool's objects, idle or handed out, are the children of its object.
    const auto activeIn = [](const ObjectPooler& pool) {
        int n = 0;
        // Adds the bool as 0 or 1, which counts the active children.
        for (const engine::Transform* child : pool.transform()->children()) n += child->gameObject()->activeSelf();
        return n;
    };
    const int activeBefore = activeIn(*oldPool);
    // Both counts are compared later: an explosion pulled from the pool would raise the active one
    // or lower the idle one.
    const size_t idleBefore = oldPool->pooledCount();
    Enemy* target = c->listEnemy().back().get();
    const int32_t hpBefore = target->hp();
    // Must come before setData() and spawnExplosion(), so that the hit finds no pool to pull from.
    d->explosionPooler = nullptr;
    p->setData(d, d->projectileAsset(), d->explosionAsset());
    p->spawnExplosion(target);
    EXPECT_EQ(activeIn(*oldPool), activeBefore);
    EXPECT_EQ(oldPool->pooledCount(), idleBefore);
    EXPECT_EQ(target->hp(), hpBefore);
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "the projectile itself is left alone";
}

// The missile and its fan missiles are drawn big enough to follow on a phone (the field shows 16
// units over the screen's height, so 0.4 units is about a fortieth of it), and each hits over
// what its picture covers.
TEST_F(DaySkillTest, TheMissilesAreDrawnLargeEnoughToFollowAndHitWhatTheyCover) {
    field(0);
    ArcaneMissileDirector* d = director();
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* name;
        ObjectPooler* pool;
        float minWidth;  // world units
    };
    for (const Case& k : {Case{"missile", d->projectilePooler.get(), 0.4f}, Case{"fan missile", d->subMissilePooler.get(), 0.25f}}) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(k.pool, nullptr);
        engine::GameObject* shot = k.pool->pullObject(false);
        ASSERT_NE(shot, nullptr);
        const auto* picture = shot->getComponent<engine::SpriteRenderer>();
        const auto* hit = shot->getComponent<engine::CircleCollider2D>();
        ASSERT_TRUE(picture && hit);
        EXPECT_GE(picture->size().x, k.minWidth);
        EXPECT_GE(picture->size().y, k.minWidth);
        // The circle's diameter has to equal the picture's width: a picture 0.4 wide needs a
        // radius of 0.2. Resizing one without the other fails here.
        EXPECT_FLOAT_EQ(hit->radius() * 2, picture->size().x) << "the hit circle and the picture differ";
    }
}

TEST_F(DaySkillTest, SpeedStepsGroundAndAlarms) {
    field(0);
    ButtonGameSpeed speed;
    // Before the second day stage is cleared the speed stays 1.
    speed.onClick();
    EXPECT_EQ(c->timeScale(), 1.f);
    StageHelper::setReached(GameMode::Day, 2);
    // Then each tap goes from 1 to the fast step and back; the privilege pass makes the fast step 2,
    // and a tap from any fast step comes back to 1.
    struct Step {
        bool privilege;
        float expected;
    };
    // Each step starts from the speed the one before left. Without the pass it goes 1.5, 1, 1.5;
    // the pass then arrives at 1.5 and the tap returns to 1 before the fast step becomes 2. In the
    // last step the pass is gone at speed 2, and the tap still comes back to 1.
    for (const Step& k : {Step{false, 1.5f}, Step{false, 1.f}, Step{false, 1.5f}, Step{true, 1.f}, Step{true, 2.f},
                          Step{true, 1.f}, Step{true, 2.f}, Step{false, 1.f}}) {
        // The purchase is touched just when the step needs a different state.
        if (ProductPackageHelper::isPurchasedPrivilegePass() != k.privilege)
            ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, k.privilege);
        const float from = c->timeScale();
        speed.onClick();
        EXPECT_EQ(c->timeScale(), k.expected) << "from " << from << (k.privilege ? " with" : " without") << " the pass";
    }
    // The first two stages have a fixed picture. For stage 3 the test asks over 20 calls that the
    // index lies within the three pictures, and with no pictures the answer is -1, not an index.
    for (auto [stage, index] : {std::pair{1, 0}, std::pair{2, 0}}) EXPECT_EQ(MetaGroundDay::pictureIndex(stage, 3), index);
    for (int i = 0; i < 20; ++i) {
        const int32_t p = MetaGroundDay::pictureIndex(3, 3);
        EXPECT_TRUE(p >= 0 && p < 3);
    }
    EXPECT_EQ(MetaGroundDay::pictureIndex(3, 0), -1);
}

TEST_F(DaySkillTest, AFourWaveStageShowsThreeAlarms) {
    (*enemies)[0].hp = 1;
    // Four waves of one enemy with a single point, so any hit that does damage clears a wave and
    // the schedule moves on quickly.
    c = play(stageOf({{{1, 1}}, {{1, 1}}, {{1, 1}}, {{1, 1}}}));
    auto* alarm = engine::GameObject::find("WaveCooldown")->getComponent<WaveCooldownMeta>();
    ASSERT_NE(alarm, nullptr);
    int shown = 0;
    bool wasShown = false;
    for (int i = 0; i < 60 * 40; ++i) {
        frames(1);
        const bool now = alarm->container->activeSelf();
        // Counts changes from hidden to shown, so an alarm that stays up for many frames counts
        // once. Four waves leave three gaps, and the meta's own count must agree.
        if (now && !wasShown) ++shown;
        wasShown = now;
        // An open level-up pick is closed so that it can't hold up the remaining waves.
        if (c->isUpgradePickOpen()) c->onUpgradePickClosed();
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(alarm->shownCount(), 3);
}

}  // namespace
}  // namespace day_test
