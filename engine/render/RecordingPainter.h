#pragma once
// A painter that draws nothing and keeps every call as a DrawCommand, in order.
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// One drawing call as the recording painter kept it.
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

}  // namespace engine
