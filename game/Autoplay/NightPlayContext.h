#pragma once
// The survival and endless night player's pilot as its parts see it: the run's report, the finger
// that taps and the eye that reads a window before answering it (of every pilot), and the trace's
// stamp of frame and night clock.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Autoplay/NightReport.h"
#include "Autoplay/ReportingPilot.h"

class Room;
class VessimCitadelController;

namespace vessim {

inline constexpr int kNightAnswerFrames = 30;  // a person reads a window for half a second before answering

class NightPlayContext : public ReportingPilot<NightReport, "NightPilot"> {
public:
    int64_t firstFrame = -1;  // the night's first observed frame: the trace counts frames from it

    nlohmann::json at(const VessimCitadelController& night) const;
    void event(const VessimCitadelController& night, const char* name, nlohmann::json fields = nlohmann::json::object());
    // The room's place in the map's list (as the trace names rooms); -1 for none.
    static int32_t roomIndex(const Room* room);
};

}  // namespace vessim
