/*
 * Turns a night the controller refuses into a failed, finished run; the done flag keeps repeated
 * calls from recording it again.
 */
#include "Autoplay/NightRunReport.h"

#include "Game/Night/VessimCitadelController.h"

namespace vessim {

bool endIfRefused(const VessimCitadelController& night, NightRunReport& report) {
    if (!night.isRefused() || report.done) return false;
    report.fail("the night could not be played");
    report.done = true;
    return true;
}

}  // namespace vessim
