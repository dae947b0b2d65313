/*
 * Sleeps the calling loop until a stored deadline that advances one interval per call, so small
 * oversleeps do not add up.
 */
#include "engine/core/FramePacer.h"

#include <thread>

#include "engine/core/Application.h"

namespace engine {

void FramePacer::wait() {
    using clock = std::chrono::steady_clock;
    const int fps = Application::targetFrameRate();
    if (fps <= 0) {
        next_ = {};
        return;
    }
    const auto interval = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto now = clock::now();
    // At 50 fps the interval is 20 ms: 5 ms late returns at once and keeps the schedule, 25 ms
    // late restarts it from now.
    if (next_ == clock::time_point{} || now > next_ + interval) next_ = now;
    else std::this_thread::sleep_until(next_);
    next_ += interval;
}

}  // namespace engine
