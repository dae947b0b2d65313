// The automated player of the reaper night.
#include "App/ReaperAutoplay.h"

namespace vessim {

void registerReaperAutoplay() {}

}  // namespace vessim
