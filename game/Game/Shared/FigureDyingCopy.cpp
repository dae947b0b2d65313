/*
 * Plays out the death of a detached drawing. start() records the scale, alpha and foot point it
 * was placed with, and lateUpdate() works out scale, position and alpha afresh from those records
 * and the current phase, so nothing accumulates between frames.
 */
#include "Game/Shared/FigureDyingCopy.h"

#include <algorithm>
#include <cmath>

#include "Game/Shared/FigureMotion.h"
#include "engine/core/Time.h"

float FigureDyingCopy::now() const { return clock ? clock() : engine::Time::time(); }

float FigureDyingCopy::phase() const {
    // A zero, negative or NaN duration counts as finished, so the copy goes at its first update
    // and nothing divides by zero.
    if (!(seconds > 0.f)) return 1.f;
    return std::clamp((now() - startedAt) / seconds, 0.f, 1.f);
}

void FigureDyingCopy::start() {
    engine::Transform* t = transform();
    scale_ = t->localScale();
    const engine::SpriteRenderer* b = body.get();
    const float halfHeight = b ? b->size().y * 0.5f * std::fabs(scale_.y) : 0.f;
    feet_ = t->position() - engine::Vector3{0.f, halfHeight, 0.f};
    alpha_ = b ? b->color().a : 1.f;
}

void FigureDyingCopy::lateUpdate() {
    const float p = phase();
    const FigureMotion::DyingLook look = FigureMotion::dyingLook(p);
    engine::Transform* t = transform();
    t->setLocalScale({scale_.x * look.scale, scale_.y * look.scale, scale_.z});
    const engine::SpriteRenderer* b = body.get();
    const float halfHeight = b ? b->size().y * 0.5f * std::fabs(scale_.y) * look.scale : 0.f;
    // The centre sinks as the drawing shrinks: a half height of 1 at scale 0.75 puts it 0.75 above
    // the feet.
    t->setPosition(feet_ + engine::Vector3{0.f, halfHeight, 0.f});
    if (engine::SpriteRenderer* r = body.get()) {
        engine::Color c = r->color();
        c.a = alpha_ * look.alpha;
        r->setColor(c);
    }
    if (p >= 1.f) engine::destroy(gameObject());
}
