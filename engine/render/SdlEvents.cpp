/*
 * Drains SDL's queue for the app and converts window points to screen points. A resize reaches
 * Screen before the handler sees its event, so the handler already works with the new size.
 */
#include "engine/render/SdlEvents.h"

#include "engine/platform/Screen.h"
#include "engine/render/SdlBackend.h"

namespace engine::render {

int pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    if (!SDL_WasInit(SDL_INIT_EVENTS) || displayLost()) return 0;
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++n;
        // The drawable size after a resize (by the user or by resizeTo) is the screen's size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (auto* sdl = dynamic_cast<sdl_detail::SdlBackend*>(installed()); sdl && sdl->sdlWindow()) {
                const Vector2 out = sdl->outputSize();
                Screen::setSize(static_cast<int32_t>(out.x), static_cast<int32_t>(out.y));
            }
        }
        if (handler) handler(e);
    }
    return n;
}

// Scales points to pixels, then flips y. In a 540 x 960 window with a 1080 x 1920 screen, (100,
// 200) becomes (200, 1520). Without an SDL window the scale is 1 and only the flip remains.
Vector2 windowToScreen(float x, float y) {
    const Vector2 out = screenSize();
    auto* sdl = dynamic_cast<sdl_detail::SdlBackend*>(installed());
    float sx = 1, sy = 1;
    if (sdl && sdl->sdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(sdl->sdlWindow(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = out.x / static_cast<float>(ww);
            sy = out.y / static_cast<float>(wh);
        }
    }
    return {x * sx, out.y - y * sy};
}

}  // namespace engine::render
