#pragma once
// The window's events, for the app: it turns them into input and application callbacks.
// Window resizes are followed by the renderer itself (the screen size changes at once).
#include <SDL.h>

#include <functional>

#include "engine/core/Math.h"

namespace engine::render {

// The window's display went away (its connection broke): nothing is drawn or read from it any more,
// and the program is to quit as on a close.
bool displayLost();

// Hands every pending SDL event to `handler`; returns how many there were. Nothing (0) without a
// window, or once its display is lost.
int pollEvents(const std::function<void(const SDL_Event&)>& handler);

// A point in window coordinates (SDL's mouse and touch events: from the top-left, in window
// points) as a screen point (pixels from the bottom-left, y up), the space of cameras and canvases.
Vector2 windowToScreen(float x, float y);

}  // namespace engine::render
