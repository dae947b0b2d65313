#pragma once
// Actions posted from any thread, run on the main thread at the start of the next frame, oldest
// first. A failing action is logged and the others still run. Usable before the engine boots.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    static void post(std::function<void()> action);
    static void drain();
    static size_t pending();
    static void clear();
};

}  // namespace engine
