/*
 * Replaces Xlib's fatal answer to a broken connection with a flag that the frame loop and the
 * backend read through displayLost(). Where the window is not on X11, no handler is set and the
 * flag stays false.
 */
#include "engine/render/SdlDisplayWatch.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>

#include "engine/render/SdlEvents.h"

namespace engine {
namespace {

// Set once and never reset, so the loss is final for the process.
std::atomic<bool> g_displayLost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
int onDisplayIoError(Display*) {
    if (!g_displayLost.exchange(true)) std::fprintf(stderr, "vessim: the window's display went away\n");
    return 0;
}
void onDisplayIoErrorExit(Display*, void*) { g_displayLost = true; }
#endif

}  // namespace

void sdl_detail::watchDisplay(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version and refuses the query if it is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
    // RTLD_NOLOAD yields a handle only if the library is already loaded, so the handlers go into
    // the copy in use. The dlclose() below drops just this extra reference.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using IoHandler = int (*)(Display*);
    using SetIoHandler = IoHandler (*)(IoHandler);
    using ExitHandler = void (*)(Display*, void*);
    using SetExitHandler = void (*)(Display*, ExitHandler, void*);
    if (auto set = reinterpret_cast<SetIoHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(onDisplayIoError);
    // Older Xlib has no exit handler: its IO handler above is then the last word before exit().
    if (auto set = reinterpret_cast<SetExitHandler>(dlsym(x11, "XSetIOErrorExitHandler")))
        set(info.info.x11.display, onDisplayIoErrorExit, nullptr);
    dlclose(x11);
#else
    (void)window;
#endif
}

bool render::displayLost() { return g_displayLost; }

}  // namespace engine
