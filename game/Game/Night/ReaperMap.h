#pragma once
// The map of a reaper night: a night map that also bounds the AI level of its bots.
#include <cstdint>

#include "Game/Night/VessimMap.h"

class ReaperMap : public VessimMap {
public:
    // The highest AI level of the reaper night's bots.
    int32_t maxAiLevel = 0;

    const char* typeName() const override { return "ReaperMap"; }
};
