#pragma once
// The half extents, in world units, that the camera may show around the map's centre.
#include "engine/core/Core.h"

class CameraAreaLimiter : public engine::Behaviour {
public:
    float limitX() const { return limitX_; }
    float limitY() const { return limitY_; }
    void setLimit(float x, float y) {
        limitX_ = x;
        limitY_ = y;
    }
    // (clamp(x, -limitX, limitX), clamp(y, -limitY, limitY)).
    engine::Vector2 clampPoint(engine::Vector2 p) const;
    const char* typeName() const override { return "CameraAreaLimiter"; }

private:
    float limitX_ = 0, limitY_ = 0;
};
