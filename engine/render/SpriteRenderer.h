#pragma once
// A sprite in the world, centred on its pivot at the object's position, turned and scaled with it.
// Simple drawing uses the sprite's own size (pixels / pixels per unit); sliced drawing uses `size`
// (world units) and keeps the sprite's corners at their natural size.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
public:
    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }
    // The entry at `path` of sprites.json (a placeholder when there is none).
    void setSprite(std::string_view path) { sprite_ = Sprite::named(path); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    // Switching to sliced starts from the sprite's own size, as the usual engines do.
    void setDrawMode(SpriteDrawMode m);
    // The drawn size in world units (sliced and tiled drawing); the sprite's size in simple drawing.
    Vector2 size() const;
    void setSize(Vector2 s) { size_ = {std::max(0.f, s.x), std::max(0.f, s.y)}; }
    bool greyscale() const { return grey_; }
    void setGreyscale(bool on) { grey_ = on; }

    // The world-space rectangle covered before rotation (axis-aligned for an unrotated object).
    Rect localBounds() const;

    void draw(Painter& painter, const Camera& camera) const override;
    const char* typeName() const override { return "SpriteRenderer"; }

private:
    Sprite sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false, grey_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

// Where a local rectangle of an object lands on the screen: its centre, size and turn.
struct ScreenQuad {
    Rect rect;            // centred on the mapped centre, with the mapped side lengths
    float rotation = 0;   // degrees, counter-clockwise
    bool mirrored = false;  // the object's scale flips it
    float scale = 1;      // screen pixels per world unit along the object's axes (geometric mean)
    bool visible = true;  // false when wholly off the screen
};
ScreenQuad toScreen(const Camera& camera, const Transform& t, const Rect& local);

}  // namespace engine
