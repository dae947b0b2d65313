/*
 * Gives the pulling ring its fixed radius when it starts.
 */
#include "Game/Day/SkillDirector/HurricaneSubPullingCollider.h"

void HurricaneSubPullingCollider::start() {
    if (collider) collider->setRadius(BASE_RADIUS);
}
