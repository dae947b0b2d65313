/*
 * Taps an object by pressing at its screen centre and leaving the lift to a later update(), which
 * therefore has to keep running after a tap. The two frame numbers upAt_ and nextAt_ make up
 * busy(): the finger is down, or the pause after it still runs. The static helpers find active
 * objects and measure them on the screen.
 */
#include "Autoplay/PointerTapper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vessim {

void PointerTapper::update() {
    // Zero means no finger is down; the comparison still lifts it when the exact frame was missed.
    if (upAt_ > 0 && engine::Time::frameCount() >= upAt_) {
        engine::Input::feedPointerUp(tapAt_);
        upAt_ = 0;
        nextAt_ = engine::Time::frameCount() + kGapFrames;
    }
}

bool PointerTapper::busy() const { return upAt_ > 0 || engine::Time::frameCount() < nextAt_; }

// Meant for when busy() is false: a second tap before the lift would overwrite the first one's
// point and lift frame.
void PointerTapper::tap(const engine::GameObject* go) {
    if (!go) return;
    // Kept for the lift, which goes to the same point even if the object has moved or gone by
    // then.
    tapAt_ = screenCentre(go);
    engine::Input::feedPointerDown(tapAt_);
    upAt_ = engine::Time::frameCount() + kLiftFrames;
}

// Replaces the running gap instead of adding to it, so a shorter pause cuts a longer one off.
void PointerTapper::pause(int64_t frames) { nextAt_ = engine::Time::frameCount() + frames; }

engine::Vector2 PointerTapper::screenCentre(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    const engine::Vector3 w = rt->transformPoint(rt->rect().center());
    return engine::Canvas::worldToScreenPoint(engine::Canvas::eventCameraOf(go), w);
}

std::pair<engine::Vector2, engine::Vector2> PointerTapper::screenBox(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    engine::Vector3 corners[4];
    rt->getWorldCorners(corners);
    const engine::Camera* camera = engine::Canvas::eventCameraOf(go);
    // Two opposite corners give the box; min and max keep the first point the lower one when an
    // axis is flipped.
    const engine::Vector2 a = engine::Canvas::worldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::Canvas::worldToScreenPoint(camera, corners[2]);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool PointerTapper::isShownWithin(const engine::GameObject* go, const engine::GameObject* area) {
    if (!go || !area) return false;
    constexpr float kSlack = 1.f;  // a pixel of rounding at the edges
    const auto [lo, hi] = screenBox(go);
    const auto [areaLo, areaHi] = screenBox(area);
    // All four sides have to fit, so an object partly scrolled out does not count as shown.
    return lo.x >= areaLo.x - kSlack && hi.x <= areaHi.x + kSlack && lo.y >= areaLo.y - kSlack && hi.y <= areaHi.y + kSlack;
}

engine::GameObject* PointerTapper::activeChild(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    engine::GameObject* go = t ? t->gameObject() : nullptr;
    // An object that is inactive, itself or through a parent, gives null just as a missing one
    // does.
    return go && go->activeInHierarchy() ? go : nullptr;
}

engine::GameObject* PointerTapper::findActive(std::string_view name) {
    engine::GameObject* go = engine::GameObject::find(std::string(name));
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace vessim
