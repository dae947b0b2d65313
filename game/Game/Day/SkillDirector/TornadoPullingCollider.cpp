/*
 * Sets the pulling circle's radius at start: a buff of 0.6 gives 1.04.
 */
#include "Game/Day/SkillDirector/TornadoPullingCollider.h"

#include "Game/Day/SkillDirector/Tornado.h"

void TornadoPullingCollider::start() {
    const TornadoDirector* d = TornadoDirector::instance();
    if (Collider) Collider->setRadius(BASE_RADIUS * (1 + (d ? d->radiusBuff() : 0.f)));
}
