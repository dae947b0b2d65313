#pragma once
// The backend of tests: draws nothing and keeps the last frame's drawing calls, so a test can see
// what was drawn and in which order. Text is measured with the fixed-advance metrics.
#include <vector>

#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    // `size` becomes the screen's size when installed; from then on the backend follows the screen.
    explicit NullBackend(Vector2 size) : painter_(size), last_(size), initial_(size) {}
    const char* name() const override { return "null"; }
    void beginFrame(Color background) override;
    Painter& painter() override { return painter_; }
    void endFrame() override;
    const TextMetrics& metrics() const override { return TextMetrics::fixed(); }
    Vector2 outputSize() const override;
    // From now on the output is the screen's size (install calls this after handing the size over).
    void followScreen() { following_ = true; }
    // Always false: there is no picture.
    bool saveScreenshot(const std::filesystem::path& file) override;

    // The calls of the last finished frame, and how many frames were finished.
    const std::vector<DrawCommand>& lastFrame() const { return last_.commands; }
    Color lastBackground() const { return lastBackground_; }
    int framesDrawn() const { return frames_; }

private:
    RecordingPainter painter_;
    RecordingPainter last_;
    Vector2 initial_;
    bool following_ = false;
    Color background_, lastBackground_;
    int frames_ = 0;
};

}  // namespace engine
