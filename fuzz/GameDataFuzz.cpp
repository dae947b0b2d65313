// Feeds damaged authored files of one loader family to their loaders: each input replaces one file
// of the family in a private copy of the asset root, boots the engine on it and registers the game's
// content anew (so the registrations that read the file read the damaged one). A file whose loader
// the game calls on its own (a stage, a map, a table read on first use, the one template built from
// a template record) goes to that loader directly, whichever stage or map it is, so each input costs
// its loader and not a scene; the stores' start-up follows where they read the family. A file read
// only while a scene is built enters the family's scene for a few frames. Any crash, sanitizer
// report, or exception that leaves a loader or reaches the engine stops the run; a damaged game
// database that lets a mode open stops it too.
//
// Built once per family (VESSIM_FUZZ_FAMILY names it: database, night, day, td, survivor).
// Input: [file selector] [the file's new bytes...]; the selector picks one of the family's files in
// name order. With VESSIM_FUZZ_WRITE_SEEDS=DIR set, the target writes one seed per file of the
// family (the selector and the shipped bytes) into DIR and exits, so every run starts from the real
// files.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Game/Brakkan/TalentHelperSvv.h"
#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/BossTemplates.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdMapAsset.h"
#include "Helper/DatabaseLists.h"
#include "Helper/GemDatabase.h"
#include "Helper/NightRecordLoader.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Records/StageAsset.h"
#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Records/VessimMapAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/InitScript.h"
#include "engine/core/Core.h"

#ifndef VESSIM_FUZZ_FAMILY
#error "VESSIM_FUZZ_FAMILY names the loader family of this target"
#endif

namespace fs = std::filesystem;
using fuzzsupport::readAll;
using fuzzsupport::writeAll;

namespace {

struct Family {
    std::string_view name;
    std::vector<std::string_view> folders;  // the family's files lie under these
    std::string_view scene;                 // the scene that reads them
    bool startUp = false;                   // the stores read them at start-up, after their loaders
};

const Family kFamilies[] = {
    {"database", {"Data/"}, "Home", true},
    {"night", {"StageAssetNight/", "Map/", "Night/", "RoomItem/", "BossBot/", "BossMain/", "BotPlayer/", "MainPlayer/",
               "Airdrop/", "TurretProjectile/"},
     "GameNight"},
    {"day", {"Day/"}, "GameDay"},
    {"td", {"TowerDefense/"}, "TowerDefense"},
    {"survivor", {"Survivor/"}, "Survivor"},
};

const Family& family() {
    for (const Family& f : kFamilies)
        if (f.name == VESSIM_FUZZ_FAMILY) return f;
    std::fprintf(stderr, "no loader family '%s'\n", VESSIM_FUZZ_FAMILY);
    std::abort();
}

struct Setup {
    fs::path root;                // the private copy of the asset root
    fs::path data;                // the data directory of the current input
    std::vector<fs::path> files;  // the family's files, relative, in name order
    fs::path changed;             // the file the last input replaced
    std::string original;         // its bytes
};

Setup& setup() {
    static Setup s = [] {
        Setup made;
        const fs::path base = fs::temp_directory_path() / ("vessim-fuzz-" + std::string(VESSIM_FUZZ_FAMILY) + "-" +
                                                           std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        made.root = base / "assets";
        made.data = base / "data";
        fs::copy(VESSIM_DEFAULT_ASSET_DIR, made.root, fs::copy_options::recursive);
        for (const auto& e : fs::recursive_directory_iterator(made.root)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            const std::string rel = fs::relative(e.path(), made.root).generic_string();
            for (std::string_view folder : family().folders)
                if (rel.rfind(folder, 0) == 0) made.files.push_back(rel);
        }
        std::sort(made.files.begin(), made.files.end());
        engine::Log::setEnabled(false);
        engine::Log::setQuietNotices(true);
        return made;
    }();
    return s;
}

// The number of a numbered file under `folder` ("Map/Survival/" and "Map/Survival/12.json" give 12).
std::optional<int32_t> numberIn(const std::string& file, std::string_view folder) {
    if (file.rfind(folder, 0) != 0 || file.size() < folder.size() + 6 || !file.ends_with(".json")) return std::nullopt;
    const std::string digits = file.substr(folder.size(), file.size() - folder.size() - 5);
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(digits);
}

// The game's own loader of `file`, called as the game calls it, when it has one outside a scene
// build; false when the file is read only while a scene is built.
bool loadDirectly(const std::string& file) {
    using RL = ResourceLoader;
    if (file == "Day/EnemyAsset.json") return (void)EnemyDatabase::listEnemy(), true;
    if (auto n = numberIn(file, "Day/StageAsset/")) return (void)StageAsset::load(*n), true;
    if (auto n = numberIn(file, "StageAssetNight/")) return (void)NightRecordLoader::getStageAssetNight(*n), true;
    if (file == RL::pathStageAssetNightEndless() + ".json") return (void)NightRecordLoader::getStageAssetNightEndless(), true;
    if (auto n = numberIn(file, "Map/Survival/")) return (void)NightRecordLoader::getSurvivalMap(*n), true;
    if (auto n = numberIn(file, "Map/Endless/")) return (void)NightRecordLoader::getEndlessMap(*n), true;
    if (auto n = numberIn(file, "Map/Reaper/")) return (void)NightRecordLoader::getReaperMap(*n), true;
    if (auto n = numberIn(file, std::string(TdConstants::FOLDER_MAP) + "/"))
        return (void)RL::loadValid<TdMapAsset>(RL::pathOf(TdConstants::FOLDER_MAP, *n)), true;
    if (file == std::string(SvvText::PATH_SURVIVOR_ASSET) + ".json") return (void)AssetHolderSurvivor::shared(), true;
    if (file == std::string(SvvText::PATH_TALENTS) + ".json") return (void)TalentHelperSvv::listTalentSvv(), true;
    if (file == std::string(ProgressText::PATH_GAME_DATABASE) + ".json")
        return (void)PersistenceAsset::instance(), (void)GemDatabase::instance(), true;
    if (auto n = numberIn(file, std::string(RL::FOLDER_BOSS_BOT) + "/")) return (void)BossTemplates::recordFor(*n), true;
    if (auto n = numberIn(file, std::string(RL::FOLDER_BOSS_MAIN) + "/")) return (void)BossTemplates::recordForMain(*n), true;
    if (file == std::string(VessimCitadelSettings::PATH) + ".json")
        return (void)RL::loadValid<VessimCitadelSettings>(VessimCitadelSettings::PATH), true;
    // The holders that read their records when they wake: the one holder alone, without its scene.
    if (file == std::string(AssetHolderVc::PATH_AUTHORED) + ".json")
        return (void)engine::GameObject::create("AssetHolderVc")
                   ->addComponent<AssetHolderVc>(std::string())
                   ->loadAuthored(AssetHolderVc::PATH_AUTHORED),
               true;
    if (file == std::string(TdConstants::PATH_BUILDING_ASSETS) + ".json")
        return engine::GameObject::create("AssetHolderTd")->addComponent<AssetHolderTd>()->loadDefault(), true;
    // Every template of a folder reads the one record of looks; each builds its own entry of it.
    for (auto [record, folder] : {std::pair{TdConstants::PATH_MONSTER_TEMPLATES, RL::FOLDER_TD_MONSTER},
                                  std::pair{TdConstants::PATH_PLAYER_TEMPLATES, RL::FOLDER_TD_PLAYER}}) {
        if (file != std::string(record) + ".json") continue;
        for (int32_t id = 0; id < 1000; ++id)
            if (engine::Resources::hasTemplate(RL::pathOf(folder, id))) engine::Resources::instantiate(RL::pathOf(folder, id));
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
        return true;
    }
    // A template's record lies at the template's own path: building that one object reads it.
    const std::string path = file.substr(0, file.size() - std::string_view(".json").size());
    if (engine::Resources::hasTemplate(path)) {
        engine::Resources::instantiate(path);
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
        return true;
    }
    return false;
}

// One boot on the copy: the content registered, then the file's own loader; where the family has
// one, the stores' start-up on what it loaded; the family's scene for a few frames only for a file
// that no loader outside a scene build reads; then a plain shutdown.
void play(const Setup& s) {
    fuzzsupport::bootGame(s.data, s.root);
    bool loaded = false;
    try {
        loaded = loadDirectly(s.changed.generic_string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the loader of %s let an exception out: %s\n", s.changed.c_str(), e.what());
        std::abort();
    }
    if (family().startUp) {
        // The stores read the database at start-up, and the home's windows open on the global canvas.
        engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
    }
    if (family().name == "database" && gameDatabaseDamaged()) {
        // A database that does not read opens no mode: the entry a tap uses is refused.
        SceneHelper::loadScene(SceneHelper::SCENE_GAME_NIGHT);
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
        if (engine::SceneManager::activeSceneName() == SceneHelper::SCENE_GAME_NIGHT) {
            std::fprintf(stderr, "a mode opened on a damaged game database\n");
            std::abort();
        }
    }
    if (!loaded && engine::SceneManager::loadSceneNow(std::string(family().scene)))
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
    engine::Engine::shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* seeds = std::getenv("VESSIM_FUZZ_WRITE_SEEDS");
    if (!seeds || !*seeds) return 0;
    const Setup& s = setup();
    fs::create_directories(seeds);
    for (size_t i = 0; i < s.files.size() && i < 256; ++i) {
        std::string seed(1, static_cast<char>(i));
        seed += readAll(s.root / s.files[i]);
        std::ofstream(fs::path(seeds) / ("real-" + std::to_string(i)), std::ios::binary | std::ios::trunc) << seed;
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Setup& s = setup();
    if (s.files.empty()) return 0;
    if (!s.changed.empty()) {
        std::ofstream(s.root / s.changed, std::ios::binary | std::ios::trunc) << s.original;
        s.changed.clear();
    }
    fs::remove_all(s.data);
    fs::create_directories(s.data);

    s.changed = s.files[data[0] % s.files.size()];
    s.original = readAll(s.root / s.changed);
    writeAll(s.root / s.changed, data + 1, size - 1);
    engine::Log::resetCounts();
    play(s);
    if (engine::Log::exceptionCount() > 0) {
        std::fprintf(stderr, "an exception reached the engine while %s was damaged\n", s.changed.c_str());
        std::abort();
    }
    return 0;
}
