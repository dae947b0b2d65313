#pragma once
// A person reads a window a moment before answering it: true once the same window has been looked
// at for `frames` frames in a row of asking; another window starts a new wait.
#include "engine/core/Core.h"

namespace vessim {

class WindowReading {
public:
    bool readFor(const engine::GameObject* window, int frames);
    // Nothing is being read: the next window read starts its wait afresh.
    void forget() { reading_ = nullptr; }

private:
    const engine::GameObject* reading_ = nullptr;
    int frames_ = 0;
};

}  // namespace vessim
