#pragma once
#include <chrono>

namespace engine {

// Keeps a loop to the target frame rate: each wait() sleeps until the next frame is due. A loop
// that falls more than a frame behind starts afresh instead of rushing to catch up.
class FramePacer {
public:
    void wait();

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace engine
