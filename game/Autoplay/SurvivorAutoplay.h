#pragma once
// The automated player of the survivor-style mode (`--autoplay survivor --difficulty D`).
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

std::unique_ptr<AutoplayDriver> makeSurvivorAutoplay();

}  // namespace vessim
