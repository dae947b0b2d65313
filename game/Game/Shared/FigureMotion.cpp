/*
 * Turns what a figure is doing into scale, lift and tint on its model. lateUpdate() takes a Pose
 * from `pose` or from skeletonPose(), and writes the result relative to the home position that
 * start() recorded. A death on the figure itself and one handed to a FigureDyingCopy by
 * leaveDyingCopy() share dyingLook(), so both fade and shrink alike.
 */
#include "Game/Shared/FigureMotion.h"
#include "Game/Shared/FigureDyingCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

constexpr engine::Color FLASH{1.f, 0.55f, 0.55f, 1.f};
constexpr float TAU = 6.28318531f;

// How far through its current play the entry is, in [0, 1].
float phaseOf(const engine::TrackEntry& e) {
    // An entry without length reads as finished, which avoids a division by zero.
    return e.duration() > 0.f ? std::clamp(e.animationTime() / e.duration(), 0.f, 1.f) : 1.f;
}

}  // namespace

FigureMotion::DyingLook FigureMotion::dyingLook(float phase) {
    // Halfway, at 0.5, the scale is 1 - 0.25 * 0.5 = 0.875 and the alpha 0.5.
    const float p = std::clamp(phase, 0.f, 1.f);
    return {1.f - DIE_SHRINK * p, 1.f - p};
}

engine::GameObject* FigureMotion::leaveDyingCopy(const engine::SpriteRenderer& body, float seconds, std::function<float()> clock) {
    engine::GameObject* go = engine::GameObject::create("DyingFigure");
    const engine::Transform* from = body.transform();
    go->transform()->setPosition(from->position());
    go->transform()->setRotationZ(from->rotationZ());
    // The copy is given no parent here, so the source's world scale becomes its local scale.
    go->transform()->setLocalScale(from->lossyScale());
    auto* copy = go->addComponent<engine::SpriteRenderer>();
    copy->setSprite(body.sprite());
    copy->setDrawMode(body.drawMode());
    copy->setSize(body.size());
    copy->setColor(body.color());
    copy->setFlipX(body.flipX());
    copy->setFlipY(body.flipY());
    copy->setGreyscale(body.greyscale());
    copy->setSortingLayerName(body.sortingLayerName());
    copy->setSortingOrder(body.sortingOrder());
    auto* dying = go->addComponent<FigureDyingCopy>();
    dying->body = copy;
    dying->clock = std::move(clock);
    dying->seconds = seconds;
    // Must follow the clock assignment: now() falls back to engine time without a clock, and the
    // start has to be on the same clock as later readings.
    dying->startedAt = dying->now();
    return go;
}

FigureMotion::Pose FigureMotion::skeletonPose() const {
    const engine::Skeleton* s = skeleton.get();
    const auto entry = s ? s->current(0) : nullptr;
    if (!entry) return {};
    const float phase = phaseOf(*entry);
    const std::string& name = entry->animationName();
    if (name == dieAnim) return {Pose::Act::Die, phase};
    // A completed attack still on the track reads as Still, whereas the death check above has no
    // such condition, so a finished death stays at its last phase.
    if (name == attackAnim && !entry->isComplete()) return {Pose::Act::Attack, phase};
    if (name == movementAnim && entry->loop()) return {Pose::Act::Walk, phase};
    return {Pose::Act::Still, phase};
}

void FigureMotion::start() {
    if (engine::Transform* m = model.get()) home_ = m->localPosition();
    // Seeded here so that a drop before the first lateUpdate() already flashes.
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
    const Pose now = pose ? pose() : skeletonPose();
    switch (now.act) {
        case Pose::Act::Die: {
            const DyingLook look = dyingLook(now.phase);
            alpha = look.alpha;
            scale = {look.scale, look.scale};
            break;
        }
        case Pose::Act::Attack: {
            // Wide and low as it winds up, tall and thin as it strikes.
            const float k = std::sin(now.phase * TAU);
            // At phase 0.25 k is 1, giving 1.14 wide by 0.86 high; at 0.75 k is -1 and the two
            // swap. At 0, 0.5 and 1 the drawing has its normal shape, so the act starts and ends
            // without a jump.
            scale = {1.f + SQUASH * k, 1.f - SQUASH * k};
            break;
        }
        // The absolute sine peaks at phases 0.25 and 0.75, so one loop of the walk holds two
        // steps, each lifting by walkBob.
        case Pose::Act::Walk: lift = walkBob * std::fabs(std::sin(now.phase * TAU)); break;
        case Pose::Act::Still: break;
    }
    m->setLocalScale({scale.x, scale.y, 1.f});
    // Squashed from its feet: the bottom of the drawing stays where it stands.
    const float halfHeight = body ? body->size().y * 0.5f : 0.f;
    // With a half height of 1 and scale.y of 0.86 the centre drops by 0.14. Starting from home_
    // and not from the current position keeps the offsets from adding up.
    m->setLocalPosition({home_.x, home_.y + lift - halfHeight * (1.f - scale.y), home_.z});
    if (engine::SpriteRenderer* b = body.get()) {
        if (flashing() || alpha < 1.f) {
            // The flash replaces only the colour; the alpha still comes from the death, so a
            // figure hit while dying goes on fading.
            engine::Color c = flashing() ? FLASH : engine::Color::white();
            c.a = alpha;
            b->setColor(c);
            tinted_ = true;
        } else if (tinted_) {
            // White is restored once, on the first frame that needs no tint; after that the colour
            // is not written until the next flash or fade.
            b->setColor(engine::Color::white());
            tinted_ = false;
        }
    }
}
