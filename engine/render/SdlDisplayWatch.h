#pragma once
// The loss of the window's display. Xlib's answer to a lost connection is exit() from inside
// whatever call met it; the static destructors then close the window through the dead connection,
// where Xlib waits for a reply that never comes, spinning a core for good. So the loss is taken
// here instead: it is noted, the calls in progress return with an error, and the window is no
// longer touched; the frame loop sees it (render::displayLost) and quits as on a close (progress
// saved).
#include <SDL.h>

namespace engine::sdl_detail {

// Takes the loss of the window's X display as above, where the window is on one (SDL loads libX11
// itself: its two setters are looked up there).
void watchDisplay(SDL_Window* window);

}  // namespace engine::sdl_detail
