/*
 * Prepares an empty data directory, boots the engine on it and removes the global hooks
 * afterwards. A restart shuts the engine down and goes through boot() again with the same
 * directory and seed, so saved state carries over through the files there. The log and write
 * callbacks share ownership of their lists, which keep growing across restarts.
 */
#include "support/Headless.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace vessim::test {
namespace fs = std::filesystem;

Headless::Headless(uint64_t seed) : seed_(seed) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, and the counter separates
    // fixtures within one.
    dataDir_ = fs::temp_directory_path() /
               ("vessim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    // Local dates in tests do not depend on the machine's zone.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    engine::Engine::clearMisuses();
    auto writes = writes_;
    engine::Prefs::setWriteObserver([writes](engine::Prefs::WriteStage stage, const std::string& text) {
        if (stage == engine::Prefs::WriteStage::After) writes->push_back(text);
    });
    boot();
}

Headless::~Headless() {
    // Comes first so that misuses recorded during shutdown are still reported below.
    engine::Engine::shutdown();
    engine::Prefs::setWriteObserver(nullptr);
    for (const std::string& misuse : engine::Engine::misuses()) ADD_FAILURE() << "programming error: " << misuse;
    engine::Engine::clearMisuses();
    engine::Log::setSink(nullptr);
    engine::Clock::useSystemClock();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void Headless::boot() {
    engine::EngineConfig cfg;
    cfg.dataDir = dataDir_;
    cfg.headless = true;
    cfg.fixedStep = true;
    cfg.seed = seed_;
    auto log = log_;
    engine::Log::setSink([log](engine::LogLevel, std::string_view line) { log->emplace_back(line); });
    engine::Log::resetCounts();
    engine::Log::setQuietNotices(true);
    engine::Engine::boot(cfg);
    // Still empty during the constructor's boot, because a test can assign it only afterwards.
    if (onBoot) onBoot();
}

void Headless::restart() {
    engine::Engine::shutdown();
    boot();
}

void Headless::restartFrom(const std::string& prefsText) {
    const fs::path file = engine::Prefs::filePath();
    engine::Engine::shutdown();
    {
        // The enclosing block closes the stream, so the text is written out before boot() runs.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << prefsText;
    }
    boot();
}

void Headless::quitAndRestart() {
    engine::Engine::quit();
    boot();
}

bool Headless::logged(const std::string& part) const {
    for (const auto& l : *log_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace vessim::test
