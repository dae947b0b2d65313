#pragma once
// Keeps its object (the camera) on a target plus an offset, inside the limits of the
// CameraAreaLimiter on the same object.
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/core/Core.h"

class ObjectFollower2D : public engine::Behaviour {
public:
    engine::Vector2 offset{};
    // None stops following.
    void setTarget(engine::Transform* newTarget) { target = newTarget; }
    const char* typeName() const override { return "ObjectFollower2D"; }

    engine::Ref<engine::Transform> target;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<CameraAreaLimiter> areaLimiter;
};
