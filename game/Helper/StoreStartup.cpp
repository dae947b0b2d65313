#include "Helper/StoreStartup.h"

#include <set>
#include <string>

#include "Helper/StaticReset.h"

namespace {
struct State {
    bool running = false;
    std::set<std::string, std::less<>> loaded;
};
State g;
void reset() { g = State{}; }
}  // namespace

void StoreStartup::begin() {
    whenRestarted<StoreStartup>(&reset);
    g = State{};
    g.running = true;
}

void StoreStartup::markLoaded(std::string_view step) {
    if (g.running) g.loaded.emplace(step);
}

void StoreStartup::end() { g.running = false; }

bool StoreStartup::running() { return g.running; }

void StoreStartup::require(std::string_view store) {
    if (!g.running || g.loaded.count(store)) return;
    engine::Engine::reportMisuse(std::string(store) + " was used during the start-up before its own step loaded it");
}
