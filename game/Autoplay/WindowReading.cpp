/*
 * Counts calls, not elapsed time: with frames at 30, the thirtieth answers true.
 */
#include "Autoplay/WindowReading.h"

namespace vessim {

bool WindowReading::readFor(const engine::GameObject* window, int frames) {
    if (window != reading_) {
        reading_ = window;
        frames_ = 0;
    }
    return ++frames_ >= frames;
}

}  // namespace vessim
