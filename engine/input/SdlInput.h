#pragma once
// Turns the window's SDL events into Input feeds: the left mouse button is the single pointer (SDL
// also reports touches as mouse events), Escape and the device's back button are the back key,
// text input events are typed text. Window coordinates become screen pixels (y up) through the
// renderer's mapping.
#include <SDL.h>

namespace engine {

// True when the event was input and was fed.
bool feedSdlEvent(const SDL_Event& event);
// Starts or stops SDL's text input to match Input::textInputActive(); call once a frame.
void syncSdlTextInput();

}  // namespace engine
