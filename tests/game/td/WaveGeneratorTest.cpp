// The wave generator of the tower-defence maps: the range table and its growth past row 19, the
// draws of one wave (regular and boss), the seeded lists, the authoring request on a map record,
// and the checks that refuse a broken map record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/TowerDefense/TdMapAsset.h"
#include "Game/TowerDefense/TdMapHelper.h"
#include "Game/TowerDefense/TdSeededRandom.h"

namespace {

// One expected line of the range table: the wave index, then the inclusive bounds of count, hit
// points and damage.
struct RangeRow {
    int32_t index;
    int32_t countMin, countMax;
    double hpMin, hpMax, damageMin, damageMax;
};

TEST(TdWaveRangeTest, RowsAndTheirGrowthPastTheTable) {
    // Growth counts from row 20, which still equals row 19: wave 27 is raised to the 7th power and
    // wave 28 to the 8th. The powers are taken in float, and the comparisons below allow a
    // thousandth for rounding.
    const double hp7 = std::pow(1.04f, 7.f), hp8 = std::pow(1.04f, 8.f), dmg8 = std::pow(1.02f, 8.f);
    const RangeRow rows[] = {
        {0, 4, 10, 30, 100, 20, 30},
        {19, 12, 50, 1600, 2600, 200, 350},
        {20, 12, 50, 1600, 2600, 200, 350},
        // From 27 on the upper count is held at 61; from 28 on the lower one at 15.
        {27, static_cast<int32_t>(std::pow(1.03f, 7.f) * 12.f), 61, 1600 * hp7, 2600 * hp7, 200 * std::pow(1.02f, 7.f),
         350 * std::pow(1.02f, 7.f)},
        {28, 15, 61, 1600 * hp8, 2600 * hp8, 200 * dmg8, 350 * dmg8},
        {60, 15, 61, 1600 * std::pow(1.04f, 40.f), 2600 * std::pow(1.04f, 40.f), 200 * std::pow(1.02f, 40.f),
         350 * std::pow(1.02f, 40.f)},
    };
    for (const RangeRow& row : rows) {
        SCOPED_TRACE("wave " + std::to_string(row.index));
        const TdWaveRange r = TdMapHelper::getWaveRange(row.index);
        // Counts are whole and compared exactly. For wave 27 the lower one is 12 * 1.03^7 = 14.76,
        // cut to 14.
        EXPECT_EQ(r.monsterCount.min, row.countMin);
        EXPECT_EQ(r.monsterCount.max, row.countMax);
        EXPECT_NEAR(r.hp.min, row.hpMin, 1e-3 * row.hpMin);
        EXPECT_NEAR(r.hp.max, row.hpMax, 1e-3 * row.hpMax);
        EXPECT_NEAR(r.damage.min, row.damageMin, 1e-3 * row.damageMin);
        EXPECT_NEAR(r.damage.max, row.damageMax, 1e-3 * row.damageMax);
    }
    // One wave before each cap the value must still be below it: for wave 26 the upper count is 50
    // * 1.03^6 = 59.7, so the cap is not reached too early.
    EXPECT_LT(TdMapHelper::getWaveRange(26).monsterCount.max, 61);
    EXPECT_LT(TdMapHelper::getWaveRange(27).monsterCount.min, 15);
    // Speed does not grow with the index, unlike hit points and damage.
    EXPECT_FLOAT_EQ(TdMapHelper::getWaveRange(40).speed.min, 0.7f);
    EXPECT_FLOAT_EQ(TdMapHelper::getWaveRange(40).speed.max, 1.7f);
}

// Every drawn wave keeps the rules, over many seeds: regular waves inside their row scaled by the
// map, bosses carrying 20 to 30 regular monsters in one to six.
TEST(TdWaveGeneratorTest, DrawnWavesKeepTheRegularAndBossRules) {
    int bosses = 0, lateWaves = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        TdSeededRandom random(seed);
        // Levels run from 0 to 13 and distances from 20 to 59, so the seeds also vary the scale of
        // the map.
        const int32_t level = static_cast<int32_t>(seed % 14), distance = 20 + static_cast<int32_t>(seed % 40);
        // The map's factor: 1.05 to the power of the level, times half the distance over 25. Seed
        // 1 gives level 1 and distance 21, so 1.05 * 10.5 / 25 = 0.441.
        const double c = static_cast<double>(std::pow(1.05f, static_cast<float>(level)) * static_cast<float>(distance) * 0.5f / 25.f);
        for (int32_t index = 0; index < 12; ++index) {
            const TdWave w = TdMapHelper::generateTdWave(index, level, distance, random);
            const TdWaveRange range = TdMapHelper::getWaveRange(index);
            const TdMonsterStat& s = *w.monsterStat;
            // Only waves from index 4 can be bosses, so the boss share is taken over these: 8 per
            // seed, 3200 in all, enough to hold the share within 0.03.
            if (index >= 4) ++lateWaves;
            if (!w.isBossWave) {
                ASSERT_GE(w.monsterId, 1);
                ASSERT_LE(w.monsterId, 14);
                ASSERT_GE(w.count, range.monsterCount.min);
                ASSERT_LE(w.count, range.monsterCount.max);
                // A wave takes 0.7 to 3 s per monster, so ten monsters spawn over about 7 to 30 s.
                // The 1 taken off allows for the cut to whole seconds.
                ASSERT_GE(w.spawningDuration, static_cast<int32_t>(0.7f * static_cast<float>(w.count)) - 1);
                ASSERT_LE(w.spawningDuration, static_cast<int32_t>(3.0f * static_cast<float>(w.count)));
                // Hit points are cut to whole numbers after scaling, so a draw at the very bottom
                // may land just below the scaled minimum.
                ASSERT_GE(s.hp, std::floor(range.hp.min * c) - 1);
                ASSERT_LE(s.hp, range.hp.max * c);
                ASSERT_EQ(s.hp, std::trunc(s.hp)) << "hit points are whole";
                ASSERT_EQ(s.damage, std::trunc(s.damage));
                ASSERT_GE(s.speed, 0.69f);
                ASSERT_LE(s.speed, range.speed.max + 1e-4f);
                ASSERT_NEAR(s.speed * 100.f, std::round(s.speed * 100.f), 1e-3) << "two decimals";
                // The checks from here on are for bosses, whose count, speed and hit points follow
                // other bounds.
                continue;
            }
            ++bosses;
            ASSERT_GE(index, 4) << "waves 0 to 3 are never boss waves";
            ASSERT_GE(w.monsterId, 102);
            ASSERT_LE(w.monsterId, 117);
            ASSERT_GE(w.count, 1);
            ASSERT_LE(w.count, 6);
            ASSERT_GE(w.spawningDuration, static_cast<int32_t>(0.7f * static_cast<float>(w.count)));
            ASSERT_LE(w.spawningDuration, static_cast<int32_t>(3.0f * static_cast<float>(w.count)) + 1);
            ASSERT_GE(s.speed, 0.6f);
            ASSERT_LE(s.speed, 1.2f);
            // A boss wave shares out the hit points of 20 to 30 regular monsters, times 1.2. With
            // three bosses each one has 24 / 3 = 8 to 36 / 3 = 12 times a regular monster's.
            const double perMonster = 1.2 * 20 / w.count, perMonsterMax = 1.2 * 30 / w.count;
            ASSERT_GE(s.hp, (std::floor(range.hp.min * c) - 1) * perMonster * 0.999);
            ASSERT_LE(s.hp, range.hp.max * c * perMonsterMax * 1.001);
        }
    }
    // An 18 % chance from the fifth wave on.
    EXPECT_NEAR(static_cast<double>(bosses) / lateWaves, 0.18, 0.03);
}

TEST(TdWaveGeneratorTest, TheMapsDistanceScalesTheStats) {
    // At level 0 and distance 50 the factor is 1: wave 0's stats fall in row 0; at distance 25 halved.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        TdSeededRandom random(seed);
        const TdWave full = TdMapHelper::generateTdWave(0, 0, 50, random);
        EXPECT_GE(full.monsterStat->hp, 30);
        EXPECT_LE(full.monsterStat->hp, 100);
        EXPECT_GE(full.monsterStat->damage, 20);
        EXPECT_LE(full.monsterStat->damage, 30);
        // A second generator with the same seed repeats the same draws, so the distance is the one
        // thing that differs between the two waves.
        TdSeededRandom same(seed);
        const TdWave half = TdMapHelper::generateTdWave(0, 0, 25, same);
        // Both values are whole, so halving may be off by a rounding: 61.9 becomes 61, its half
        // 30.95 becomes 30, and 30 is compared with 30.5.
        EXPECT_LE(std::fabs(half.monsterStat->hp - full.monsterStat->hp / 2), 1.0);
    }
}

TEST(TdWaveGeneratorTest, TheSameSeedWritesTheSameWaves) {
    const auto a = TdMapHelper::generateTdWaves(0, 20, 5, 40, 77);
    const auto b = TdMapHelper::generateTdWaves(0, 20, 5, 40, 77);
    const auto other = TdMapHelper::generateTdWaves(0, 20, 5, 40, 78);
    ASSERT_EQ(a.size(), 20u);
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The statistics sit behind a shared pointer and the lists hold separate objects, so the
        // waves are compared through their JSON records and not by pointer.
        EXPECT_EQ(nlohmann::json(a[i]), nlohmann::json(b[i]));
        // One wave that differs is enough, since single waves could agree by chance.
        differs |= nlohmann::json(a[i]) != nlohmann::json(other[i]);
    }
    EXPECT_TRUE(differs);
}

TEST(TdMapAuthoringTest, AWaveRequestNeedsAllItsInputs) {
    struct Case {
        bool addWave;
        int32_t number, distance, level;
        bool runs;
    };
    // The first case is complete; each of the others spoils one input. A count of -1 is refused
    // just like 0.
    const Case cases[] = {
        {true, 3, 30, 2, true}, {false, 3, 30, 2, false}, {true, 0, 30, 2, false},
        {true, 3, 0, 2, false}, {true, 3, 30, 0, false},  {true, -1, 30, 2, false},
    };
    for (const Case& k : cases) {
        TdMapAsset map;
        map.addWave = k.addWave;
        map.numberWaveToAdd = k.number;
        map.distance = k.distance;
        map.level = k.level;
        // Two waves are there beforehand, so an accepted request for three gives five and a
        // refused one leaves two.
        map.listTdWave = TdMapHelper::generateTdWaves(0, 2, 1, 30, 5);
        TdSeededRandom random(9);
        EXPECT_EQ(map.applyAuthoringStep(random), k.runs);
        if (k.runs) {
            // An accepted request clears its flag and its number, so a further step on the same
            // record does not append the waves again.
            EXPECT_FALSE(map.addWave);
            EXPECT_EQ(map.numberWaveToAdd, 0);
            EXPECT_EQ(map.listTdWave.size(), 5u) << "appended after the two there were";
        } else {
            EXPECT_EQ(map.addWave, k.addWave) << "a refused request stays as it was";
            EXPECT_EQ(map.listTdWave.size(), 2u);
        }
    }
}

TEST(TdMapAuthoringTest, AppendedWavesContinueTheWaveIndex) {
    // Waves appended after four existing ones are drawn as waves 4 and on, so bosses may come.
    TdMapAsset map;
    map.level = 3;
    map.distance = 40;
    // Four waves fill the indices 0 to 3, in which no boss may come, so the next one is the first
    // that can be a boss.
    map.listTdWave = TdMapHelper::generateTdWaves(0, 4, 3, 40, 1);
    bool boss = false;
    for (uint64_t seed = 1; seed < 60 && !boss; ++seed) {
        // Each seed works on a fresh copy, so its wave is drawn as index 4. At a chance of 18 %
        // all 59 seeds would miss only about once in 100,000 tries.
        TdMapAsset copy = map;
        TdSeededRandom random(seed);
        copy.appendGeneratedWaves(1, random);
        boss = copy.listTdWave.back().isBossWave;
    }
    EXPECT_TRUE(boss);
}

TEST(TdMapRecordTest, BrokenRecordsNameTheirField) {
    // Builds a new valid record on each call, so that one case's damage does not reach the next.
    const auto good = [] {
        TdMapAsset m;
        m.room.listTile = {{0, 3}, {0, 8}, {2, 5}};
        m.room.tileDoor = 0;
        m.room.tileBed = 1;
        m.listMonsterPortal = {{0, -8}};
        m.listTdWave = TdMapHelper::generateTdWaves(0, 2, 1, 30, 3);
        return m;
    };
    // The field is the text the message must contain. The change is a plain function pointer,
    // which works because the lambdas below capture nothing.
    struct Case {
        const char* field;
        void (*breakIt)(TdMapAsset&);
    };
    // Each case breaks one rule: a door index past the three tiles, a bed on the door's tile, no
    // portal, an id between the regular ones up to 14 and the bosses from 102, a speed of 0 and a
    // width of 0.
    const Case cases[] = {
        {"room.tileDoor", [](TdMapAsset& m) { m.room.tileDoor = 7; }},
        {"room.tileBed", [](TdMapAsset& m) { m.room.tileBed = 0; }},
        {"listMonsterPortal", [](TdMapAsset& m) { m.listMonsterPortal.clear(); }},
        {"listTdWave[1].monsterId", [](TdMapAsset& m) { m.listTdWave[1].monsterId = 50; }},
        {"listTdWave[0].monsterStat.speed",
         [](TdMapAsset& m) { m.listTdWave[0].monsterStat = std::make_shared<TdMonsterStat>(TdMonsterStat{10, 1, 0}); }},
        {"width", [](TdMapAsset& m) { m.width = 0; }},
    };
    // The unbroken record has to pass first; otherwise an error found below might not come from
    // the change made there.
    RecordCheck ok("map.json");
    good().validate(ok);
    EXPECT_TRUE(ok.ok()) << ok.message();
    for (const Case& k : cases) {
        TdMapAsset m = good();
        k.breakIt(m);
        RecordCheck check("map.json");
        m.validate(check);
        // Searching for the field's path leaves the wording of the message free to change.
        EXPECT_NE(check.message().find(k.field), std::string::npos) << k.field << ": " << check.message();
    }
}

}  // namespace
