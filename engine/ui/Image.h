#pragma once
// A sprite drawn to fill the element's rectangle, tinted by the graphic's colour. Sprites come by
// resource path (assets/sprites.json); an image without a sprite draws a plain rectangle of its
// colour, and an unknown path draws the renderer's visible placeholder.
// Filled images show a part of the sprite: `fillAmount` (0..1) of it, horizontally, vertically or
// as a pie (radial 90/180/360 degrees) from `fillOrigin`:
//   horizontal: 0 left, 1 right          vertical: 0 bottom, 1 top
//   radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about)
//   radial180:  0 bottom, 1 left, 2 top, 3 right (the edge it starts from)
//   radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts)
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElementSource.h"

namespace engine {

class Image : public Graphic, public LayoutElementSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    ~Image() override;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }
    // The sprite at a resource path ("Icons/Hero/3"); an empty path clears it.
    void setSprite(std::string_view path);

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float a);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }

    // The element takes the sprite's own size (in canvas units: pixels at 100 pixels per unit).
    void setNativeSize() override;
    Vector2 nativeSize() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return nativeSize().x; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return nativeSize().y; }

    void draw(Painter& painter, const UiDrawContext& ctx) const override;
    const char* typeName() const override { return "Image"; }

protected:
    void onAttached() override;

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
