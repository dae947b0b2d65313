#pragma once
// The automated players of the modes (`vessim --autoplay MODE`). A driver plays a run through the
// same inputs a person uses (a direction source, the buttons of the windows the run opens) and
// nothing else. The program boots the engine and the game's content, starts the driver, runs
// frames until the driver has finished (or a frame or time limit is reached), prints the driver's
// result line and exits with its status.
#include <memory>
#include <string>
#include <vector>

#include "Autoplay/AutoplayDriver.h"
#include "Autoplay/AutoplayOptions.h"

namespace vessim {

// A mode's driver under its name (a second one for the same name takes its place).
void registerAutoplay(const std::string& mode, AutoplayFactory factory);
// The driver of `mode`, or none.
std::unique_ptr<AutoplayDriver> makeAutoplay(const std::string& mode);
std::vector<std::string> autoplayModes();

}  // namespace vessim
