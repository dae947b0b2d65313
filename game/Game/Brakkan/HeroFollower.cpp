/*
 * Copies the target's position in lateUpdate, after the frame's updates, so it follows this
 * frame's movement. Unflagged axes keep their own value, and the hero is the default target.
 */
#include "Game/Brakkan/HeroFollower.h"

#include "Game/Brakkan/BrakkanHero.h"

void HeroFollower::start() {
    if (!objectToFollow.get())
        if (BrakkanHero* hero = BrakkanHero::instance()) objectToFollow = hero->transform();
}

void HeroFollower::lateUpdate() {
    const engine::Transform* target = objectToFollow.get();
    if (!target) return;
    const engine::Vector3 t = target->position();
    engine::Vector3 p = transform()->position();
    if (followX) p.x = t.x;
    if (followY) p.y = t.y;
    if (followZ) p.z = t.z;
    transform()->setPosition(p);
}
