#pragma once
// The wait the runner queue and its fixed-duration steps share.
#include <functional>

// Runs `then` after `seconds` of scaled time on the start-up root; without a root the wait cannot
// outlive a scene, so it is reported and `then` runs at once rather than never.
void afterDelayOnRoot(float seconds, std::function<void()> then);
