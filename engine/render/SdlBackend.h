#pragma once
// The SDL2 backend: a window with a hardware (else software) renderer, or a software picture in
// memory. It owns the window, the frame (clear, present) and screenshots; the painter (SdlPainter)
// draws, the fonts (FontSet) and their metrics (TtfMetrics) serve its texts. The window follows
// the game's screen size, and once its display is lost (SdlDisplayWatch.h) nothing touches it.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/render/FontSet.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TtfMetrics.h"

namespace engine::sdl_detail {

class SdlBackend final : public RenderBackend {
public:
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // None, with the reason printed, when SDL, the window or a renderer cannot be had.
    static std::unique_ptr<SdlBackend> window(const render::WindowOptions& o);
    static std::unique_ptr<SdlBackend> offscreen(int w, int h);

    const char* name() const override { return name_; }
    void beginFrame(Color bg) override;
    Painter& painter() override { return *painter_; }
    void endFrame() override;
    const TextMetrics& metrics() const override { return *metrics_; }
    Vector2 outputSize() const override;
    bool saveScreenshot(const std::filesystem::path& file) override;

    SDL_Window* sdlWindow() const { return window_; }

    // A screen size in pixels asked for by the game: the window takes it (in its own points).
    void resizeTo(int32_t w, int32_t h);

private:
    SdlBackend() = default;

    bool lostWindow() const;
    bool finish(const char* name);
    static bool writePng(SDL_Surface* s, const std::filesystem::path& file);
    void writeWindowPicture(const std::filesystem::path& file);

    const char* name_ = "sdl";
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ttf_ = false;
    bool frameDone_ = false;
    std::filesystem::path pendingShot_;
    Signal<int32_t, int32_t>::Token sizeToken_ = 0;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TtfMetrics> metrics_;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine::sdl_detail
