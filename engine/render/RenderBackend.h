#pragma once
// Where frames go: a window, an offscreen picture, or nowhere (the null backend of tests).
// The app creates one and installs it; the engine's render phase then draws every frame:
// the world through its cameras, then the canvases (see RenderQueue.h).
//
//   auto r = engine::render::createWindow({});             // or createOffscreen(540, 960)
//   if (!r) ...                                              // the reason was printed
//   engine::render::install(std::move(r));                   // after Engine::boot, once per boot
//   ... engine::render::pollEvents(handler) each frame (SdlEvents.h) ...
//   engine::render::saveScreenshot("out.png");               // the last finished frame
//
// Without an installed backend nothing is drawn and text is measured with fixed-advance metrics.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/TextMetrics.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // Starts a frame cleared to `background`; the painter is valid until endFrame.
    virtual void beginFrame(Color background) = 0;
    virtual Painter& painter() = 0;
    virtual void endFrame() = 0;
    virtual const TextMetrics& metrics() const = 0;
    // Pixel size of the output (a window's drawable size follows resizes; the null backend follows
    // the screen's size, so a test may simulate any device).
    virtual Vector2 outputSize() const = 0;
    // Writes the last finished frame as PNG; false (with a message) when it cannot.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

namespace render {

struct WindowOptions {
    std::string title = "Vessim";
    int width = 540;    // the 1080 x 1920 design at half size
    int height = 960;
    bool vsync = true;
    bool resizable = true;
};

// A window on the desktop; none (with a message on stderr) when SDL cannot open one.
std::unique_ptr<RenderBackend> createWindow(const WindowOptions& options = {});
// A software picture in memory: needs no display at all.
std::unique_ptr<RenderBackend> createOffscreen(int width = 540, int height = 960);
// Draws nothing, records what would be drawn (NullBackend.h); fixed-advance text.
std::unique_ptr<RenderBackend> createNull(int width = 1080, int height = 1920);

// Installs the backend into the engine's render phase of the current boot (replacing any other),
// and makes its size the screen's (engine::Screen); a shutdown removes it.
void install(std::unique_ptr<RenderBackend> backend);
void uninstall();
RenderBackend* installed();

// Screen size in pixels (engine::Screen's): what cameras and canvases divide.
Vector2 screenSize();

// The installed backend's last frame as PNG; false when there is none or it cannot be written.
bool saveScreenshot(const std::filesystem::path& file);

// Boots nothing: on a booted engine with a scene loaded, installs an offscreen backend, runs
// `frames` frames (at least one) and saves the picture. Returns 0 on success, 1 on failure
// (the reason is printed on stderr).
int runScreenshot(const std::filesystem::path& file, int frames, int width = 540, int height = 960);

}  // namespace render
}  // namespace engine
