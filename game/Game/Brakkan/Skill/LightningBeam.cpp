/*
 * Lays a beam between two points and keeps it burning for a set time. setPositions places the
 * line, the two end pieces and the damage area, then schedules the switch-off; update scrolls the
 * texture offset and tints the line from it. The material is shared, so the latest setPositions
 * sets the texture placement for every beam.
 */
#include "Game/Brakkan/Skill/LightningBeam.h"

#include <cmath>

#include "engine/render/LineRenderer.h"

namespace {

// Turns t about z so that its x axis points at `at`.
void lookAt(engine::Transform* t, engine::Vector3 from, engine::Vector3 at) {
    if (!t) return;
    t->setPosition(from);
    const float dx = at.x - from.x, dy = at.y - from.y;
    // Equal points give no direction, so the old rotation is kept.
    if (dx != 0 || dy != 0) t->setRotationZ(std::atan2(dy, dx) / SvvSkillMath::DEG);
}

}  // namespace

BeamMaterial& LightningBeam::sharedMaterial() {
    static BeamMaterial material;
    return material;
}

void LightningBeam::setPositions(engine::Vector3 start, engine::Vector3 end, float damage, float duration) {
    if (engine::LineRenderer* l = line.get()) {
        l->setPositionCount(2);
        l->setPosition(0, start);
        l->setPosition(1, end);
    }
    lookAt(beamStart.get(), start, end);
    // The arguments are swapped so that the end piece faces back toward the start.
    lookAt(beamEnd.get(), end, start);
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Repeats grow with length so the pattern is not stretched: a beam 5 long shows 3 repeats.
    sharedMaterial().textureScale = {length * REPEATS_PER_UNIT, 1};
    sharedMaterial().textureOffset = {0, 0};
    if (DamagePerSecond* area = dps.get()) {
        area->setDamage(damage);
        engine::Transform* t = area->transform();
        const engine::Vector3 s = t->localScale();
        // Only x follows the beam's length; the authored width and depth are kept.
        t->setLocalScale({length, s.y, s.z});
        t->setPosition(start);
        // The angle comes from the hero's current facing, so the call must come in the same step
        // that worked out `end` from that facing.
        t->setRotationZ(HeroSkillDirector::facingAngle(HeroSkillDirector::heroFacing()));
    }
    engine::Ref<LightningBeam> self(this);
    engine::Tween::delayedCall(duration, [self] {
        if (LightningBeam* b = self.get()) b->gameObject()->setActive(false);
    }, true).setEase(engine::Ease::Linear).setId(transform()).setLink(gameObject());
}

void LightningBeam::update() {
    BeamMaterial& m = sharedMaterial();
    m.textureOffset.x -= SCROLL_SPEED * engine::Time::deltaTime();
    // The line's brightness follows the scrolling texture, so the beam is seen to run outward.
    if (engine::LineRenderer* l = line.get()) {
        // Maps the sine to 0..1. One unit of offset is a full cycle, so with one beam scrolling at
        // 2 units per second it pulses twice a second.
        const float phase = 0.5f + 0.5f * std::sin(m.textureOffset.x * 6.2831853f);
        l->setStartColor({0.75f + 0.25f * phase, 0.9f, 1.f, 1.f});
        // Uses the opposite phase, so the far end is at its dimmest when the start is brightest.
        l->setEndColor({0.5f, 0.7f + 0.3f * (1.f - phase), 1.f, 0.9f});
    }
}
