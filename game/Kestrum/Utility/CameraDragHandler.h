#pragma once
// Moves the camera against the finger's drag, inside the limits of the CameraAreaLimiter on the
// same object: the world follows the finger.
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "engine/core/Core.h"

class CameraDragHandler : public engine::Behaviour {
public:
    engine::Ref<DragReceiver> dragReceiver;
    // World units per screen pixel.
    float multiplier = 0.01f;

    void setTileSize(float x, float y);
    // The camera moves by -delta x multiplier, clamped to the limits.
    void onDrag(engine::Vector3 delta);

    const char* typeName() const override { return "CameraDragHandler"; }

protected:
    void start() override;

private:
    engine::Ref<CameraAreaLimiter> areaLimiter;
};
