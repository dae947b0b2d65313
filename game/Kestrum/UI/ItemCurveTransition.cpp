/*
 * Each layer is looked up from the one found before it, so a missing child leaves everything below
 * it empty, and the restriction switch then does nothing.
 */
#include "Kestrum/UI/ItemCurveTransition.h"

void ItemCurveTransition::setIsRotationRestricted(bool isRestricted) {
    if (RotationRestrictor* r = rotationRestrictor.get()) r->isRestricted = isRestricted;
}

void ItemCurveTransition::reset() {
    engine::Transform* self = transform();
    jumpLayer = self->childCount() > 0 ? self->getChild(0) : nullptr;
    engine::Transform* jump = jumpLayer.get();
    iconLayer = jump && jump->childCount() > 0 ? jump->getChild(0) : nullptr;
    engine::Transform* icon = iconLayer.get();
    rotationRestrictor = icon ? icon->gameObject()->getComponentInChildren<RotationRestrictor>(true) : nullptr;
}
