/*
 * Keeps the program's settings and its quit request in one process-wide struct, which the static
 * methods read and write without a lock. The headless flag is the exception: it comes from the
 * engine's configuration, so reset leaves it alone.
 */
#include "engine/core/Application.h"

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
// Forgets a quit request of the previous run too.
void Application::reset() { g_app = AppSettings{}; }

}  // namespace engine
