#pragma once
// What the night players (the survival and endless nights, the reaper night) share: the run's
// report with its trace and its failed invariants, the paused clock's invariant, the refused
// night, and the result line's ending.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class VessimCitadelController;

namespace vessim {

struct NightRunReport {
    bool done = false;
    bool entered = false;
    std::string result = "None";
    int32_t resultWindows = 0;
    float nightClock = 0;
    float completePercent = 0;
    std::vector<std::string> broken;  // the invariants that failed, each once, the first eight
    std::unique_ptr<std::ofstream> trace;

    // One line of the trace, flushed at once: a run cut short still leaves its trace.
    void event(const nlohmann::json& e);
    void fail(const std::string& what);
};

// The night clock stands while the night is paused.
class PausedClockWatch {
public:
    // Fails the run when the clock moved between two paused frames; true when this frame and the
    // one before were both paused.
    bool watch(const VessimCitadelController& night, NightRunReport& report);

private:
    bool wasPaused_ = false;
    float lastClock_ = 0.f;
};

// A night the controller refused to play ends the run at once: true then.
bool endIfRefused(const VessimCitadelController& night, NightRunReport& report);

// The result line: `line` with the run's "broken" (see brokenForExit) when there is any, dumped.
std::string finishResultLine(nlohmann::json line, const NightRunReport& report, bool finished, bool ok,
                             std::string_view shortOf);

}  // namespace vessim
