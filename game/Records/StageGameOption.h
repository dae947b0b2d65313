#pragma once
// What an entry window asks of the start of a run: a given hero with freshly drawn bots, and an
// extra wait before the scene changes. No option at all means the defaults below.
#include <cstdint>

struct StageGameOption {
    bool useCharacter = false;
    int32_t characterId = 0;  // 0 or less: the currently selected hero
    float delay = 0;          // seconds
};
