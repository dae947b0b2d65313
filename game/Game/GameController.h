#pragma once
// The day controller. For now: the day stage to play, set by the game entry before the day scene
// loads.
#include <cstdint>

#include "engine/core/Core.h"

class GameController : public engine::Behaviour {
public:
    static inline int32_t stageIndex = 0;

    const char* typeName() const override { return "GameController"; }
};
