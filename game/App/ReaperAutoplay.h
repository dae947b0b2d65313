#pragma once

namespace vessim {

// `--autoplay reaper`: the reaper night played by a scripted monster driver.
void registerReaperAutoplay();

}  // namespace vessim
