#pragma once
// An orthographic 2D camera. It looks at its object's world position (x, y); `orthographicSize` is
// half the visible height in world units, the visible width follows the aspect (the screen's, unless
// set). Screen points are in pixels from the bottom-left corner, y up; their z is the distance in
// front of the camera (world z minus the camera's z).
//
// Every enabled camera draws the world renderers of the layers in its culling mask, lowest `depth`
// first; the first one clears the frame to its background colour. `Camera::main()` is the first
// enabled camera tagged "MainCamera".
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;
    static Camera* main();
    // Enabled cameras, lowest depth first (creation order among equals).
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }  // kept for code that tests it; drawing is always 2D
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s);

    // Width over height: the screen's unless set.
    float aspect() const;
    void setAspect(float a);
    void resetAspect() { aspect_.reset(); }

    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    // Bit n set: draws renderers on layer n.
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }

    int pixelWidth() const;
    int pixelHeight() const;
    // Visible world rectangle.
    Rect worldRect() const;

    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    const char* typeName() const override { return "Camera"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    float depth_ = -1;
    Color background_ = Color::rgb(30, 34, 46);
    uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
