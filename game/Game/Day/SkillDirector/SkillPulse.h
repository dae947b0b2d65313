#pragma once
// The rhythm of a skill object that does not travel but hits in pulses (a frost field, a net, a
// beam): its trigger is switched on for a pulse and off again a set number of frame steps later,
// so every enemy inside is hit once per pulse. Once its pulses are spent and the last one is over,
// the object is done and goes back to its pool. The caller names the clock the pulses are timed on.
#include <cstdint>

#include "engine/physics/Collider2D.h"

class SkillPulse {
public:
    // A fresh object's first pulse comes on its first step, whatever the clock reads.
    static constexpr float NEVER = -1e30f;

    int32_t pulsesLeft = 0;
    float lastPulseTime = NEVER;  // kept across reuses of the object
    int32_t pulseFrames = 0;      // frame steps the running pulse has lasted beyond its first

    void start(int32_t count) { pulsesLeft = count; }
    // Ends a running pulse once it has lasted `extraSteps` steps more than its first. True when the
    // object is done: no pulse is left and none is running (also when it never had one).
    bool endPulse(engine::Collider2D& collider, int32_t extraSteps = 0);
    // Starts the next pulse when `interval` has passed on the caller's clock since the last one.
    bool tryPulse(engine::Collider2D& collider, float now, float interval);
    // One frame step: endPulse, then tryPulse. True when the object is done.
    bool step(engine::Collider2D& collider, float now, float interval, int32_t extraSteps = 0);
};
