#include "Game/Day/MagicRotation.h"

void MagicRotation::update() {
    const engine::Vector3 step = rotateVector * engine::Time::deltaTime();
    engine::Transform* t = transform();
    if (rotateSpace == SpaceEnum::Local) {
        t->setLocalEulerAngles(t->localEulerAngles() + step);
        return;
    }
    // About the world's view axis; the flips about x and y are the object's own.
    const engine::Vector3 e = t->localEulerAngles();
    t->setLocalEulerAngles({e.x + step.x, e.y + step.y, e.z});
    t->setRotationZ(t->rotationZ() + step.z);
}
