// The night's stage, wave and settings records: how they read, what their checks refuse (one rule
// per bad record, each naming the file and field), and what the loader's getters answer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Night/BossCounter.h"
#include "Game/Shared/GameStateVessim.h"
#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Records/VessimMapAsset.h"
#include "Records/WaveAsset.h"
#include "Records/RoomItemType.h"
#include "Records/PackageRewardType.h"
#include "Helper/DatabaseIds.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;

// Monsters 1 to 3 and heroes 1 and 2.
std::shared_ptr<PersistenceAsset> smallDatabase() {
    // The checks look up only whether an id exists, so the other fields keep their defaults. Tests
    // that need an unknown monster use ids outside 1 to 3, such as 0, 7 and 9.
    auto db = std::make_shared<PersistenceAsset>();
    for (int32_t id = 1; id <= 3; ++id) {
        SoulReaperAsset reaper;
        reaper.id = id;
        db->listSoulReaper.push_back(reaper);
    }
    for (int32_t id = 1; id <= 2; ++id) {
        HeroAsset hero;
        hero.id = id;
        db->listHero.push_back(hero);
    }
    return db;
}

// Passes every rule against `smallDatabase`. The bad cases change `listBossTimer[0]` and `[1]`, so
// both entries must stay; the getter test counts them as well.
StageAssetNight soundStage() {
    StageAssetNight s;
    s.duration = 240;
    s.playerCount = 4;
    s.maxBossLevel = 2;
    s.maxAiLevel = 1;
    s.listBossTimer = {{1, 20}, {2, 150}};
    return s;
}

// The bad cases reach `listWave[0].listBoss[1]` and `listWave[1].listBoss[0]`, so keep at least
// this shape. The JSON in the read test spells out the same waves and has to change along with
// them.
StageAssetNightEndless soundEndless() {
    StageAssetNightEndless e;
    WaveAsset first;
    first.duration = 30;
    first.listBoss = {{1, 1}, {2, 1}};
    WaveAsset second;
    second.duration = 40;
    second.listBoss = {{3, 2}};
    e.listWave = {first, second};
    return e;
}

// Chooses the form of `validate` at compile time by whether the record accepts the database ids.
// The branch not taken is never instantiated, so records with the one-argument form compile too.
template <class T>
std::vector<std::string> faultsOf(const T& record, const std::string& file) {
    // `file` becomes the prefix of each message, as in "S: duration: ...".
    RecordCheck check{file};
    // The records that name monsters are checked against the game database.
    if constexpr (requires { record.validate(check, DatabaseIds::night()); })
        record.validate(check, DatabaseIds::night());
    else
        record.validate(check);
    return check.errors();
}

// Swaps the process-wide game database for the small one, and the asset root for a scratch folder
// once a test calls `author`. Both are undone in `TearDown`, because later tests,
// `RecordsAuthored` among them, share the same process state.
class RecordsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        PersistenceAsset::setInstance(smallDatabase());
        // Saved before any `author` call can replace it. The scratch root is only created here; a
        // test that authors nothing keeps reading from the original root.
        original_ = engine::Resources::assetRoot();
        root_ = h.dataDir() / "assets";
        fs::create_directories(root_);
    }
    // Runs after a failed ASSERT too, so a test that stops early still gives back the asset root
    // and leaves no small database behind.
    void TearDown() override {
        engine::Resources::setAssetRoot(original_);
        PersistenceAsset::setInstance(nullptr);
    }
    // Writes `text` at assets/<path>.json of a scratch asset root and reads from that root.
    void author(const std::string& path, const std::string& text) {
        const fs::path file = root_ / (path + ".json");
        // The paths contain folders, as in `Map/Survival/1`, and an output stream does not create
        // missing ones.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // getter opens the file.
        std::ofstream(file) << text;
        engine::Resources::setAssetRoot(root_);
    }

    fs::path original_;
    // Lies inside the headless data folder, apart from the authored assets.
    fs::path root_;
};

TEST_F(RecordsTest, StageAndWaveTablesReadFromJsonWithEnumsByName) {
    const auto stage = nlohmann::json::parse(R"({
        "duration": 240, "playerCount": 4, "maxBossLevel": 2, "maxAiLevel": 1,
        "listBossTimer": [{"bossId": 1, "time": 20}, {"bossId": 2, "time": 150}],
        "listReward": [{"rewardType": "Diamond", "amount": 5}]})").get<StageAssetNight>();
    EXPECT_EQ(stage.duration, 240);
    ASSERT_EQ(stage.listBossTimer.size(), 2u);
    EXPECT_EQ(stage.listBossTimer[1].bossId, 2);
    EXPECT_FLOAT_EQ(stage.listBossTimer[1].time, 150.f);
    ASSERT_EQ(stage.listReward.size(), 1u);
    EXPECT_EQ(stage.listReward[0].rewardType, PackageRewardType::Diamond);

    const auto endless = nlohmann::json::parse(R"({
        "listWave": [{"duration": 30, "listBoss": [{"id": 1, "level": 1}, {"id": 2, "level": 1}]},
                     {"duration": 40, "listBoss": [{"id": 3, "level": 2}]}]})").get<StageAssetNightEndless>();
    // Compares whole waves, so each duration, monster id and level has to match.
    EXPECT_EQ(endless.listWave, soundEndless().listWave);
    // The JSON leaves `listReward` out: a missing list reads as empty and is no error.
    EXPECT_TRUE(endless.listReward.empty());

    // Written by name, read back by name; an unknown name is refused.
    EXPECT_EQ(nlohmann::json(GameStateVessim::Ended), "Ended");
    EXPECT_EQ(nlohmann::json("Playing").get<GameStateVessim>(), GameStateVessim::Playing);
    // The cast to void only marks the result as unused; what counts is that the conversion throws.
    EXPECT_THROW((void)nlohmann::json("Paused").get<GameStateVessim>(), nlohmann::json::exception);
}

TEST_F(RecordsTest, WaveCloneOwnsItsEntriesAndCountersStartEmpty) {
    const WaveAsset wave = soundEndless().listWave[0];
    WaveAsset copy = wave.clone();
    EXPECT_EQ(copy, wave);
    // Three kinds of change, to an entry, to the list's length and to a plain field. The original
    // must show none of them, so `clone` may not share its list.
    copy.listBoss[0].level = 9;
    copy.listBoss.push_back({3, 1});
    copy.duration = 5;
    EXPECT_EQ(wave.listBoss.size(), 2u);
    EXPECT_EQ(wave.listBoss[0].level, 1);
    EXPECT_EQ(wave.duration, 30);

    BossCounter counter;
    EXPECT_EQ(counter, BossCounter(0, 0));
    // Alive is the first count less the second: 3 - 1 = 2.
    EXPECT_EQ(BossCounter(3, 1).alive(), 2);
}

TEST_F(RecordsTest, EachBrokenRuleOfAStageOrWaveGivesItsOneMessage) {
    // The unspoiled records must pass first, so that each message below can come only from the one
    // change made.
    ASSERT_TRUE(faultsOf(soundStage(), "S").empty());
    ASSERT_TRUE(faultsOf(soundEndless(), "E").empty());
    ASSERT_TRUE(faultsOf(StageAssetNightEndless(), "E").empty()) << "no authored wave: the night generates them";

    struct BadStage {
        std::function<void(StageAssetNight&)> spoil;
        std::string message;
    };
    // Ranges are tried just outside both ends, such as 0 and 17 for 1 to 16. The NaN case is there
    // because NaN compares false with everything: a plain `time < 0` test would let it through.
    const std::vector<BadStage> stages = {
        {[](auto& s) { s.duration = 0; }, "S: duration: must be above 0, is 0"},
        {[](auto& s) { s.playerCount = 0; }, "S: playerCount: must be 1 to 16, is 0"},
        {[](auto& s) { s.playerCount = 17; }, "S: playerCount: must be 1 to 16, is 17"},
        {[](auto& s) { s.maxAiLevel = 0; }, "S: maxAiLevel: must be 1 to 5, is 0"},
        {[](auto& s) { s.maxAiLevel = 6; }, "S: maxAiLevel: must be 1 to 5, is 6"},
        {[](auto& s) { s.maxBossLevel = -1; }, "S: maxBossLevel: must be at least 0, is -1"},
        {[](auto& s) { s.listBossTimer[1].time = -0.5f; }, "S: listBossTimer[1].time: must be at least 0, is -0.5"},
        {[](auto& s) { s.listBossTimer[1].time = std::nanf(""); }, "S: listBossTimer[1].time: must be at least 0, is nan"},
        {[](auto& s) { s.listBossTimer[0].bossId = 9; }, "S: listBossTimer[0].bossId: no monster has id 9"},
    };
    for (const BadStage& c : stages) {
        // Starts again from a sound stage, so each case holds one fault.
        StageAssetNight s = soundStage();
        c.spoil(s);
        EXPECT_EQ(faultsOf(s, "S"), std::vector<std::string>{c.message});
    }

    struct BadEndless {
        std::function<void(StageAssetNightEndless&)> spoil;
        std::string message;
    };
    // The indices in the messages count from 0 and name the full way to the field, so a fault in
    // the second wave reads `listWave[1]`.
    const std::vector<BadEndless> waves = {
        {[](auto& e) { e.listWave[1].duration = 0; }, "E: listWave[1].duration: must be above 0, is 0"},
        {[](auto& e) { e.listWave[0].listBoss[1].level = 0; }, "E: listWave[0].listBoss[1].level: must be at least 1, is 0"},
        {[](auto& e) { e.listWave[1].listBoss[0].id = 0; }, "E: listWave[1].listBoss[0].id: no monster has id 0"},
    };
    for (const BadEndless& c : waves) {
        StageAssetNightEndless e = soundEndless();
        c.spoil(e);
        EXPECT_EQ(faultsOf(e, "E"), std::vector<std::string>{c.message});
    }
}

TEST_F(RecordsTest, StageGetterRefusesBadRecordsAndTheCallerGetsNone) {
    author("StageAssetNight/1", nlohmann::json(soundStage()).dump());
    // Breaks two rules at once; both messages are looked for in the log below, so the check must
    // not stop at the first.
    author("StageAssetNight/2", R"({"duration": 0, "playerCount": 20, "maxAiLevel": 1})");
    author("StageAssetNight/3", R"({"duration": "long", "playerCount": 2, "maxAiLevel": 1})");
    // Cut off in the middle of an object, so it fails in the parser, before any field is read.
    author("StageAssetNight/4", R"({"duration": 60, )");

    const auto good = NightRecordLoader::getStageAssetNight(1);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->listBossTimer.size(), 2u);

    EXPECT_FALSE(NightRecordLoader::getStageAssetNight(2).has_value());
    // The log names the record by its path without the extension, which tells the author which
    // file to open.
    EXPECT_TRUE(h.logged("StageAssetNight/2: duration: must be above 0, is 0"));
    EXPECT_TRUE(h.logged("StageAssetNight/2: playerCount: must be 1 to 16, is 20"));

    EXPECT_FALSE(NightRecordLoader::getStageAssetNight(3).has_value());  // a field of the wrong type
    EXPECT_TRUE(h.logged("StageAssetNight/3"));
    // For a value of the wrong type the log must also point to the field, here as a path within
    // the JSON.
    EXPECT_TRUE(h.logged("/duration"));

    EXPECT_FALSE(NightRecordLoader::getStageAssetNight(4).has_value());  // not JSON at all
    EXPECT_TRUE(h.logged("StageAssetNight/4"));

    EXPECT_FALSE(NightRecordLoader::getStageAssetNight(5).has_value());  // none there
    // A bad or missing record has to end as an empty optional. The harness must count no
    // exception, whether the text did not parse, a field had the wrong type or a rule was broken.
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(RecordsTest, EndlessTableLiesBesideTheEndlessMaps) {
    // Compares only the leading part, so the table's own file name stays free to change while its
    // folder does not.
    EXPECT_EQ(ResourceLoader::pathStageAssetNightEndless().substr(0, ResourceLoader::FOLDER_ENDLESS.size()),
              ResourceLoader::FOLDER_ENDLESS);
    EXPECT_EQ(ResourceLoader::pathEndlessMap(2), std::string(ResourceLoader::FOLDER_ENDLESS) + "/2");

    author(ResourceLoader::pathStageAssetNightEndless(), nlohmann::json(soundEndless()).dump());
    const auto endless = NightRecordLoader::getStageAssetNightEndless();
    ASSERT_TRUE(endless.has_value());
    EXPECT_EQ(endless->listWave, soundEndless().listWave);

    // Overwrites the file that was just read. The second call must read it afresh, since an answer
    // kept from the first would still hold the good table.
    author(ResourceLoader::pathStageAssetNightEndless(), R"({"listWave": [{"duration": 30, "listBoss": [{"id": 7}]}]})");
    EXPECT_FALSE(NightRecordLoader::getStageAssetNightEndless().has_value());
    EXPECT_TRUE(h.logged("listWave[0].listBoss[0].id: no monster has id 7"));
}

TEST_F(RecordsTest, MapGettersRefuseAMapThatBreaksItsRules) {
    // A closed 3 by 3 room with one open cell and no `playerSpawningPoint`, which is the field the
    // log has to name.
    author("Map/Survival/1", R"({"mapSize": [3, 3], "grid": ["###", "#.#", "###"]})");
    EXPECT_FALSE(NightRecordLoader::getSurvivalMap(1).has_value());
    EXPECT_TRUE(h.logged("Map/Survival/1: playerSpawningPoint"));
    // Nothing is authored at this id under the scratch root, so a missing map gives none, just as
    // a refused one does.
    EXPECT_FALSE(NightRecordLoader::getReaperMap(9).has_value());
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(RecordsTest, TemplateGettersAnswerTheRegisteredPathOrNone) {
    const auto build = [](engine::GameObject*) { return engine::GameObject::create("t"); };
    for (const char* path : {"BotPlayer/3", "MainPlayer/3", "BossBot/2", "BossMain/2", "RoomItem/Turret/30",
                             "RoomItem/Door/7", "ItemResource/Gold"})
        engine::Resources::registerTemplate(path, build);

    EXPECT_EQ(ResourceLoader::getBotPlayerPrefab(3), "BotPlayer/3");
    EXPECT_EQ(ResourceLoader::getMainPlayerPrefab(3), "MainPlayer/3");
    EXPECT_EQ(ResourceLoader::getBossBotPrefab(2), "BossBot/2");
    EXPECT_EQ(ResourceLoader::getBossMainPrefab(2), "BossMain/2");
    // Level 45 is answered with the level 30 template, so levels above the top one fall back to
    // it. The door at level 7 keeps its own number.
    EXPECT_EQ(ResourceLoader::getRoomItemPrefab(RoomItemType::Turret, 45), "RoomItem/Turret/30");
    EXPECT_EQ(ResourceLoader::getRoomItemPrefab(RoomItemType::Door, 7), "RoomItem/Door/7");
    EXPECT_EQ(ResourceLoader::getItemResource(PackageRewardType::Gold), "ItemResource/Gold");

    EXPECT_FALSE(ResourceLoader::getBotPlayerPrefab(99).has_value());
    EXPECT_FALSE(ResourceLoader::getBossMainPrefab(99).has_value());
    // A number cast to the enum, matching no item type, has to give none and no exception.
    EXPECT_FALSE(ResourceLoader::getRoomItemPrefab(static_cast<RoomItemType>(999), 7).has_value());
    // Only the gold resource was registered above, so a valid reward type without a template gives
    // none as well.
    EXPECT_FALSE(ResourceLoader::getItemResource(PackageRewardType::Diamond).has_value());
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(RecordsTest, SceneSettingsReadTheirMaskAndCurveAndRefuseBadValues) {
    const auto settings = nlohmann::json::parse(R"({
        "testMap": true, "testingMode": "Reaper", "mapIdForTest": 3, "turretLayerMask": [0, 9],
        "bossLevelUpCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}})")
                              .get<VessimCitadelSettings>();
    EXPECT_TRUE(settings.testMap);
    EXPECT_EQ(settings.testingMode, PlayMode::Reaper);
    // The JSON lists layer numbers and the getter answers a bit mask: layers 0 and 9 give 1 + 512
    // = 513.
    EXPECT_EQ(settings.turretLayerMask(), (1 << 0) | (1 << 9));
    EXPECT_FLOAT_EQ(settings.bossLevelUpCurve.evaluate(1), 2.f);
    EXPECT_TRUE(faultsOf(settings, "N").empty());

    struct Bad {
        std::function<void(VessimCitadelSettings&)> spoil;
        std::string message;
    };
    // Layer 32 is one past the last bit of a 32-bit mask, and the message gives its place in the
    // list, `[1]`. The curve leaves its first key at a slope of -4, so at time 0.01 it is already
    // near -0.04 although neither key is negative; checking the keys alone would miss it.
    const std::vector<Bad> cases = {
        {[](auto& s) { s.turretLayers = {9, 32}; }, "N: turretLayerMask[1]: must be 0 to 31, is 32"},
        {[](auto& s) { s.mapIdForTest = 0; }, "N: mapIdForTest: must be at least 1, is 0"},
        // Both keys at 0 or above, but the slopes dip below 0 between them.
        {[](auto& s) { s.bossLevelUpCurve = engine::AnimationCurve({{0, 0, 0, -4}, {1, 1, 0, 0}}); },
         "N: bossLevelUpCurve: falls below 0 at 0.010000"},
    };
    for (const Bad& c : cases) {
        // Copies the settings parsed above, which were shown to pass, so that each case adds a
        // single fault.
        VessimCitadelSettings s = settings;
        c.spoil(s);
        const auto faults = faultsOf(s, "N");
        // Must stop the test here on any other count, because the next line reads `faults[0]`.
        ASSERT_EQ(faults.size(), 1u) << c.message;
        // Matches only the start of the message, which lets the text go on after the expected
        // part.
        EXPECT_EQ(faults[0].substr(0, c.message.size()), c.message);
    }
}

// The authored night records pass these checks (the real database and asset root).
TEST(RecordsAuthored, EveryAuthoredStageTheEndlessTableAndTheSettingsLoad) {
    // Built by hand because this is a plain TEST without the `RecordsTest` fixture, so neither the
    // small database nor the scratch root is in place.
    vessim::test::Headless h;
    int stages = 0;
    // Walks the map ids upwards from 1 and ends at the first one without a file, so stages need
    // unbroken numbering to be covered.
    for (int32_t mapId = 1; engine::Resources::exists(ResourceLoader::pathStageAssetNight(mapId) + ".json"); ++mapId) {
        EXPECT_TRUE(NightRecordLoader::getStageAssetNight(mapId).has_value()) << "stage " << mapId;
        ++stages;
    }
    // Fails when the loop found no stage at all, for instance under a wrong asset root, where
    // nothing would have been checked.
    EXPECT_GT(stages, 0);
    // The endless table is optional, since the night generates its waves without one; the settings
    // below must exist.
    if (engine::Resources::exists(ResourceLoader::pathStageAssetNightEndless() + ".json")) {
        EXPECT_TRUE(NightRecordLoader::getStageAssetNightEndless().has_value());
    }
    EXPECT_TRUE(ResourceLoader::loadValid<VessimCitadelSettings>(VessimCitadelSettings::PATH).has_value());
    // Goes through the log as well, so a refusal that did not show in the results above still
    // fails, with its line printed.
    for (const std::string& line : h.logLines())
        EXPECT_EQ(line.find("refused"), std::string::npos) << line;
}

}  // namespace
