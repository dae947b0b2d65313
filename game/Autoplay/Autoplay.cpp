#include "Autoplay/Autoplay.h"

#include <cstdio>
#include <utility>

#include "Autoplay/DayAutoplay.h"
#include "Autoplay/HomeAutoplay.h"
#include "Autoplay/NightAutoplay.h"
#include "Autoplay/ReaperAutoplay.h"
#include "Autoplay/SurvivorAutoplay.h"
#include "Autoplay/TdAutoplay.h"
#include "Kestrum/Utility/FirstCall.h"

namespace vessim {
namespace {

// Every mode's player, in the order --help lists them.
void registerPlayers() {
    registerAutoplay("home", makeHomeAutoplay);
    registerAutoplay("night", makeNightAutoplay);
    registerAutoplay("endless", makeEndlessAutoplay);
    registerAutoplay("reaper", makeReaperAutoplay);
    registerAutoplay("day", makeDayAutoplay);
    registerAutoplay("td", makeTdAutoplay);
    registerAutoplay("survivor", makeSurvivorAutoplay);
}

// In registration order, so the list in --help stays the same from run to run. The players are in
// place before the first look, whoever looks first.
std::vector<std::pair<std::string, AutoplayFactory>>& registry() {
    static std::vector<std::pair<std::string, AutoplayFactory>> drivers;
    if (firstCall<&registerPlayers>()) registerPlayers();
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

std::vector<std::string> autoplayModes() {
    std::vector<std::string> names;
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}

}  // namespace vessim
