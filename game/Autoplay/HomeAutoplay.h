#pragma once
// The automated player of the first start and the home screen (`--autoplay home`), answered by
// pointer events.
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

std::unique_ptr<AutoplayDriver> makeHomeAutoplay();

}  // namespace vessim
