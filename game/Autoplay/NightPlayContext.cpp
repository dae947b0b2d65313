/*
 * Stamps trace events with the frame, counted from the night's first observed one, and the night's
 * clock, then hands them to the run's report.
 */
#include "Autoplay/NightPlayContext.h"

#include <utility>

#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"

namespace vessim {

nlohmann::json NightPlayContext::at(const VessimCitadelController& night) const {
    return {{"f", engine::Time::frameCount() - firstFrame}, {"t", night.elapsedTime()}};
}

void NightPlayContext::event(const VessimCitadelController& night, const char* name, nlohmann::json fields) {
    nlohmann::json e = at(night);
    e["event"] = name;
    // Merged last, so a field named f, t or event would replace the stamp's own.
    e.update(fields);
    report->event(std::move(e));
}

int32_t NightPlayContext::roomIndex(const Room* room) {
    VessimMap* map = VessimCitadelController::gameplayMap();
    if (!map || !room) return -1;
    for (size_t i = 0; i < map->listRoom.size(); ++i)
        if (map->listRoom[i].get() == room) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace vessim
