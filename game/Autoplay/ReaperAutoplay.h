#pragma once
// The automated player of the reaper night (`--autoplay reaper`), a scripted monster driver.
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

std::unique_ptr<AutoplayDriver> makeReaperAutoplay();

}  // namespace vessim
