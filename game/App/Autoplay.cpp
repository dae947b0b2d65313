#include "App/Autoplay.h"

#include <cstdio>
#include <utility>

namespace vessim {
namespace {

// In registration order, so the list in --help stays the same from run to run.
std::vector<std::pair<std::string, AutoplayFactory>>& registry() {
    static std::vector<std::pair<std::string, AutoplayFactory>> drivers;
    return drivers;
}

}  // namespace

void registerAutoplay(const std::string& mode, AutoplayFactory factory) {
    for (auto& [name, existing] : registry()) {
        if (name == mode) {
            existing = std::move(factory);
            return;
        }
    }
    registry().emplace_back(mode, std::move(factory));
}

std::unique_ptr<AutoplayDriver> makeAutoplay(const std::string& mode) {
    for (const auto& [name, factory] : registry())
        if (name == mode && factory) return factory();
    return nullptr;
}

bool openAutoplayTrace(const AutoplayOptions& options, std::unique_ptr<std::ofstream>& trace) {
    trace.reset();
    if (options.trace.empty()) return true;
    trace = std::make_unique<std::ofstream>(options.trace, std::ios::trunc);
    // Every event reaches the file as it is written, so a run that is killed leaves its trace so far.
    trace->setf(std::ios::unitbuf);
    if (*trace) return true;
    std::fprintf(stderr, "vessim: cannot write the trace to %s\n", options.trace.c_str());
    trace.reset();
    return false;
}

std::vector<std::string> autoplayModes() {
    std::vector<std::string> names;
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}

}  // namespace vessim
