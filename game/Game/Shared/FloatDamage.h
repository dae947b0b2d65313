#pragma once
// A damage or heal number of the day mode, written in the world. Its motion and life span come
// from its template's own animation.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/TextRenderer.h"

class FloatDamage : public engine::Behaviour {
public:
    engine::Ref<engine::TextRenderer> textAmount;

    void show(int32_t amount, engine::Color color);
    // A heal keeps the template's colour.
    void showheal(int32_t amount);

    const char* typeName() const override { return "FloatDamage"; }
};
