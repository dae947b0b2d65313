/*
 * Keeps a list of the enabled cameras and converts points between world, viewport (0 to 1 across
 * the view) and screen pixels. onEnable enters a camera in the list; onDisable and the destructor
 * take it out, so no entry outlives its camera. The point conversions build on worldRect, which
 * depends on the transform, the orthographic size and the aspect.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

std::vector<Camera*>& cameras() {
    static std::vector<Camera*> v;
    return v;
}

}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : cameras()) {
        if (!c->gameObject()->compareTag(kMainCameraTag)) continue;
        // Among several tagged cameras the one created first wins, whatever order they were
        // enabled in.
        if (!best || c->gameObject()->creationOrder() < best->gameObject()->creationOrder()) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> v = cameras();
    std::stable_sort(v.begin(), v.end(), [](const Camera* a, const Camera* b) {
        // Lower depth comes first; equal depths fall back to creation order.
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
    });
    return v;
}

void Camera::onEnable() {
    auto& v = cameras();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Camera::onDisable() { std::erase(cameras(), this); }

Camera::~Camera() { std::erase(cameras(), this); }

void Camera::setOrthographicSize(float s) {
    // A zero or negative size would divide by zero in every conversion.
    orthographicSize_ = std::isfinite(s) && s > 1e-4f ? s : 1e-4f;
}

float Camera::aspect() const {
    // A value from setAspect takes precedence over the screen's own shape.
    if (aspect_) return *aspect_;
    const Vector2 s = render::screenSize();
    return s.y > 0 ? s.x / s.y : 1.f;
}

void Camera::setAspect(float a) {
    if (std::isfinite(a) && a > 0) aspect_ = a;
}

int Camera::pixelWidth() const { return static_cast<int>(render::screenSize().x); }
int Camera::pixelHeight() const { return static_cast<int>(render::screenSize().y); }

Rect Camera::worldRect() const {
    const Vector3 p = transform()->position();
    // orthographicSize_ is half the view's height: size 5 with aspect 2 at the origin gives {-10,
    // -5, 20, 10}.
    const float h = orthographicSize_ * 2, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (orthographicSize_ * 2); }

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Rect r = worldRect();
    const Vector3 p = transform()->position();
    // z is the unscaled offset from the camera's own z; viewportToWorldPoint adds it back.
    return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z - p.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 v) const {
    const Rect r = worldRect();
    const Vector3 p = transform()->position();
    return {r.x + v.x * r.width, r.y + v.y * r.height, p.z + v.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 s) const {
    // At least one pixel each way, so that a screen of zero size does not divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
    return viewportToWorldPoint({s.x / w, s.y / h, s.z});
}

}  // namespace engine
