// Feeds damaged authored files of one loader family to their loaders: each input replaces one file
// of the family in a private copy of the asset root, boots the engine on it, registers the game's
// content anew (so the registrations that read the file read the damaged one), runs the stores'
// start-up where they read the family, and enters the family's scene for a few frames. Any crash, sanitizer report or exception that
// escapes to the engine stops the run.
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
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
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
    bool startUp = false;                   // the stores' start-up reads them too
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

// One boot on the copy: the content registered, the stores' start-up, the family's scene for a few
// frames, then a plain shutdown.
void play(const Setup& s) {
    fuzzsupport::bootGame(s.data, s.root);
    if (family().startUp) {
        // The stores read the database at start-up, and the home's windows open on the global canvas.
        engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL));
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        for (int i = 0; i < 3; ++i) engine::Engine::tick();
    }
    if (engine::SceneManager::loadSceneNow(std::string(family().scene)))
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
