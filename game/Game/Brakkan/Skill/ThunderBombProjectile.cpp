/*
 * Flies a bomb by an offset and switches it off on arrival, unless it touches a monster first; the
 * hit is only reported through the callback, whose owner decides what follows.
 */
#include "Game/Brakkan/Skill/ThunderBombProjectile.h"

#include "Game/Brakkan/Monster.h"
#include "engine/physics/Contact2D.h"

void ThunderBombProjectile::flyToRelativePosition(engine::Vector3 offset, float duration) {
    const engine::Vector3 p = transform()->position();
    engine::Ref<ThunderBombProjectile> self(this);
    engine::Tween::move(transform(), {p.x + offset.x, p.y + offset.y, p.z + offset.z}, duration)
        .setEase(engine::Ease::OutExpo)
        .setLink(gameObject())
        .onComplete([self] {
            if (ThunderBombProjectile* b = self.get()) b->inactivate();
        });
}

void ThunderBombProjectile::onTriggerEnter2D(const engine::Contact2D& contact) {
    // A bomb blows up once, even when two monsters enter it in one step.
    if (!gameObject()->activeInHierarchy() || !onCollideEnemyCallback) return;
    // The search goes up through the parents, so a collider on a child object of the monster
    // counts as well.
    if (contact.getComponentInParent<Monster>()) onCollideEnemyCallback(this);
}
