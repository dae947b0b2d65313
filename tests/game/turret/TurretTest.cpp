// Turrets: their stats from the owner's bonuses, the damage of a shot (the owner's low-HP and
// critical bonuses, the gem bonuses), the ATM pay, and live shooting in a headless night: the
// search, the countdown that stands still while paused or shocked, projectiles that hit, the extra
// shots that outlive their turret, the monster that slows turrets, a broken room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Night/Boss.h"
#include "Game/Night/Turret.h"
#include "Game/Night/TurretProjectile.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "game/night/RoomFixture.h"

namespace {

// Follows a turret from the stats it is built with, through the damage of one shot, to live
// shooting at monsters in a night. The fixture gives two turret levels round numbers and a
// projectile pool each, lays a player down as owner and picks a free tile. A live test sets the
// owner's bonuses, calls build() and places monsters, then advances frames and watches the
// monster's HP and the projectiles in flight. The bonuses go in before build(), because a turret
// takes them over at that point. The TurretDamage tests need no night and call the static damage
// and pay functions directly.
class TurretTest : public roomtest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Extra shots run on the start-up root.
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        for (int32_t level = 0; level < 2; ++level) {
            // The table entry is copied and replaced, not edited, so other holders of the shared
            // record keep their numbers. Level 0 does 100 damage and level 1 does 200, both with 2
            // shots a second and range 3.
            auto record = std::make_shared<TurretAsset>(*assets->listAssetTurret[static_cast<size_t>(level)]);
            record->stat = TurretStat{100 * (level + 1), 2.f, 3.f};
            assets->listAssetTurret[static_cast<size_t>(level)] = record;
            // Pools are added in level order to both lists, so the index is the turret level;
            // flying() depends on that.
            projectilePools.push_back(pool(ResourceLoader::pathOf(ResourceLoader::FOLDER_TURRET_PROJECTILE, level)));
            night->listTurretProjectilePooler.emplace_back(projectilePools.back());
        }
        owner = lieDown(room, 0);
        tile = freeTiles(room).at(0);
    }

    // Expects an empty tile. The tile holds the turret, so the returned pointer is good only until
    // the tile is cleared or upgraded. The result is null if the tile ends up with something other
    // than a turret.
    Turret* build(int32_t level = 0) {
        tile->initItem(owner, RoomItemType::Turret, level);
        return dynamic_cast<Turret*>(tile->item.get());
    }

    // A living monster `distance` to the right of the tile, full of HP.
    Boss* monster(float distance) {
        SoulReaperAsset asset;
        asset.id = 1;
        asset.stat.attackSpeed = 1.f;
        auto* boss = engine::GameObject::create("Monster")->addComponent<Boss>();
        boss->setData(asset, 1);
        const engine::Vector3 at = tile->transform()->position();
        boss->transform()->setPosition({at.x + distance, at.y, at.z});
        // Joining the night's list of living monsters is what makes it count as a target; a test
        // that destroys the monster has to take it out again.
        night->listBossAlive().emplace_back(boss);
        return boss;
    }

    // Projectiles in flight out of the pool of turret level `level`.
    int flying(int32_t level) const {
        int n = 0;
        // A projectile goes inactive once it is spent, so the active ones are those in the air.
        // Entries can be empty and are skipped.
        for (const auto& go : projectilePools[static_cast<size_t>(level)]->pooled())
            if (go && go->activeSelf()) ++n;
        return n;
    }

    // Indexed by turret level.
    std::vector<ObjectPoolerInactive*> projectilePools;
    Player* owner = nullptr;
    RoomTile* tile = nullptr;
};

// ---- stats ------------------------------------------------------------------------------------------

TEST_F(TurretTest, StatsFoldTheOwnersTalentsItemsAndGems) {
    // The owner's bonuses by source, then the three stats expected of a level 0 turret.
    struct Case {
        const char* what;
        float turretDmg, turretAtkSpeed;
        int32_t itemDamage;
        float itemSpeed, itemRange;
        float gemDamage, gemSpeed, gemRange;
        int64_t damage;
        float speed, range;
    };
    // Base: damage 100, 2 shots a second, range 3.
    const Case cases[] = {
        {"no bonus", 0, 0, 0, 0, 0, 0, 0, 0, 100, 2.f, 3.f},
        {"talent damage 0.2 gives 120", 0.2f, 0, 0, 0, 0, 0, 0, 0, 120, 2.f, 3.f},
        {"an item's whole-number damage share", 0, 0, 1, 0, 0, 0, 0, 0, 200, 2.f, 3.f},
        {"gem damage adds to the factor", 0.2f, 0, 0, 0, 0, 1, 0, 0, 220, 2.f, 3.f},
        {"speed: items, talents and gems", 0, 0.5f, 0, 0.25f, 0, 0, 0.25f, 0, 100, 4.f, 3.f},
        {"range: items and gems", 0, 0, 0, 0, 0.5f, 0, 0, 0.5f, 100, 2.f, 6.f},
        {"a cut toward zero", 0.333f, 0, 0, 0, 0, 0, 0, 0, 133, 2.f, 3.f},
    };
    // Shares for the same stat are added together before the base is multiplied. The speed row
    // gives 2 * (1 + 0.5 + 0.25 + 0.25) = 4, the gem damage row 100 * (1 + 0.2 + 1) = 220.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->persistentBuff.turretDmg = c.turretDmg;
        owner->persistentBuff.turretAtkSpeed = c.turretAtkSpeed;
        owner->itemBuffPercentTurret = TurretStat{c.itemDamage, c.itemSpeed, c.itemRange};
        // These three gem fields feed the turret's damage, attack speed and range here, whatever
        // their names suggest.
        owner->gemBuff.attackBoost = c.gemDamage;
        owner->gemBuff.debuffDuration = c.gemSpeed;
        owner->gemBuff.closeRangeDmgBoost = c.gemRange;
        Turret* turret = build();
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->stat.damage, c.damage);
        EXPECT_FLOAT_EQ(turret->stat.attackSpeed, c.speed);
        EXPECT_FLOAT_EQ(turret->attackInterval, 1.f / c.speed);
        EXPECT_FLOAT_EQ(turret->stat.range, c.range);
        // The squared range has to follow the range; at range 6 it is 36.
        EXPECT_FLOAT_EQ(turret->rangeSqr, c.range * c.range);
        // Empties the tile so that the next case builds a new turret with its own bonuses.
        tile->clear();
    }
}

TEST_F(TurretTest, ATimedTurretBuffReachesTheTurretsAndLeavesWithItsTime) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    // Adds a damage share of 1 and a speed share of 0.5 for 2 seconds: 100 becomes 200 and 2
    // becomes 3. The turret already stands, so the buff has to reach it without a rebuild.
    owner->updateBuffPercentTurret(1, 0.5f, 0.f, 2.f);
    frames(1);
    EXPECT_EQ(turret->stat.damage, 200);
    EXPECT_FLOAT_EQ(turret->stat.attackSpeed, 3.f);
    // Night time is advanced past the 2 seconds, after which the stats must be back at exactly
    // their base.
    nightSeconds(2.5f);
    EXPECT_EQ(turret->stat.damage, 100);
    EXPECT_FLOAT_EQ(turret->stat.attackSpeed, 2.f);
}

TEST_F(TurretTest, TheLowHpAndCritFlagsAreTakenWhenTheTurretIsBuilt) {
    owner->persistentBuff.hasBossHpBuffTurretDmg = true;
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    // Both flags are flipped after the build, and the turret must keep what it copied: the low-HP
    // bonus stays and the critical does not appear.
    owner->persistentBuff.hasTurretCrit = true;
    owner->persistentBuff.hasBossHpBuffTurretDmg = false;
    EXPECT_TRUE(turret->hasLowHpBonus);
    EXPECT_FALSE(turret->hasCrit);
}

// ---- the damage of a shot --------------------------------------------------------------------------

TEST(TurretDamage, OwnerBonusesAgainstAWeakMonsterAndTheRareCritical) {
    struct Case {
        const char* what;
        bool lowHp, crit;
        float hpRate, draw;
        int64_t damage;
    };
    // The limits are strict: 0.30 HP earns no bonus and a draw of 0.03 is no critical. A critical
    // multiplies by 10, so with both bonuses 100 * 1.7 * 10 = 1700.
    const Case cases[] = {
        {"29 % HP takes 1.7", true, false, 0.29f, 1.f, 170},
        {"30 % HP does not", true, false, 0.30f, 1.f, 100},
        {"no flag, no bonus", false, false, 0.1f, 0.f, 100},
        {"a draw below 0.03 is a critical", false, true, 1.f, 0.029f, 1000},
        {"0.03 is not", false, true, 1.f, 0.03f, 100},
        {"both multiply", true, true, 0.1f, 0.f, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Turret::ownerBonusDamage(100, c.lowHp, c.crit, c.hpRate, c.draw), c.damage);
    }
}

TEST(TurretDamage, GemBonusesAddUpBeforeTheyMultiply) {
    // One shot with its gem bonuses, the monster's HP share and id, the door's HP share and the
    // scripted random draws.
    struct Case {
        const char* what;
        GemBuffIngameNight gem;
        float hpRate;
        int32_t reaperId;
        float doorHpRate;
        std::vector<float> draws;  // the crit draw, then the random draw when there is one
        int64_t damage;
    };
    // Starts from a default gem record and lets the caller set just the fields a case is about.
    auto gem = [](auto set) {
        GemBuffIngameNight g;
        set(g);
        return g;
    };
    // A gem critical adds its own damage and 0.5 to the factor, so 100 * (1 + 1 + 0.5) = 250. The
    // reaper id picks one field: for id 1 the 0.3 counts and the 9 in another field is ignored. A
    // random draw of -0.2 can also take damage away, giving 80.
    const Case cases[] = {
        {"nothing", {}, 1.f, 0, 1.f, {0.5f}, 100},
        {"high HP above 0.7", gem([](auto& g) { g.enemyHighHpHighDmg = 0.5f; }), 0.71f, 0, 1.f, {0.5f}, 150},
        {"not at 0.7", gem([](auto& g) { g.enemyHighHpHighDmg = 0.5f; }), 0.7f, 0, 1.f, {0.5f}, 100},
        {"gem crit adds its damage and 0.5", gem([](auto& g) { g.critRate = 0.2f; g.critDmg = 1.f; }), 0.5f, 0, 1.f,
         {0.1f}, 250},
        {"a missed gem crit", gem([](auto& g) { g.critRate = 0.2f; g.critDmg = 1.f; }), 0.5f, 0, 1.f, {0.2f}, 100},
        {"the death reaper", gem([](auto& g) { g.arcaneMissileDmg = 0.3f; g.flameSphereDmg = 9.f; }), 0.5f, 1, 1.f,
         {0.5f}, 130},
        {"the nurse reaper", gem([](auto& g) { g.flameSphereDmg = 0.4f; }), 0.5f, 2, 1.f, {0.5f}, 140},
        {"the plant reaper", gem([](auto& g) { g.iceBoltDmg = 0.6f; }), 0.5f, 3, 1.f, {0.5f}, 160},
        {"the random share at its low end", gem([](auto& g) { g.randomDmg = 0.5f; }), 0.5f, 0, 1.f, {0.5f, -0.2f}, 80},
        {"a low door below 0.3", gem([](auto& g) { g.rampartLowHpHighDmg = 1.f; }), 0.5f, 0, 0.29f, {0.5f}, 200},
        {"not at 0.3", gem([](auto& g) { g.rampartLowHpHighDmg = 1.f; }), 0.5f, 0, 0.3f, {0.5f}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script supplies the random numbers in order. It is made inside the loop, so no draw
        // is left over for the next case.
        GameRandom::Script script;
        script.floats.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(Turret::applyGemDamageBonus(100, c.gem, c.hpRate, c.reaperId, c.doorHpRate), c.damage);
        // Each case lists a critical draw, even with a critical rate of 0, so that draw has to be
        // made whether or not the gem can use it.
        EXPECT_TRUE(script.floats.empty()) << "every draw was made";
    }
}

TEST(TurretDamage, AnAtmPaysTheTurretLevelPlusOneAndItsGains) {
    struct Case {
        int32_t level, gain;
        float rate;
        int64_t gold;
    };
    // Level 3 pays 4. A gain of 2 raises that to 6, and so does a rate of 0.5. The last row
    // combines a gain with a rate and still pays whole gold.
    const Case cases[] = {{0, 0, 0.f, 1}, {3, 0, 0.f, 4}, {3, 2, 0.f, 6}, {3, 0, 0.5f, 6}, {3, 1, 0.3f, 6}};
    for (const Case& c : cases) {
        PlayerBuff buff;
        buff.atmOutputGain = c.gain;
        buff.atmOutputGainRate = c.rate;
        EXPECT_EQ(Turret::atmGold(buff, c.level), c.gold) << "level " << c.level << " gain " << c.gain << " rate " << c.rate;
    }
}

// ---- shooting -----------------------------------------------------------------------------------------

TEST_F(TurretTest, AMonsterInRangeIsShotOnTheFirstAllowedFrameAndHit) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    // At 5 units the monster lies beyond the range of 3, and several searches go by without a shot
    // before it is moved to 1 unit.
    Boss* far = monster(5.f);
    frames(20);
    EXPECT_EQ(flying(0), 0) << "out of range: no shot";
    const engine::Vector3 at = tile->transform()->position();
    far->transform()->setPosition({at.x + 1.f, at.y, at.z});
    const double hp = far->hp();
    int frame = 0;
    // Stops on the first frame with a projectile in the air; the limit of 12 ends the wait when no
    // shot comes.
    while (flying(0) == 0 && frame < 12) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(flying(0), 1) << "the search looks every 0.1 s and the first shot leaves at once";
    frames(30);  // 1 unit at 7 units a second
    EXPECT_DOUBLE_EQ(far->hp(), hp - 100.0);
}

TEST_F(TurretTest, ShotsFollowTheIntervalAndStopWhileShockedOrPaused) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    Boss* boss = monster(1.f);
    const double full = boss->hp();
    // Shots are due at 0, 0.5, 1, 1.5 and 2 s after the first one. The search delay and the flight
    // time decide whether the fifth has landed, so 4 or 5 hits are accepted.
    seconds(2.05f);
    // 2 shots a second: the first at once, then every 0.5 s.
    const double afterTwoSeconds = boss->hp();
    // Adding 0.5 before the cast rounds to the nearest whole number of hits.
    const int shots = static_cast<int>((full - afterTwoSeconds) / 100.0 + 0.5);
    EXPECT_GE(shots, 4);
    EXPECT_LE(shots, 5);

    tile->applyEffect(TileEffectType::Shock, 1.f, 1.f);
    frames(12);  // shots already in the air land
    const double shocked = boss->hp();
    seconds(0.8f);
    EXPECT_DOUBLE_EQ(boss->hp(), shocked) << "a shocked turret keeps its target but does not count down";

    nightSeconds(0.5f);
    frames(15);
    EXPECT_LT(boss->hp(), shocked) << "after the shock it shoots again";

    night->pauseGame();
    frames(15);
    // The reference HP is read only after some paused frames, so it does not depend on projectiles
    // that were in the air when the pause began.
    const double paused = boss->hp();
    seconds(1.f);
    EXPECT_DOUBLE_EQ(boss->hp(), paused) << "no shot and no hit while the night is paused";
    night->resumeGame();
}

TEST_F(TurretTest, AProjectileThatArrivesWhileThePauseHoldsIsSpentForNothing) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    // At 2 units the flight takes about 0.29 s, which leaves time to pause while the first
    // projectile is still on its way.
    Boss* boss = monster(2.f);
    const double hp = boss->hp();
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    ASSERT_EQ(flying(0), 1);
    night->pauseGame();
    frames(40);
    EXPECT_EQ(flying(0), 0) << "it flew on and was spent";
    EXPECT_DOUBLE_EQ(boss->hp(), hp);
    night->resumeGame();
}

TEST_F(TurretTest, AMonsterThatSlowsTurretsLowersTheSpeedAfterTheShot) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    Boss* boss = monster(1.f);
    boss->setTurretSpeedDebuff();
    // The monster merely being in range changes nothing yet; the speed drops only with the shot at
    // it.
    EXPECT_FLOAT_EQ(turret->stat.attackSpeed, 2.f);
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    EXPECT_FLOAT_EQ(turret->attackSpeedDebuff, Turret::SPEED_DEBUFF);
    // The debuff is added to the factor like any other share, and lowers the speed because its
    // value is negative.
    EXPECT_FLOAT_EQ(turret->stat.attackSpeed, 2.f * (1.f + Turret::SPEED_DEBUFF));
}

TEST_F(TurretTest, EachShotOfAnAtmOwnerPaysTheLevelPlusOne) {
    owner->hasAtm = true;
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    monster(1.f);
    const int64_t gold = owner->gold;
    // The wait ends with the first shot in the air, so exactly one payment is due, and it comes
    // with the shot and not with the hit. Level 0 pays 1.
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    EXPECT_EQ(owner->gold, gold + 1);
}

TEST_F(TurretTest, TurretsOfABrokenRoomNeverShootAgain) {
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    Boss* boss = monster(1.f);
    for (int i = 0; i < 40 && flying(0) == 0; ++i) frames(1);
    // Proves that this turret does shoot, so the silence after the door falls means something.
    ASSERT_EQ(flying(0), 1) << "it shoots while its room stands";
    door->destroy();
    frames(20);
    ASSERT_TRUE(room->isBroken());
    const double hp = boss->hp();
    // Three shot intervals of 0.5 s, enough for a turret still at work to show itself.
    seconds(1.5f);
    EXPECT_DOUBLE_EQ(boss->hp(), hp);
}

// ---- extra shots ----------------------------------------------------------------------------------------

TEST_F(TurretTest, ExtraShotsLeaveAtThreeTenthsOfASecondEach) {
    for (const float extra : {1.f, 2.f}) {
        SCOPED_TRACE("extra shots " + std::to_string(extra));
        // Here this gem field is the number of extra shots that follow a normal one.
        owner->gemBuff.dmgBossBoost = extra;
        Turret* turret = build();
        ASSERT_NE(turret, nullptr);
        turret->baseStat.attackSpeed = 0.1f;  // one shot, then a long wait
        // Changing the base speed takes effect only through this recalculation. At 0.1 shots a
        // second the next normal shot is 10 s away, well past the end of a round.
        turret->updateAttackSpeed();
        Boss* boss = monster(2.f);
            const double full = boss->hp();
        for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
        ASSERT_EQ(flying(0), 1);
        // 2 units take 0.29 s: at 0.45 s only the first extra shot flies, at 0.75 s only the second.
        seconds(0.45f);
        EXPECT_EQ(flying(0), 1);
        seconds(0.3f);
        // The second extra shot leaves at 0.6 s and lands at about 0.89 s, so at 0.75 s it is in
        // the air if there is one.
        EXPECT_EQ(flying(0), extra >= 2.f ? 1 : 0);
        seconds(1.f);
        EXPECT_DOUBLE_EQ(full - boss->hp(), 100.0 * (1.0 + extra));
        tile->clear();
        // The monster leaves the list before it is destroyed, so nothing finds a dead entry there
        // in the next round.
        night->listBossAlive().clear();
        engine::destroy(boss->gameObject());
        frames(2);
    }
}

TEST_F(TurretTest, AnExtraShotAfterAnUpgradeLeavesFromTheNewTurret) {
    owner->gemBuff.dmgBossBoost = 1.f;
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    // Just inside the range of 3, which gives the longest flight: about 0.41 s at 7 units a
    // second.
    monster(2.9f);
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    ASSERT_EQ(flying(0), 1);
    // The upgrade puts a new turret object on the tile, so the old pointer is only compared after
    // this and no longer used.
    tile->upgradeItem(assets->listAssetTurret[1]);
    auto* upgraded = dynamic_cast<Turret*>(tile->item.get());
    ASSERT_NE(upgraded, nullptr);
    ASSERT_NE(upgraded, turret);
    // Keep the new turret from shooting on its own, so that only the extra shot comes from its pool.
    upgraded->baseStat.attackSpeed = 0.01f;
    upgraded->updateAttackSpeed();
    tile->applyEffect(TileEffectType::Shock, 1.f, 5.f);
    frames(1);
    // Counted after the new turret has been slowed and shocked, so any shot it managed before that
    // is part of the baseline.
    const int before = flying(1);
    // The extra shot is due 0.3 s after the first and flies for about 0.41 s, so it is still in
    // the air when counted.
    seconds(0.35f);
    EXPECT_EQ(flying(1), before + 1) << "the extra shot came from the level of the tile's turret now";
}

TEST_F(TurretTest, AnExtraShotAfterAClearOrAMonsterDeathIsDropped) {
    owner->gemBuff.dmgBossBoost = 2.f;
    Turret* turret = build();
    ASSERT_NE(turret, nullptr);
    Boss* boss = monster(2.9f);
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    ASSERT_EQ(flying(0), 1);
    tile->clear();
    // Covers both extra shots, due at 0.3 and 0.6 s, and the landing of the shot already under
    // way.
    seconds(0.7f);
    EXPECT_EQ(flying(0) + flying(1), 0) << "no turret on the tile: both extra shots are dropped";
    // Dropping a shot whose turret has gone must be an ordinary outcome and not an exception
    // inside the delayed call.
    EXPECT_EQ(h.exceptions(), 0);

    Turret* again = build();
    ASSERT_NE(again, nullptr);
    for (int i = 0; i < 12 && flying(0) == 0; ++i) frames(1);
    ASSERT_EQ(flying(0), 1);
    // This time the turret stays and the target goes, while the first shot is still flying.
    boss->die();
    seconds(0.7f);
    EXPECT_EQ(flying(0), 0) << "the shot landed and no extra shot left for a dead monster";
}

// ---- the stun prop, which holds the monsters the turrets shoot --------------------------------------------

TEST_F(TurretTest, TheStunPropStunsEveryLiveMonsterForFiveNightSeconds) {
    Boss* near = monster(1.f);
    // Far beyond any turret range used here, to show that the prop does not depend on distance.
    Boss* far = monster(8.f);
    owner->usePropStun();
    frames(1);
    EXPECT_TRUE(near->isStunnedBy(StunSource::MainPlayerProp));
    EXPECT_TRUE(far->isStunnedBy(StunSource::MainPlayerProp));
    nightSeconds(Player::PROP_STUN_SECONDS + 0.2f);
    EXPECT_FALSE(near->isStunnedBy(StunSource::MainPlayerProp));
    // Asks about any source of stun, so nothing else may be holding this monster either.
    EXPECT_FALSE(far->isStunned());
}

}  // namespace
