#pragma once
// A hit-point bar in the world (doors, monsters): a sliced fill whose drawn width is the fraction
// of `maxWidth`.
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

class HpBarNc : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> barFill;
    float maxWidth = 1;  // world units

    // value is clamped to 0..1 (not a number counts as 0); the height stays.
    void setValue(float value);

    const char* typeName() const override { return "HpBarNc"; }
};
