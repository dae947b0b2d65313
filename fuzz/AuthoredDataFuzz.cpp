// Feeds damaged authored content and damaged saved progress to the whole game: each input replaces
// one JSON file of a private copy of the asset root (or the saved progress of a returning player)
// with the fuzzer's bytes, boots the engine on it and lets the automated player of the mode that
// reads that file play for a few seconds of game time. A loader must refuse what it cannot read
// with a message and go on with a safe default; any crash, sanitizer report or exception that
// escapes to the engine stops the run.
//
// Input: [file selector] [the file's new bytes...]. The selector picks one of the asset root's JSON
// files in name order, or (the last choice) the saved progress.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Autoplay/Autoplay.h"
#include "FuzzSupport.h"
#include "engine/core/Core.h"

namespace fs = std::filesystem;
using fuzzsupport::readAll;
using fuzzsupport::writeAll;

namespace {

struct Setup {
    fs::path root;         // the private copy of the asset root
    fs::path returning;    // a returning player's saved progress, made once
    fs::path data;         // the data directory of the current input
    std::vector<fs::path> files;  // the JSON files of the copy, relative, in name order
    fs::path changed;      // the file the last input replaced (restored before the next)
    std::string original;  // its bytes
};

// One boot on the copy: the mode's automated player for at most `frames` frames, then a plain
// shutdown (what a kill leaves).
void play(const Setup& s, const vessim::AutoplayOptions& options, int frames) {
    fuzzsupport::bootGame(s.data, s.root);
    if (auto driver = vessim::makeAutoplay(options.mode); driver && driver->start(options)) {
        for (int i = 0; i < frames && !driver->finished(); ++i) engine::Engine::tick();
    }
    engine::Engine::shutdown();
}

Setup& setup() {
    static Setup s = [] {
        Setup made;
        const fs::path base = fs::temp_directory_path() / ("vessim-fuzz-data-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        made.root = base / "assets";
        made.returning = base / "returning";
        made.data = base / "data";
        fs::copy(VESSIM_DEFAULT_ASSET_DIR, made.root, fs::copy_options::recursive);
        for (const auto& e : fs::recursive_directory_iterator(made.root))
            if (e.is_regular_file() && e.path().extension() == ".json") made.files.push_back(fs::relative(e.path(), made.root));
        std::sort(made.files.begin(), made.files.end());
        engine::Log::setEnabled(false);
        engine::Log::setQuietNotices(true);
        // The first start and the first home visit, once: every input starts as a returning player.
        vessim::AutoplayOptions home;
        home.mode = "home";
        home.seed = 1;
        Setup first = made;
        first.data = made.returning;
        play(first, home, 60 * 90);
        return made;
    }();
    return s;
}

// The number in a file name such as "Stage12.json" or "3.json" (1 when there is none).
int32_t numberIn(const fs::path& p) {
    std::smatch m;
    const std::string name = p.stem().string();
    if (std::regex_search(name, m, std::regex("([0-9]+)$"))) return std::max(1, std::atoi(m[1].str().c_str()));
    return 1;
}

// The automated player that reads the file: its mode and its stage or level.
vessim::AutoplayOptions readerOf(const fs::path& file) {
    vessim::AutoplayOptions o;
    o.seed = 1;
    const std::string path = file.generic_string();
    const auto under = [&path](const char* folder) { return path.rfind(folder, 0) == 0; };
    if (under("StageAssetNight/") || under("Map/Survival/")) {
        o.mode = "night";
        o.stage = std::min(numberIn(file), 3);
    } else if (under("Day/")) {
        o.mode = "day";
        o.stage = std::min(numberIn(file), 3);
    } else if (under("TowerDefense/")) {
        o.mode = "td";
        o.level = std::min(numberIn(file), 2);
    } else if (under("Survivor/")) {
        o.mode = "survivor";
    } else {
        // The databases, texts, pictures and windows: the night reads them all on its way.
        o.mode = "night";
    }
    o.seconds = 10.f;
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Setup& s = setup();
    if (!s.changed.empty()) {
        std::ofstream(s.root / s.changed, std::ios::binary | std::ios::trunc) << s.original;
        s.changed.clear();
    }
    fs::remove_all(s.data);
    fs::copy(s.returning, s.data, fs::copy_options::recursive);

    const size_t choice = data[0] % (s.files.size() + 1);
    vessim::AutoplayOptions options;
    if (choice == s.files.size()) {
        writeAll(s.data / "prefs.json", data + 1, size - 1);
        options.mode = "night";
        options.seed = 1;
        options.seconds = 10.f;
    } else {
        s.changed = s.files[choice];
        s.original = readAll(s.root / s.changed);
        writeAll(s.root / s.changed, data + 1, size - 1);
        options = readerOf(s.changed);
    }
    engine::Log::resetCounts();
    play(s, options, 60 * 10);
    if (engine::Log::exceptionCount() > 0) {
        std::fprintf(stderr, "an exception reached the engine while %s was damaged\n",
                     s.changed.empty() ? "the saved progress" : s.changed.c_str());
        std::abort();
    }
    return 0;
}
