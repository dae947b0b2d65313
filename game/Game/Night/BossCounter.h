#pragma once
// How many monsters of one id a night has spawned and how many of them died; the HUD's monster list
// shows the living against the spawned. Run state, never authored.
#include <cstdint>

struct BossCounter {
    int32_t count = 0;  // spawned this run
    int32_t death = 0;  // of them dead

    BossCounter() = default;
    BossCounter(int32_t spawned, int32_t dead) : count(spawned), death(dead) {}
    int32_t alive() const { return count - death; }
    bool operator==(const BossCounter&) const = default;
};
