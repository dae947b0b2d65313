#pragma once
// The automated player of the day mode (`--autoplay day --stage N`).
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

std::unique_ptr<AutoplayDriver> makeDayAutoplay();

}  // namespace vessim
