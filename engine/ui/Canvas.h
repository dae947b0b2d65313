#pragma once
// The root of a UI tree. A canvas on a root object lays its children out on a virtual screen of
// the reference resolution (1080 x 1920, portrait) scaled by the expand rule: the canvas is 1080
// wide on screens narrower than 9:16 and 1920 high on wider ones, so the whole design always fits.
//
// With a camera the canvas sits in the world in front of that camera and covers exactly what it
// sees, so UI and world positions convert both ways through the camera. Without one, canvas world
// space is screen pixels.
//
// Canvases are drawn and take the pointer in canvas order: scene canvases by sorting order (then
// creation), and above all of them the persistent ones (kept across scene loads: the global
// canvas). Within a canvas later siblings are on top of earlier ones, children on top of parents.
// A Canvas on a non-root object is part of its root canvas.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Painter;

class Canvas : public UIBehaviour {
public:
    static constexpr Vector2 kReferenceResolution{1080.f, 1920.f};

    ~Canvas() override;

    Camera* worldCamera() const { return camera_.get(); }
    void setWorldCamera(Camera* camera) { camera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // Distance in front of the camera (world z) at which the canvas sits.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    Vector2 referenceResolution() const { return reference_; }
    // Sizes below 1 are refused (kept as they were).
    void setReferenceResolution(Vector2 r);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // True for a canvas kept across scene loads; it is drawn above the scene canvases.
    bool isPersistent() const;
    // Screen pixels per canvas unit (the expand rule).
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 canvasSize() const;
    // Places the root canvas for the current screen and camera (done every frame).
    void place();

    // Root canvases that are drawn and hit, bottom first.
    static std::vector<Canvas*> sortedRootCanvases();
    // Places every canvas and rebuilds every layout now.
    static void forceUpdateCanvases();
    // Draws the canvas through the painter (the render pass calls it).
    void drawCanvas(Painter& painter);

    // Conversions between screen pixels and UI space. A null camera means a canvas without one
    // (world == screen pixels).
    static Vector2 worldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector3 screenToWorldPoint(const Camera* camera, Vector2 screen);
    // The screen point in `rt`'s own space; false when it cannot be mapped.
    static bool screenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* camera,
                                                   Vector2* local);
    static bool rectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* camera);
    // The camera through which `go` is seen: its root canvas's (none without one).
    static Camera* eventCameraOf(const GameObject* go);
    // The screen point at the centre of a UI element (where a scripted tap on it goes); none for
    // an object without a RectTransform.
    static std::optional<Vector2> screenCentreOf(const GameObject* go);
    // The affine map from a canvas's world space to screen pixels.
    static Affine2D worldToScreenMap(const Camera* camera);

    const char* typeName() const override { return "Canvas"; }

protected:
    void onAttached() override;
    void onEnable() override;
    void onDisable() override;

private:
    void syncRenderRegistration();

    Ref<Camera> camera_;
    int sortingOrder_ = 0;
    float planeDistance_ = 100;
    Vector2 reference_ = kReferenceResolution;
    uint64_t renderHandle_ = 0;
    int renderStage_ = -1;
    int renderOrder_ = 0;
};

}  // namespace engine
