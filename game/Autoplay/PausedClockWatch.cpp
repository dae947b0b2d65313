/*
 * Compares the clock only across two paused calls in a row, so the call that first sees the pause
 * merely records it.
 */
#include "Autoplay/PausedClockWatch.h"

#include <string>

namespace vessim {

bool PausedClockWatch::watch(bool paused, float clock, RunReport& report, std::string_view what) {
    const bool wasPaused = paused && wasPaused_;
    if (wasPaused && clock != lastClock_) report.fail(std::string(what));
    lastClock_ = clock;
    wasPaused_ = paused;
    return wasPaused;
}

}  // namespace vessim
