// Authored files under the asset root that a bad edit or a bad download damaged: each loader reports
// the file and the fault once and falls back; nothing aborts, hangs or rewrites the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "App/GameContent.h"
#include "Game/Night/BossTemplates.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/TowerDefense/TdSeededRandom.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Records/StageAsset.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/UiButtonRaid.h"
#include "Helper/AdHelper.h"
#include "Helper/BiscuitHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/CrystalHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupReviveDoor.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Game/Night/Windows/PopupStartReaperGame.h"
#include "Popup/PopupSurvivalPass.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Game/TowerDefense/TdMapAsset.h"
#include "Game/TowerDefense/TdMapHelper.h"
#include "Helper/BossHelper.h"
#include "Helper/DatabaseLists.h"
#include "Helper/GemDatabase.h"
#include "Helper/GoldHelper.h"
#include "Helper/HelperConstants.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StaminaHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/TalentHelperVc.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "game/helper/HelperTestSupport.h"
#include "game/damage/FileText.h"
#include "support/ReturningPlayer.h"

namespace fs = std::filesystem;

namespace {

using vessim::test::readAll;

// A copy of the shipped assets in a folder of its own, made the asset root while the test runs.
class AssetCopy {
public:
    // The shipped root is remembered before use() replaces it. The process id and the test's name
    // keep tests that run side by side apart, and a folder left over under the same name is
    // removed before the copy.
    AssetCopy() : original_(engine::Resources::assetRoot()) {
        root_ = fs::temp_directory_path() / ("vessim-assets-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::copy(original_, root_, fs::copy_options::recursive);
        use();
    }
    // Makes the copy the asset root again (every boot sets the root from its configuration).
    void use() const { engine::Resources::setAssetRoot(root_); }
    // The root goes back to the shipped assets before the folder is deleted, so it never names a
    // folder that is gone.
    ~AssetCopy() {
        engine::Resources::setAssetRoot(original_);
        fs::remove_all(root_);
    }
    // Replaces the whole file in the copy; the shipped one under original_ is not touched and
    // remains the source for restore().
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string read(const std::string& file) const { return readAll(root_ / file); }
    // The damaged file is still there, and copy_file reports an error on an existing target unless
    // it is told to overwrite.
    void restore(const std::string& file) const { fs::copy_file(original_ / file, root_ / file, fs::copy_options::overwrite_existing); }

private:
    fs::path original_;
    fs::path root_;
};

// nested(2) is "[[]]": the brackets balance, so the text is well-formed JSON and its depth is the
// only thing wrong with it.
std::string nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// The damages a file is tried with.
struct Damage {
    const char* name;
    // Receives the shipped text and returns what is written in its place; most entries below
    // ignore the argument.
    std::function<std::string(const std::string& good)> make;
};
// Each entry fails at a different point: no text at all, JSON that ends halfway, bytes that cannot
// occur in UTF-8, well-formed JSON that is far too deep, and a well-formed array where an object
// is expected.
const Damage kFileDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"not UTF-8", [](const std::string&) { return std::string("{\"listHero\": [\"\xff\xfe\"]}"); }},
    {"nested 200000 deep", [](const std::string&) { return "{\"listHero\": " + nested(200000) + "}"; }},
    {"not a record", [](const std::string&) { return std::string("[1, 2, 3]"); }},
};

class DamagedAssetsTest : public vessim::test::HeadlessTest {};

TEST_F(DamagedAssetsTest, ADamagedGameDatabaseIsReadOnceReportedOnceAndEveryReaderFallsBack) {
    AssetCopy assets;
    const std::string good = assets.read("Data/PersistenceAsset.json");
    for (const Damage& d : kFileDamages) {
        SCOPED_TRACE(d.name);
        assets.write("Data/PersistenceAsset.json", d.make(good));
        // Both records are held once read, so both are dropped in each round; otherwise the second
        // round would still see the result of the first.
        PersistenceAsset::setInstance(nullptr);
        GemDatabase::setInstance(nullptr);
        // The log keeps growing over the rounds, so the notices are counted from this position on.
        const size_t before = h.logLines().size();
        // The first reader meets the damage. The gem list and both sets of templates follow as
        // further readers of the same file, and none of them may add a second notice.
        EXPECT_TRUE(PersistenceAsset::instance().listHero.empty());
        EXPECT_TRUE(GemDatabase::instance().listGem.empty());
        // The templates that list the heroes and the reapers read the same record and register their fallbacks.
        BossTemplates::registerAll();
        SurvivorTemplates::registerAll();
        EXPECT_TRUE(gameDatabaseDamaged());
        int notices = 0;
        for (size_t i = before; i < h.logLines().size(); ++i)
            if (h.logLines()[i].find("Data/PersistenceAsset") != std::string::npos) ++notices;
        EXPECT_EQ(notices, 1) << "one notice for the whole file, whoever reads it";
    }
    // The way back: with the good file in place and the held records dropped, the damaged state
    // must clear and the heroes must be read again.
    assets.restore("Data/PersistenceAsset.json");
    PersistenceAsset::setInstance(nullptr);
    GemDatabase::setInstance(nullptr);
    EXPECT_FALSE(gameDatabaseDamaged());
    EXPECT_FALSE(PersistenceAsset::instance().listHero.empty());
}

TEST_F(DamagedAssetsTest, DayEnemiesNestedTooDeepAreRefusedWithTheFileNamed) {
    AssetCopy assets;
    assets.write("Day/EnemyAsset.json", "{\"listEnemy\": " + nested(200000) + "}");
    // Drops the held list so that the next call to listEnemy() goes to the file; the same is
    // needed again after the restore.
    EnemyDatabase::setInstance(nullptr);
    EXPECT_TRUE(EnemyDatabase::listEnemy().empty());
    EXPECT_TRUE(h.logged("Day/EnemyAsset.json"));
    EXPECT_TRUE(h.logged("nested deeper than"));
    assets.restore("Day/EnemyAsset.json");
    EnemyDatabase::setInstance(nullptr);
    EXPECT_FALSE(EnemyDatabase::listEnemy().empty());
}

// A fraction no int holds, where a record wants a count or a factor: the stage is refused with the
// file named (turning it into the field's type would be undefined), and the shipped stage reads again.
TEST_F(DamagedAssetsTest, ADayStageWithANumberBeyondAnyIntIsRefusedWithTheFileNamed) {
    AssetCopy assets;
    const std::string file = StageAsset::path(1) + ".json";
    const std::string shipped = assets.read(file);
    for (const char* field : {"number", "enemyId"}) {
        SCOPED_TRACE(field);
        // Parsed afresh from the shipped text for each field, so one field at a time is damaged
        // and the refusal can be put down to it.
        nlohmann::json doc = nlohmann::json::parse(shipped);
        // 3e42 is valid JSON, so parsing succeeds and the fault can show only when the number is
        // turned into the field's type. It is also beyond the range of a float, which ends near
        // 3.4e38.
        doc["listWave"][0]["listWaveStep"][0][field] = 3e42;
        assets.write(file, doc.dump());
        const size_t before = h.logLines().size();
        EXPECT_FALSE(StageAsset::load(1));
        bool named = false;
        // File name and fault must stand in the same log line; two separate lines that hold one
        // each do not count.
        for (size_t i = before; i < h.logLines().size(); ++i)
            named = named || (h.logLines()[i].find(file) != std::string::npos && h.logLines()[i].find("a number beyond") != std::string::npos);
        EXPECT_TRUE(named);
    }
    assets.restore(file);
    EXPECT_TRUE(StageAsset::load(1));
}

TEST_F(DamagedAssetsTest, SurvivorCountsAndSizesOfTheLargestIntAreBroughtToWhatARunCanBear) {
    AssetCopy assets;
    const std::string path = "Survivor/AssetHolderSurvivor.json";
    // Every whole number of the shipped asset set to the largest int.
    const std::string damaged = std::regex_replace(assets.read(path), std::regex(R"(:\s*-?\d+(\s*[,\n}]))"), ": 2147483647$1");
    // Makes sure that the pattern matched something. "count": 3, becomes "count": 2147483647, with
    // the comma put back by $1, while 1.5 stays as it is because a point follows its first digits.
    ASSERT_NE(damaged, assets.read(path));
    assets.write(path, damaged);
    h.restart();  // the asset is read again after a boot
    // The restart has set the root back to the configured one, so the copy must be chosen again
    // before shared() reads the asset; in the other order the shipped values would be checked.
    assets.use();
    // The damaged asset loads instead of being refused: its values are brought down to limits,
    // which the loops below check record by record.
    const SurvivorAsset& a = AssetHolderSurvivor::shared();
    for (const HeroSkill& s : a.heroBattleAsset.skills) {
        EXPECT_LE(s.count, 32);
        EXPECT_LE(s.goThroughCount, 100);
        EXPECT_LE(s.speed, 100000.f);
    }
    EXPECT_LE(a.heroBattleAsset.hp, 100000.f);
    // An empty list would let the loop below pass without checking a single wave.
    ASSERT_FALSE(a.listMonsterWaveAsset.empty());
    for (const MonsterWave& w : a.listMonsterWaveAsset) {
        EXPECT_LE(w.count, 1000);
        EXPECT_LE(w.killingXp, 1000000);
        EXPECT_LE(w.appearingTime, 86400.f);
    }
    for (const UpgradeSingleTypeAsset& track : a.listUpgradeAsset)
        for (const SkillUpgradeStep& step : track.listStep) EXPECT_LE(step.skillValue.count, 32);
    // The notice names the file, the path to the value and the value as it was written, so an
    // editor of the file can find it.
    EXPECT_TRUE(h.logged("Survivor/AssetHolderSurvivor.json: heroBattleAsset.skills[0].count is 2147483647"));

    // A run on that asset plays on (before the limits, its first wave alone asked for 2^31 monsters).
    vessim::registerGameContent();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_SURVIVOR));
    // Real time, unlike seconds(), which advances the game's clock: five game seconds must not
    // take a minute to compute, as they could with far too many monsters.
    const auto started = std::chrono::steady_clock::now();
    seconds(5.f);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_SURVIVOR);
}

TEST_F(DamagedAssetsTest, TheWaveGeneratorStopsAtTheMostWavesAMapHolds) {
    TdMapAsset map;
    map.level = 1;
    map.distance = 25;
    TdSeededRandom random(7);
    map.appendGeneratedWaves(5, random);
    EXPECT_EQ(map.listTdWave.size(), 5u);
    // The map already holds 5 waves, so 5 + 2147483647 would overflow an int. The generator has to
    // stop at MAX_WAVES, counting the waves that were there before.
    map.appendGeneratedWaves(2147483647, random);
    EXPECT_EQ(map.listTdWave.size(), static_cast<size_t>(TdMapAsset::MAX_WAVES));
    EXPECT_TRUE(h.logged("a map holds at most 1000"));
    // The same limit by way of the authoring fields, on a map that is already full: the step still
    // reports that it ran, but adds no wave.
    map.addWave = true;
    map.numberWaveToAdd = 2147483647;
    EXPECT_TRUE(map.applyAuthoringStep(random));
    EXPECT_EQ(map.listTdWave.size(), static_cast<size_t>(TdMapAsset::MAX_WAVES));
    // The third way in, which builds a list of its own without a map, keeps the same limit.
    EXPECT_EQ(TdMapHelper::generateTdWaves(0, 2147483647, 1, 25, 7).size(), static_cast<size_t>(TdMapAsset::MAX_WAVES));
}

// The whole program on a damaged database: the home opens and says so, no mode opens, and the save
// the player comes back to is the one they had.
class DamagedDatabaseHomeTest : public vessim::test::ReturningPlayerTest {};

TEST_F(DamagedDatabaseHomeTest, TheHomeSaysTheDataIsDamagedOpensNoModeAndLeavesTheSaveAsItWas) {
    returningPlayer("-damaged-db");
    // Progress that only the database resolves: a bought hero and reaper, a talent, pass claims.
    restoreSaved();
    bootGame();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    seconds(8.f);
    // These changes are made while the database is whole, because ids such as the talent's are
    // taken from it. They give the save entries that a reader with empty lists could be tempted to
    // drop or reset.
    HeroHelper::setOwned(3);
    HeroHelper::setCurrentPlayerId(3);
    BossHelper::setCurrentBossId(2);
    TalentHelperVc::setOwnedTalent(PersistenceAsset::instance().listTalentVessim.front().talentLeft.id);
    SurvivalPassHelper::onSpendStamina(95);
    SurvivalPassHelper::setLastClaimedPassFreeIndex(1);
    GoldHelper::update(500, true);
    h.quitAndRestart();
    // Read from the file after the quit, so it holds what was really stored and not merely what
    // was in memory.
    nlohmann::json before = nlohmann::json::parse(readAll(h.dataDir() / "prefs.json"))["values"];

    AssetCopy assets;
    // The first 5000 bytes of the file: the text breaks off inside the record, as after an
    // interrupted download.
    assets.write("Data/PersistenceAsset.json", assets.read("Data/PersistenceAsset.json").substr(0, 5000));
    h.restart();
    // Stands between the restart and bootGame(): the restart resets the root, and the boot must
    // already find the damaged copy.
    assets.use();
    bootGame();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    seconds(8.f);
    // Created once the home is reached, so that it records the messages of the attempts below.
    ToastRecorder toasts;
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    EXPECT_NE(engine::GameObject::find("DamagedDataBanner"), nullptr);

    for (const char* mode : {SceneHelper::SCENE_GAME_NIGHT, SceneHelper::SCENE_GAME_DAY, SceneHelper::SCENE_SURVIVOR,
                             SceneHelper::SCENE_TOWER_DEFENSE}) {
        SCOPED_TRACE(mode);
        // Tries the faded transition, the direct load and the asynchronous load in turn. The last
        // must return null, and the pause after them gives a load that was started anyway the time
        // to show.
        SceneHelper::performSceneTransition(mode, 0.1f, 0.1f, 0.1f);
        SceneHelper::loadScene(mode);
        EXPECT_EQ(SceneHelper::loadSceneAsync(mode), nullptr);
        seconds(1.f);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    }
    // The way into a night from the home takes nothing when it cannot open the night.
    const int32_t stamina = StaminaHelper::stamina();
    engine::GameObject* lobby = engine::GameObject::find("Lobby");
    ASSERT_NE(lobby, nullptr);
    const auto worlds = lobby->getComponentsInChildren<PageWorld>();
    ASSERT_FALSE(worlds.empty());
    worlds.front()->onClickButtonEnter();
    seconds(2.f);
    EXPECT_EQ(StaminaHelper::stamina(), stamina);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().message, std::string(GAME_DATA_DAMAGED_MESSAGE));

    // Play the home for a while, quit, put the database back and start again.
    auto home = vessim::makeAutoplay("home");
    ASSERT_NE(home, nullptr);
    vessim::AutoplayOptions options;
    options.mode = "home";
    options.seconds = 20.f;
    home->start(options);
    // At 60 frames a second this is at most 1200 frames, the 20 s that the options ask for; a
    // driver that never finishes cannot hang the test.
    for (int i = 0; i < 60 * 20 && !home->finished(); ++i) frames(1);
    // The driver is released before the run it plays in is shut down.
    home.reset();
    // No assets.use() follows this restart, so the root is the shipped one again and the run
    // starts on the good database, although the damaged copy still exists.
    h.quitAndRestart();

    const nlohmann::json after = nlohmann::json::parse(readAll(h.dataDir() / "prefs.json"))["values"];
    // What every start and every minute at home moves by itself.
    for (std::string_view key : {HelperText::KEY_SESSION_COUNT, HelperText::KEY_ONLINE_TIME_IN_DAY, HelperText::KEY_LAST_ONLINE_DATE})
        before.erase(std::string(key));
    // The comparison goes one way: what was stored before must still be there with the same value,
    // while entries that are new since then are accepted.
    for (const auto& [key, value] : before.items()) {
        SCOPED_TRACE(key);
        // Ends the test on a missing key, because at() on the next line would throw for it.
        ASSERT_TRUE(after.contains(key)) << "a stored entry was dropped";
        EXPECT_EQ(after.at(key), value);
    }
}

// Every way of spending, on a damaged database: each is refused with the one message and takes
// nothing from any balance, and the game stays at home.
class DamagedDataSpendTest : public vessim::test::ReturningPlayerTest {
protected:
    // The defaulted comparison covers all eight balances, so a change in one of them, up or down,
    // counts as a difference.
    struct Balances {
        int32_t stamina, diamonds, gold, crystals, soulStones, tickets, biscuits, deathPieces;
        bool operator==(const Balances&) const = default;
    };
    // The values are matched to the members by position; the order here must follow the
    // declaration order in Balances.
    static Balances balances() {
        return {StaminaHelper::stamina(),   DiamondHelper::value(),      GoldHelper::value(),
                CrystalHelper::value(),     SoulStoneHelper::value(),    FreeAdTicketHelper::value(),
                BiscuitHelper::biscuits(),  BossPieceHelper::deathPieces()};
    }
    // Searches from the back and so returns the last W under the canvas that is not being
    // destroyed. A window that was just closed may still be among the children and must not
    // receive the tap. Null when there is no canvas or no such window.
    template <class W>
    static W* window() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas || !canvas->canvasTransform) return nullptr;
        const auto all = canvas->canvasTransform->gameObject()->getComponentsInChildren<W>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->gameObject()->isDestroying()) return *it;
        return nullptr;
    }
    // The first C found below the Lobby object, or null when the lobby or the component is
    // missing. The ways below use the result without a check, so they depend on the home being
    // loaded.
    template <class C>
    static C* onHome() {
        engine::GameObject* lobby = engine::GameObject::find("Lobby");
        if (!lobby) return nullptr;
        const auto all = lobby->getComponentsInChildren<C>(true);
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(DamagedDataSpendTest, EveryWayOfSpendingIsRefusedWithTheMessageAndTakesNothing) {
    returningPlayer("-damaged-spend");
    restoreSaved();
    bootGame();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    seconds(8.f);
    // Enough of everything for any of the ways below to take something.
    StaminaHelper::setStamina(30);
    DiamondHelper::update(5000, false);
    GoldHelper::update(5000, false);
    CrystalHelper::update(5000, false);
    SoulStoneHelper::update(500, false);
    FreeAdTicketHelper::update(3, false);
    BiscuitHelper::update(500);
    BossPieceHelper::updateDeathPiece(500);
    StageHelper::setReached(GameMode::Day, 3);
    // The balances are stored while the database is whole. The damaged run then starts with
    // plenty, and a refusal cannot be put down to an empty purse.
    h.quitAndRestart();

    AssetCopy assets;
    // Breaks off inside an open array, so the parse fails at the end of the text.
    assets.write("Data/PersistenceAsset.json", "{\"listSurvivalPass\": [");
    h.restart();
    assets.use();
    bootGame();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    seconds(8.f);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_NE(canvas, nullptr);

    // The name appears in failure messages; tap does what the player's press would do, including
    // opening the window that holds the button.
    struct Way {
        const char* name;
        std::function<void()> tap;
    };
    // Ways with a window first show it through the canvas and then fetch it with window<W>(), so
    // the press goes to the window just opened. The last three call the spending code directly,
    // with no button in between.
    const Way ways[] = {
        {"the play page's Start", [] { onHome<PageWorld>()->onClickButtonEnter(); }},
        {"the endless card", [] { onHome<CardEndlessChallenge>()->onClick(); }},
        {"a raid", [] { onHome<UiButtonRaid>()->onClick(); }},
        {"the survivor difficulty start",
         [canvas] {
             canvas->showPopupSelectLevelSvv();
             window<PopupSelectLevelSvv>()->onClickDifficulty(0);
         }},
        {"the tower-defence level start",
         [canvas] {
             canvas->showPopupSelectLevelTd();
             window<PopupSelectLevelTd>()->onClickLevel(1);
         }},
        {"a reaper night by pieces",
         [canvas] {
             canvas->showPopupStartReaperGame();
             window<PopupStartReaperGame>()->onClickButtonStartPiece();
         }},
        {"a reaper night by an ad (a ticket)",
         [canvas] {
             canvas->showPopupStartReaperGame();
             window<PopupStartReaperGame>()->onClickButtonStartAd();
         }},
        {"a revive by diamonds",
         [canvas] {
             canvas->showPopupReviveDoor();
             window<PopupReviveDoor>()->onClickButtonReviveDiamond();
         }},
        {"a revive by an ad (a ticket)",
         [canvas] {
             canvas->showPopupReviveDoor();
             window<PopupReviveDoor>()->onClickButtonReviveAd();
         }},
        {"stamina bought with diamonds",
         [canvas] {
             canvas->showPopupBuyStamina();
             window<PopupBuyStamina>()->onClickButtonBuyWithDiamond();
         }},
        {"the pass's VIP pack",
         [canvas] {
             canvas->showPopupSurvivalPass();
             window<PopupSurvivalPass>()->onClickButtonPurchaseVipPack();
         }},
        {"any store's spend", [] { EXPECT_FALSE(DiamondHelper::tryToConsume(1)); }},
        {"a spend of stamina", [] { EXPECT_FALSE(StaminaHelper::tryToConsume(1, false)); }},
        {"a rewarded ad", [] { AdHelper::showRewardedVideoValidated("test", [] { ADD_FAILURE() << "paid while damaged"; }, nullptr); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Taken anew for each way, like the toast recorder below it: a message left by an earlier
        // way cannot count for this one.
        const Balances before = balances();
        ToastRecorder toasts;
        way.tap();
        // Lets delayed effects happen before the comparison, such as a spend or a scene change
        // that follows a fade.
        seconds(2.f);
        EXPECT_TRUE(balances() == before) << "something was taken";
        EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
        // The message may be one of several shown during the two seconds, so its place among them
        // does not matter.
        const bool told = std::any_of(toasts.toasts.begin(), toasts.toasts.end(),
                                      [](const RecordedToast& t) { return t.message == GAME_DATA_DAMAGED_MESSAGE; });
        EXPECT_TRUE(told) << "the refusal says why";
        // Leaves no window open for the next way. Two ways in a row use the same window type, and
        // the second must get its own; the second of waiting below lets the closing finish.
        for (Popup* open : canvas->canvasTransform->gameObject()->getComponentsInChildren<Popup>())
            if (open->gameObject()->activeInHierarchy() && !open->gameObject()->isDestroying()) open->Close();
        seconds(1.f);
    }
}

}  // namespace
