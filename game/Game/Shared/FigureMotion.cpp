#include "Game/Shared/FigureMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

constexpr engine::Color FLASH{1.f, 0.55f, 0.55f, 1.f};

// How far through its current play the entry is, in [0, 1].
float phaseOf(const engine::TrackEntry& e) {
    return e.duration() > 0.f ? std::clamp(e.animationTime() / e.duration(), 0.f, 1.f) : 1.f;
}

}  // namespace

void FigureMotion::start() {
    if (engine::Transform* m = model.get()) home_ = m->localPosition();
    if (health) lastHealth_ = health();
}

void FigureMotion::lateUpdate() {
    engine::Transform* m = model.get();
    if (!m) return;
    if (health) {
        const double now = health();
        if (now < lastHealth_) flashLeft_ = FLASH_SECONDS;
        lastHealth_ = now;
    }
    flashLeft_ = std::max(0.f, flashLeft_ - engine::Time::deltaTime());

    engine::Vector2 scale{1.f, 1.f};
    float lift = 0.f, alpha = 1.f;
    const engine::Skeleton* s = skeleton.get();
    const auto entry = s ? s->current(0) : nullptr;
    if (entry) {
        const float phase = phaseOf(*entry);
        const std::string& name = entry->animationName();
        if (name == dieAnim) {
            alpha = 1.f - phase;
            scale = {1.f - DIE_SHRINK * phase, 1.f - DIE_SHRINK * phase};
        } else if (name == attackAnim && !entry->isComplete()) {
            // Wide and low as it winds up, tall and thin as it strikes.
            const float k = std::sin(phase * 2.f * 3.14159265f);
            scale = {1.f + SQUASH * k, 1.f - SQUASH * k};
        } else if (name == movementAnim && entry->loop()) {
            lift = WALK_BOB * std::fabs(std::sin(phase * 2.f * 3.14159265f));
        }
    }
    m->setLocalScale({scale.x, scale.y, 1.f});
    // Squashed from its feet: the bottom of the drawing stays where it stands.
    const float halfHeight = body ? body->sprite().worldSize().y * 0.5f : 0.f;
    m->setLocalPosition({home_.x, home_.y + lift - halfHeight * (1.f - scale.y), home_.z});
    if (engine::SpriteRenderer* b = body.get()) {
        engine::Color c = flashing() ? FLASH : engine::Color::white();
        c.a = alpha;
        b->setColor(c);
    }
}
