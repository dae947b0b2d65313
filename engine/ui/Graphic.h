#pragma once
// The base of everything a canvas draws (Image, Text). A graphic has a colour, a raycast-target flag
// (whether it catches the pointer) and an optional UI material (the grey-scale one draws it
// desaturated). Selectables tint it through a second colour, the renderer colour, which multiplies
// `color` when drawn and which `crossFadeColor` fades, so a tint never overwrites the colour the
// game set. Drawn colour = color x renderer colour x the alpha of the canvas groups above.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Painter;
class Canvas;

// A UI material stand-in: what the game can ask a UI image to be drawn with.
struct UiMaterial {
    std::string name;
    bool greyscale = false;
    // The shared grey-scale material.
    static const std::shared_ptr<const UiMaterial>& greyscaleMaterial();
};

// What a graphic needs to draw itself: its local-to-screen map and the alpha of its groups.
struct UiDrawContext {
    Affine2D localToScreen;
    float groupAlpha = 1;
};

class Graphic : public UIBehaviour {
public:
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { setColor(color_.withAlpha(a)); }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    const std::shared_ptr<const UiMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<const UiMaterial> m) { material_ = std::move(m); }
    bool greyscale() const { return material_ && material_->greyscale; }

    // The tint that selectables fade (white when untouched).
    Color rendererColor() const { return rendererColor_; }
    void setRendererColor(Color c);
    // Fades the renderer colour to `target` over `duration` seconds (scaled time unless
    // ignoreTimeScale); useAlpha / useRGB choose the channels that fade, the others stay. A zero
    // duration, or a graphic on an inactive object, takes the colour at once.
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return fade_.active; }

    // Clips this graphic to a rectangle given in its root canvas's space (a nested canvas clipped
    // by a mask outside it).
    void enableRectClipping(Rect canvasRect) { clip_ = canvasRect; }
    void disableRectClipping() { clip_.reset(); }
    const std::optional<Rect>& rectClipping() const { return clip_; }

    // The root canvas this graphic is drawn on (none outside a canvas).
    Canvas* canvas() const;

    // Sizes the element to its content (an image's sprite); nothing in the base.
    virtual void setNativeSize() {}

    // Drawn colour before group alpha.
    Color drawColor() const { return color_ * rendererColor_; }
    // True when the point (in this element's own space) hits it.
    virtual bool hitTest(Vector2 localPoint) const;
    virtual void draw(Painter& painter, const UiDrawContext& ctx) const = 0;

    // Advances a running cross-fade; the UI system calls it once a frame.
    void advanceFade(float scaledDt, float unscaledDt);

    const char* typeName() const override { return "Graphic"; }

protected:
    void onAttached() override;

private:
    struct Fade {
        bool active = false;
        bool ignoreTimeScale = true;
        bool useAlpha = true, useRGB = true;
        float elapsed = 0, duration = 0;
        Color from, to;
    };
    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<const UiMaterial> material_;
    std::optional<Rect> clip_;
    Fade fade_;
};

}  // namespace engine
