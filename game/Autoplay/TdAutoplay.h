#pragma once
// The automated player of the tower-defence mode (`--autoplay td --level N`).
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

std::unique_ptr<AutoplayDriver> makeTdAutoplay();

}  // namespace vessim
