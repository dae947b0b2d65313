#pragma once
// A small effect that drifts up (or down) from a point for a second and then switches itself off;
// subclasses may add a fade of their own.
#include "engine/core/Core.h"

class FloatVfx : public engine::Behaviour {
public:
    static constexpr float SCATTER_X = 0.2f;
    static constexpr float SCATTER_Y = 0.1f;
    static constexpr float DRIFT_SECONDS = 1.f;

    float rangeY = 1;

    void show(engine::Vector3 position);
    virtual void fadeOut() {}

    const char* typeName() const override { return "FloatVfx"; }
};
