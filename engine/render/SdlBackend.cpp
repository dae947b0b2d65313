/*
 * Runs SDL output in two forms behind one class: a window with its renderer, or a software
 * renderer drawing into a surface. The two factories build their form and share finish(), which
 * sets up fonts, metrics and painter once a renderer exists. `window_` tells the forms apart
 * afterwards: it decides whether a frame is presented or just flushed, and whether a screenshot
 * waits for the next frame or is written at once. Size changes from the game arrive through the
 * Screen signal and end in resizeTo().
 */
#include "engine/render/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/platform/Screen.h"
#include "engine/render/SdlDisplayWatch.h"
#include "engine/render/SdlEvents.h"

namespace engine {
namespace sdl_detail {

namespace fs = std::filesystem;

// The order matters. The signal goes first, since its callback holds a raw pointer to this object.
// The painter uses the fonts and the renderer, so it goes before both; fonts must be closed before
// TTF_Quit(), and the surface must outlive the software renderer that draws into it.
SdlBackend::~SdlBackend() {
    if (sizeToken_) Screen::sizeChanged().remove(sizeToken_);
    painter_.reset();
    fonts_.reset();
    // A window whose display is gone is left as it is: closing it would wait on the dead
    // connection for ever. The process is about to end, which frees it all.
    const bool keepWindow = window_ && render::displayLost();
    if (renderer_ && !keepWindow) SDL_DestroyRenderer(renderer_);
    if (window_ && !keepWindow) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttf_) TTF_Quit();
    // Only the window form started SDL's video, so an offscreen backend must not shut it down.
    if (window_ && !keepWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<SdlBackend> SdlBackend::window(const render::WindowOptions& o) {
    // A touch also arrives as mouse events, while a mouse click makes no touch events, so one
    // press is not reported twice. The scale quality applies to textures created after it is set;
    // "1" is linear filtering.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch screen drives the single pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vessim: cannot start SDL video: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    b->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, o.width), std::max(1, o.height), flags);
    if (!b->window_) {
        std::fprintf(stderr, "vessim: cannot open a window: %s\n", SDL_GetError());
        // The destructor shuts the subsystems down only when `window_` is set, so this path does
        // it itself. The failures further down leave it to the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        std::fprintf(stderr, "vessim: cannot create a renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->window_, 180, 180);  // small, either way up
    watchDisplay(b->window_);
    if (!b->finish("window")) return nullptr;
    // The game turning the screen (an orientation swap, a simulated device) resizes the window.
    SdlBackend* raw = b.get();
    // Connected last, when nothing can fail any more and the renderer that resizeTo() measures
    // exists.
    b->sizeToken_ = Screen::sizeChanged().add([raw](int32_t w, int32_t h) { raw->resizeTo(w, h); });
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::offscreen(int w, int h) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::clamp(w, 1, 8192), std::clamp(h, 1, 8192), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (!b->surface_) {
        std::fprintf(stderr, "vessim: cannot make a %d x %d picture: %s\n", w, h, SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        std::fprintf(stderr, "vessim: cannot create a software renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    return b->finish("offscreen") ? std::move(b) : nullptr;
}

// Clears the whole output opaquely, whatever the alpha of `bg`. The clip is reset so that one left
// by earlier drawing does not cut into this frame.
void SdlBackend::beginFrame(Color bg) {
    if (lostWindow()) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = toSdl(bg);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_->begin(outputSize());
}

void SdlBackend::endFrame() {
    if (lostWindow()) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (window_) {
        // The picture has to be read before SDL_RenderPresent(), after which the back buffer's
        // content is undefined. The request is cleared even if writing fails, so it is tried once.
        if (!pendingShot_.empty()) {
            writeWindowPicture(pendingShot_);
            pendingShot_.clear();
        }
        SDL_RenderPresent(renderer_);
    } else {
        // SDL may batch draw commands; the flush makes sure they have reached the surface before a
        // screenshot reads it.
        SDL_RenderFlush(renderer_);
    }
    frameDone_ = true;
}

// Never returns less than 1 x 1, even when SDL reports an error, so callers can divide by it.
Vector2 SdlBackend::outputSize() const {
    int w = 1, h = 1;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return {1, 1};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// For a window, true means only that the request was taken; a second request before the next frame
// replaces the first.
bool SdlBackend::saveScreenshot(const fs::path& file) {
    if (window_) {
        // The window's last frame is gone once presented: the next one is written instead.
        pendingShot_ = file;
        return true;
    }
    if (!frameDone_) {
        std::fprintf(stderr, "vessim: no frame drawn yet: %s not written\n", file.string().c_str());
        return false;
    }
    return writePng(surface_, file);
}

// Converts pixels to window points by the current ratio of the two. With a window 540 points wide
// and an output of 1080 pixels, kx is 0.5, so a request for 1200 pixels sets 600 points. The early
// return on an equal size also ends the circle in which a window resize sets the screen size and
// the screen's signal calls back here.
void SdlBackend::resizeTo(int32_t w, int32_t h) {
    if (!window_) return;
    const Vector2 out = outputSize();
    if (static_cast<int32_t>(out.x) == w && static_cast<int32_t>(out.y) == h) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float kx = ww > 0 ? static_cast<float>(ww) / out.x : 1.f, ky = wh > 0 ? static_cast<float>(wh) / out.y : 1.f;
    SDL_SetWindowSize(window_, std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * kx))),
                      std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * ky))));
}

// The lost flag belongs to the whole process, but an offscreen picture needs no display and goes
// on drawing.
bool SdlBackend::lostWindow() const { return window_ && render::displayLost(); }

bool SdlBackend::finish(const char* name) {
    name_ = name;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "vessim: cannot start SDL_ttf: %s\n", TTF_GetError());
        return false;
    }
    ttf_ = true;
    // Each of these three takes references to the ones made before it, so the order is fixed.
    fonts_ = std::make_unique<FontSet>();
    metrics_ = std::make_unique<TtfMetrics>(*fonts_);
    painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_, *metrics_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlBackend::writePng(SDL_Surface* s, const fs::path& file) {
    std::error_code ec;
    // A failure to make the folder is not reported here; saving then fails and prints the reason.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(s, file.string().c_str()) != 0) {
        std::fprintf(stderr, "vessim: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

void SdlBackend::writeWindowPicture(const fs::path& file) {
    const Vector2 size = outputSize();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
        writePng(s, file);
    else
        std::fprintf(stderr, "vessim: cannot read the window's picture: %s\n", SDL_GetError());
    SDL_FreeSurface(s);
}

}  // namespace sdl_detail

namespace render {

std::unique_ptr<RenderBackend> createWindow(const WindowOptions& options) {
    return sdl_detail::SdlBackend::window(options);
}
std::unique_ptr<RenderBackend> createOffscreen(int width, int height) {
    return sdl_detail::SdlBackend::offscreen(width, height);
}

}  // namespace render
}  // namespace engine
