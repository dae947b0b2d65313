#pragma once
// The food a dead monster leaves: experience for the hero. FoodPooler keeps it for reuse.
#include <cstdint>

#include "engine/core/Core.h"

class Food : public engine::Behaviour {
public:
    int32_t xp() const { return xp_; }
    void setXp(int32_t xp) { xp_ = xp; }
    const char* typeName() const override { return "Food"; }

private:
    int32_t xp_ = 0;
};
