#pragma once
// The shell of one flying item: the object that flies, a jump layer (its first child) that hops on
// its local y, and the icon layer (the jump layer's first child) kept upright by its restrictor.
#include "Kestrum/UI/RotationRestrictor.h"
#include "engine/core/Core.h"

class ItemCurveTransition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> jumpLayer;
    engine::Ref<engine::Transform> iconLayer;
    engine::Ref<RotationRestrictor> rotationRestrictor;

    void setIsRotationRestricted(bool isRestricted);

    // The template defaults: the jump layer is the first child, the icon layer its first child,
    // the restrictor the first one on or below the icon layer.
    void reset();
    const char* typeName() const override { return "ItemCurveTransition"; }
};
