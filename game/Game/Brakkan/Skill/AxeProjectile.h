#pragma once
// A thrown axe: flies out to a point on a circle around the hero and vanishes there.
#include "Game/Brakkan/Skill/PassingProjectile.h"

class AxeProjectile : public PassingProjectile {
public:
    static constexpr float SPEED = 3.f;
    void flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount);
    const char* typeName() const override { return "AxeProjectile"; }
};
