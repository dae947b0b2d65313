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
    // When set, the multiplier is read off the camera on this object at each drag (its world units
    // per screen pixel), so the world moves exactly with the finger whatever the screen.
    bool followsFinger = false;

    void setTileSize(float x, float y);
    // The camera moves by -delta x multiplier (or the camera's own scale), clamped to the limits.
    void onDrag(engine::Vector3 delta);

    const char* typeName() const override { return "CameraDragHandler"; }

protected:
    void start() override;

private:
    float unitsPerPixel() const;
    engine::Ref<CameraAreaLimiter> areaLimiter;
};
