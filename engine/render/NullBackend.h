#pragma once
// The backend of tests: draws nothing and keeps the last frame's drawing calls, so a test can see
// what was drawn and in which order. Text is measured with the fixed-advance metrics.
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Rect, RoundedRect, Circle, Polygon, Line, Text, Image, PushClip, PopClip };
    Kind kind;
    Rect rect;          // the rectangle, box or clip; a circle's bounds; a line's or polygon's bounds
    Color color;        // fill, text colour or image tint
    std::string text;   // the text, or the sprite's name
    float rotation = 0;
    bool flipX = false, flipY = false;  // images
};

class RecordingPainter final : public Painter {
public:
    explicit RecordingPainter(Vector2 size) : size_(size) {}
    void fillRect(const Rect& r, Color c, float rotation, std::optional<Vector2> pivot) override;
    void fillRoundedRect(const Rect& r, float radius, Color c, float rotation, std::optional<Vector2> pivot) override;
    void fillCircle(Vector2 centre, float radius, Color c) override;
    void fillPolygon(std::span<const Vector2> points, Color c) override;
    void drawLine(Vector2 a, Vector2 b, float width, Color c) override;
    void drawText(std::string_view utf8, const Rect& box, const TextStyle& style) override;
    void drawImage(const Sprite& sprite, const Rect& r, const ImageStyle& style) override;
    void pushClip(const Rect& r) override;
    void popClip() override;
    Vector2 size() const override { return size_; }

    std::vector<DrawCommand> commands;
    Vector2 size_;
};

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
