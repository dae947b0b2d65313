/*
 * Moves the camera by one eased step a frame. glideTo() resets the state kept on the camera's own
 * object, and lateUpdate() compares the camera with the position it last wrote to notice other
 * movers.
 */
#include "Game/Night/CameraGlide.h"

#include <algorithm>

#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

void CameraGlide::glideTo(engine::Camera& camera, engine::Vector2 point) {
    engine::GameObject* go = camera.gameObject();
    if (const auto* limiter = go->getComponent<CameraAreaLimiter>()) point = limiter->clampPoint(point);
    auto* glide = go->getOrAddComponent<CameraGlide>();
    const engine::Vector3 at = go->transform()->position();
    glide->from_ = {at.x, at.y};
    // Must equal the current position, or the first step would take the camera as moved by someone
    // else.
    glide->written_ = glide->from_;
    glide->to_ = point;
    glide->elapsed_ = 0;
    glide->gliding_ = true;
}

void CameraGlide::lateUpdate() {
    if (!gliding_) return;
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    // Moved by someone else since the last step: theirs now.
    if (at.x != written_.x || at.y != written_.y) {
        gliding_ = false;
        return;
    }
    elapsed_ += engine::Time::unscaledDeltaTime();
    const float k = engine::evaluateEase(engine::Ease::OutCubic, std::clamp(elapsed_ / SECONDS, 0.f, 1.f));
    // The last step writes the target itself, so rounding in the blend leaves no offset.
    written_ = elapsed_ >= SECONDS ? to_ : engine::Vector2{from_.x + (to_.x - from_.x) * k, from_.y + (to_.y - from_.y) * k};
    t->setPosition({written_.x, written_.y, at.z});
    if (elapsed_ >= SECONDS) gliding_ = false;
}
