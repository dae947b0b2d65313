#pragma once
// Sprites are named entries of assets/sprites.json (and assets/sprites/*.json) drawn from flat
// vector shapes: either one shape (rectangle, rounded rectangle, circle, polygon or an icon glyph)
// with a colour, or a stack of layers (see SpriteLayer) painted bottom first. A sprite is addressed
// by its resource path ("Icons/Hero/3"):
//   Resources::load<Sprite>("Icons/Hero/3")  -> none when no entry (or family) matches
//   Sprite::named("Icons/Hero/3")            -> always a sprite; a missing one draws a placeholder
// A Sprite is a cheap shared handle; two handles to one entry compare equal.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Polygon, Icon };

// One flat shape of a layered sprite, resolved when the table is read: shared parts are expanded,
// palette names and the "$" colours (the sprite's own colour, or the colour a part was given)
// turned into colours, and each layer's offset, rotation and scale applied. Geometry is in the
// sprite's own pixels (its `size`), origin at the bottom-left, y up.
struct SpriteLayer {
    enum class Kind { Box, Ellipse, Polygon };
    Kind kind = Kind::Box;
    Color color = Color::white();
    Color outline = Color::clear();  // drawn around the shape first when alpha > 0
    float outlineWidth = 0;          // in sprite pixels
    Vector2 centre;                  // box and ellipse
    Vector2 half;                    // box: half width and height; ellipse: the two radii
    float corner = 0;                // box: corner radius
    float rotation = 0;              // box and ellipse: degrees counter-clockwise about `centre`
    std::vector<Vector2> points;     // polygon corners in order (curves already flattened)
};

struct SpriteData {
    std::string name;                 // the resource path it was found under
    SpriteShape shape = SpriteShape::Rectangle;
    Color color = Color::white();
    Vector2 size{100, 100};           // pixels; the sprite's rectangle
    float radius = 0;                 // corner radius in pixels (rounded rectangle)
    std::vector<Vector2> points;      // polygon, in 0..1 of the size, y up
    std::string glyph;                // icon: UTF-8 text drawn large in the middle
    std::string label;                // drawn over the shape when not empty
    Color labelColor = Color::white();
    Color outline = Color::clear();   // a thin darker edge when alpha > 0
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    bool missing = false;             // a placeholder for an unknown path
    std::vector<SpriteLayer> layers;  // when not empty, drawn in place of `shape`
};

class Sprite {
public:
    Sprite() = default;  // an empty sprite: draws nothing
    explicit Sprite(std::shared_ptr<const SpriteData> d) : data_(std::move(d)) {}

    // The entry for `path`, or a visible placeholder (logged once per path).
    static Sprite named(std::string_view path);
    // The entry for `path`, or none.
    static std::optional<Sprite> find(std::string_view path);

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    bool isMissing() const { return data_ && data_->missing; }
    const std::string& name() const;
    // The sprite's rectangle in pixels, at (0, 0).
    Rect rect() const { return data_ ? Rect{0, 0, data_->size.x, data_->size.y} : Rect{}; }
    Vector2 pivot() const { return data_ ? data_->pivot : Vector2{0.5f, 0.5f}; }
    float pixelsPerUnit() const { return data_ ? data_->pixelsPerUnit : 100.f; }
    // Size in world units (pixels over pixels-per-unit).
    Vector2 worldSize() const { return rect().size() / pixelsPerUnit(); }
    const SpriteData* data() const { return data_.get(); }

    bool operator==(const Sprite& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const SpriteData> data_;
};

template <>
struct ResourceTraits<Sprite> {
    static std::optional<Sprite> load(std::string_view path) { return Sprite::find(path); }
};

}  // namespace engine
