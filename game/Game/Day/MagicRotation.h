#pragma once
// Spins its object at a constant rate, about its own axes or the world's.
#include <cstdint>

#include "engine/core/Core.h"

enum class SpaceEnum : int32_t { Local = 0, World = 1 };

class MagicRotation : public engine::Behaviour {
public:
    SpaceEnum rotateSpace = SpaceEnum::Local;
    engine::Vector3 rotateVector{0, 0, 0};  // degrees per second

    const char* typeName() const override { return "MagicRotation"; }

protected:
    void update() override;
};
