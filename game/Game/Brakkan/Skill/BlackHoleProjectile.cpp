/*
 * Runs a black hole's fall as one tween sequence: wait 0.1 s, show the effect, fall for 0.5 s,
 * report the landing, then switch off 0.3 s later.
 */
#include "Game/Brakkan/Skill/BlackHoleProjectile.h"

#include "engine/render/ParticleSystem.h"

void BlackHoleProjectile::activateAtPosition(engine::Vector3 pos, std::function<void()> onBlast) {
    // The fall starts 10 units straight above the landing point.
    transform()->setPosition({pos.x, pos.y + FALL_HEIGHT, pos.z});
    engine::Ref<BlackHoleProjectile> self(this);
    engine::Tween::sequence()
        .appendInterval(FALL_DELAY)
        .appendCallback([self] {
            BlackHoleProjectile* h = self.get();
            if (!h) return;
            if (engine::GameObject* f = h->fx.get()) {
                f->setActive(true);
                if (auto* p = f->getComponent<engine::ParticleSystem>()) p->play();
            }
        })
        .append(engine::Tween::move(transform(), pos, FALL_SECONDS).setEase(engine::Ease::Linear))
        .appendCallback([self, onBlast] {
            // Called before the hole itself is checked, so the blast does not depend on the hole
            // still being there.
            if (onBlast) onBlast();
            BlackHoleProjectile* h = self.get();
            if (!h) return;
            // The trail is detached at its world position, so it stays visible where it is when
            // the hole goes; inactivate takes it back.
            if (engine::Transform* t = h->trail.get()) t->setParent(nullptr, true);
            if (engine::GameObject* f = h->fx.get()) f->setActive(false);
        })
        .appendInterval(AFTER_SECONDS)
        .appendCallback([self] {
            if (BlackHoleProjectile* h = self.get()) h->inactivate();
        })
        .setId(transform())
        .setLink(gameObject());
}

void BlackHoleProjectile::inactivate() {
    if (engine::Transform* t = trail.get()) {
        // The trail must be back at the hole's origin before the pool hands the hole out again, or
        // the next fall would start without it.
        t->setParent(transform(), false);
        t->setLocalPosition({0, 0, 0});
    }
    SvvSkillProjectile::inactivate();
}
