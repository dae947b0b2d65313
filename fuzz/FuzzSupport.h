#pragma once
// What the game's fuzz targets share: whole files in and out, and the program's boot on a data
// directory and an asset root (headless, a fixed step, one seed, the SDK stand-in, the content).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "App/GameContent.h"
#include "engine/core/Core.h"
#include "native/perlix/PerlixStandIn.h"

namespace fuzzsupport {

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& p, const uint8_t* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void bootGame(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir) {
    engine::EngineConfig cfg;
    cfg.dataDir = dataDir;
    cfg.assetDir = assetDir;
    cfg.headless = true;
    cfg.fixedStep = true;
    cfg.seed = 1;
    engine::Engine::boot(cfg);
    vessim::native::PerlixStandIn::install();
    vessim::registerGameContent();
}

}  // namespace fuzzsupport
