#pragma once
// Nothing ages while a run is paused: its clock stands between two paused frames.
#include <string_view>

#include "Autoplay/RunReport.h"

namespace vessim {

class PausedClockWatch {
public:
    // Fails the run with `what` when the clock moved between two paused frames; true when this
    // frame and the one before were both paused.
    bool watch(bool paused, float clock, RunReport& report, std::string_view what);

private:
    bool wasPaused_ = false;
    float lastClock_ = 0.f;
};

}  // namespace vessim
