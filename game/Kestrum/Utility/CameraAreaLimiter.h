#pragma once
// The half extents, in world units, that the camera may show around the map's centre, and extra
// room past them on each side (none unless set) where a screen's HUD covers that side's edge.
#include "engine/core/Core.h"

class CameraAreaLimiter : public engine::Behaviour {
public:
    float limitX() const { return limitX_; }
    float limitY() const { return limitY_; }
    void setLimit(float x, float y) {
        limitX_ = x;
        limitY_ = y;
    }
    // Extra world units the camera may go past -limitX, limitX, -limitY and limitY (negatives count as 0).
    void setInsets(float left, float right, float bottom, float top);
    float insetLeft() const { return left_; }
    float insetRight() const { return right_; }
    float insetBottom() const { return bottom_; }
    float insetTop() const { return top_; }
    // (clamp(x, -limitX - left, limitX + right), clamp(y, -limitY - bottom, limitY + top)).
    engine::Vector2 clampPoint(engine::Vector2 p) const;
    const char* typeName() const override { return "CameraAreaLimiter"; }

private:
    float limitX_ = 0, limitY_ = 0;
    float left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
};
