#pragma once
// Text in the world (damage numbers, labels over things), sorted like any renderer. The font size is
// in points of 0.1 world units: a size of 10 is one world unit high. The text is placed by its
// alignment inside a box of `boxSize` world units centred on the object (a zero box: around the point).
// It scales with the object's scale (the y scale sets the size); it does not turn.
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    static constexpr float kWorldUnitsPerPoint = 0.1f;

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = Mathf::clamp01(a); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = std::isfinite(s) ? std::max(0.f, s) : 0.f; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    TextAlignH alignH() const { return alignH_; }
    TextAlignV alignV() const { return alignV_; }
    void setAlignment(TextAlignH h, TextAlignV v) { alignH_ = h; alignV_ = v; }
    Vector2 boxSize() const { return box_; }
    void setBoxSize(Vector2 s) { box_ = {std::max(0.f, s.x), std::max(0.f, s.y)}; }
    // A soft dark shadow under the letters keeps them readable on any ground.
    bool shadow() const { return shadow_; }
    void setShadow(bool on) { shadow_ = on; }

    void draw(Painter& painter, const Camera& camera) const override;
    const char* typeName() const override { return "TextRenderer"; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 4;
    bool bold_ = true;
    bool shadow_ = true;
    TextAlignH alignH_ = TextAlignH::Center;
    TextAlignV alignV_ = TextAlignV::Middle;
    Vector2 box_{0, 0};
};

}  // namespace engine
