/*
 * Holds a mutex-guarded queue that post() fills from any thread and drain() empties in one batch.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex& mutex() {
    // Built on first use, so a post from another file's static initialiser finds it ready.
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::post(std::function<void()> action) {
    // Calling an empty std::function would throw, so it is never queued.
    if (!action) return;
    std::lock_guard lock(mutex());
    queue().push_back(std::move(action));
}

void MainThread::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex());
        // Taking the whole batch lets the actions run unlocked; an action that posts would
        // otherwise deadlock.
        batch.swap(queue());
    }
    // Actions posted while these run wait for the next frame.
    for (auto& a : batch) {
        try {
            a();
        } catch (const std::exception& e) {
            Log::exception("main-thread action", e.what());
        } catch (...) {
            Log::exception("main-thread action", "unknown exception");
        }
    }
}

size_t MainThread::pending() {
    std::lock_guard lock(mutex());
    return queue().size();
}

void MainThread::clear() {
    std::lock_guard lock(mutex());
    queue().clear();
}

}  // namespace engine
