#include "engine/core/Application.h"

#include <thread>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct AppSettings {
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool quitRequested = false;
};
AppSettings g_app;

}  // namespace

void Application::setTargetFrameRate(int fps) { g_app.targetFrameRate = fps; }
int Application::targetFrameRate() { return g_app.targetFrameRate; }
void Application::setScreenNeverSleeps(bool on) { g_app.neverSleep = on; }
bool Application::screenNeverSleeps() { return g_app.neverSleep; }
bool Application::isHeadless() { return Engine::config().headless; }
void Application::requestQuit() { g_app.quitRequested = true; }
bool Application::quitRequested() { return g_app.quitRequested; }
void Application::reset() { g_app = AppSettings{}; }

void FramePacer::wait() {
    using clock = std::chrono::steady_clock;
    const int fps = Application::targetFrameRate();
    if (fps <= 0) {
        next_ = {};
        return;
    }
    const auto interval = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto now = clock::now();
    if (next_ == clock::time_point{} || now > next_ + interval) next_ = now;
    else std::this_thread::sleep_until(next_);
    next_ += interval;
}

}  // namespace engine
