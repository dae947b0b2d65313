/*
 * Cleans time scales and turns an entry's running time into a position within one play.
 */
#include "engine/skeleton/TrackEntry.h"

#include <cmath>

namespace engine {

float skeleton_detail::saneTimeScale(float scale) { return std::isfinite(scale) && scale > 0 ? scale : 0.f; }

void TrackEntry::setTimeScale(float scale) { timeScale_ = skeleton_detail::saneTimeScale(scale); }

float TrackEntry::animationTime() const {
    const float d = anim_->duration;
    if (trackTime_ <= 0 || d <= 0) return 0;
    // At the exact end fmod would give 0, the first pose, so a completed entry is answered first.
    // While running, a time of 2.0 with a duration of 0.8 gives 0.4.
    if (complete_) return d;
    return std::fmod(trackTime_, d);
}

}  // namespace engine
