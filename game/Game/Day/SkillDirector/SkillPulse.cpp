/*
 * Opens and closes the damage pulses of a skill object through its trigger collider; step() ends a
 * due pulse before it tries to open the next one.
 */
#include "Game/Day/SkillDirector/SkillPulse.h"

bool SkillPulse::endPulse(engine::Collider2D& collider, int32_t extraSteps) {
    if (!collider.enabled()) return pulsesLeft <= 0;
    // With extraSteps 2 the trigger goes off on the third step after the pulse began.
    if (pulseFrames < extraSteps) {
        ++pulseFrames;
        return false;
    }
    collider.setEnabled(false);
    return pulsesLeft <= 0;
}

bool SkillPulse::tryPulse(engine::Collider2D& collider, float now, float interval) {
    if (pulsesLeft <= 0 || now - lastPulseTime < interval) return false;
    collider.setEnabled(true);
    pulseFrames = 0;
    --pulsesLeft;
    lastPulseTime = now;
    return true;
}

bool SkillPulse::step(engine::Collider2D& collider, float now, float interval, int32_t extraSteps) {
    if (endPulse(collider, extraSteps)) return true;
    tryPulse(collider, now, interval);
    return false;
}
