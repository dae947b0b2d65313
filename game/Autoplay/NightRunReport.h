#pragma once
// What the night players (the survival and endless nights, the reaper night) keep of a run beside
// what every player keeps: its result and result windows, its clock and share completed; and the
// refused night.
#include <cstdint>
#include <string>

#include "Autoplay/RunReport.h"

class VessimCitadelController;

namespace vessim {

struct NightRunReport : RunReport {
    std::string result = "None";
    int32_t resultWindows = 0;
    float nightClock = 0;
    float completePercent = 0;
};

// A night the controller refused to play ends the run at once: true then.
bool endIfRefused(const VessimCitadelController& night, NightRunReport& report);

}  // namespace vessim
