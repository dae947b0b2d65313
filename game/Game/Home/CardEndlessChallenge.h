#pragma once
#include "engine/core/Core.h"

// The challenge page's endless card: 7 stamina enter the endless night's preparation.
class CardEndlessChallenge : public engine::Behaviour {
public:
    static constexpr int32_t STAMINA_COST = 7;
    void onClick();
    const char* typeName() const override { return "CardEndlessChallenge"; }
};
