// The authoring tool of the tower-defence maps: for each map record given, runs the map's wave
// request (addWave with numberWaveToAdd, distance and level all set) and writes the record back
// with the generated waves appended and the request cleared. The draws come from the seed (and
// the map's level), so the same command writes the same wave lists.
//
//   bench_td_wave_generator [--seed S] assets/TowerDefense/Map/1.json ...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/TowerDefense/TdMapAsset.h"
#include "Game/TowerDefense/TdMapHelper.h"
#include "Game/TowerDefense/TdSeededRandom.h"

int main(int argc, char** argv) {
    uint64_t seed = 20261230;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: %s [--seed S] MAP.json...\n", argv[0]);
            return 0;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no map record given (usage: %s [--seed S] MAP.json...)\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
            ++failures;
            continue;
        }
        TdMapAsset map;
        try {
            map = nlohmann::json::parse(in).get<TdMapAsset>();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
            ++failures;
            continue;
        }
        TdSeededRandom random(seed + static_cast<uint64_t>(map.level) * 7919u);
        if (!map.applyAuthoringStep(random)) {
            std::printf("%s: no wave request (addWave, numberWaveToAdd, distance and level must all be set)\n", file.c_str());
            continue;
        }
        std::ofstream out(file + ".tmp");
        out << nlohmann::json(map).dump(1) << "\n";
        out.close();
        if (!out || std::rename((file + ".tmp").c_str(), file.c_str()) != 0) {
            std::fprintf(stderr, "%s: cannot be written\n", file.c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %zu waves\n", file.c_str(), map.listTdWave.size());
    }
    return failures == 0 ? 0 : 1;
}
