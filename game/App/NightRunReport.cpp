/*
 * Keeps the record of an automated night. The clock watch and the refusal check put what they find
 * into the caller's report through fail, and finishResultLine adds the resulting list to the run's
 * last line.
 */
#include "App/NightRunReport.h"

#include <algorithm>

#include "App/AutoplayExitReason.h"
#include "Game/Night/VessimCitadelController.h"

namespace vessim {

void NightRunReport::event(const nlohmann::json& e) {
    if (!trace || !*trace) return;
    *trace << e.dump() << '\n' << std::flush;
}

void NightRunReport::fail(const std::string& what) {
    if (std::find(broken.begin(), broken.end(), what) == broken.end() && broken.size() < 8) broken.push_back(what);
}

bool PausedClockWatch::watch(const VessimCitadelController& night, NightRunReport& report) {
    const bool paused = night.isPausing();
    // The clock may still move in the frame that begins a pause, so comparison starts with the
    // second paused frame: 11.9 then 12.0 on pausing passes, 12.1 on the next paused frame fails.
    const bool wasPaused = paused && wasPaused_;
    if (wasPaused && night.elapsedTime() != lastClock_) report.fail("the night clock ran while paused");
    lastClock_ = night.elapsedTime();
    wasPaused_ = paused;
    return wasPaused;
}

bool endIfRefused(const VessimCitadelController& night, NightRunReport& report) {
    // A run already done is left alone, so a caller that asks every frame gets true once.
    if (!night.isRefused() || report.done) return false;
    report.fail("the night could not be played");
    report.done = true;
    return true;
}

std::string finishResultLine(nlohmann::json line, const NightRunReport& report, bool finished, bool ok,
                             std::string_view shortOf) {
    const std::vector<std::string> broken = brokenForExit(report.broken, finished, ok, shortOf);
    if (!broken.empty()) line["broken"] = broken;
    return line.dump();
}

}  // namespace vessim
