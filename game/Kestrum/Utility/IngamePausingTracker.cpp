/*
 * Keeps the mark of a self-caused pause and clears it through at most one pending routine, whose
 * handle is pendingReset_.
 */
#include "Kestrum/Utility/IngamePausingTracker.h"

engine::Ref<IngamePausingTracker> IngamePausingTracker::instance_;

void IngamePausingTracker::start() { instance_ = this; }

void IngamePausingTracker::onApplicationPause(bool paused) {
    if (!paused) resetPausingSourceDelayed(0);
}

void IngamePausingTracker::setPausingSource(IngamePausingSource source, float autoResetDelay) {
    pausingSource = source;
    // Without this, a reset scheduled for an earlier source could clear the new one too soon.
    cancelPendingReset();
    if (autoResetDelay > 0) resetPausingSourceDelayed(autoResetDelay);
}

void IngamePausingTracker::resetPausingSourceDelayed(float delay) {
    if (pausingSource == IngamePausingSource::None) return;
    cancelPendingReset();
    pendingReset_ = startRoutine(resetRoutine(delay));
}

void IngamePausingTracker::resetPausingSource() { pausingSource = IngamePausingSource::None; }

void IngamePausingTracker::cancelPendingReset() {
    if (pendingReset_) stopRoutine(pendingReset_);
    pendingReset_ = {};
}

engine::Routine IngamePausingTracker::resetRoutine(float delay) {
    if (delay != 0) co_await engine::seconds(delay);
    else co_await engine::nextFrame();
    // The routine drops its own handle as it finishes, so hasPendingReset() turns false and a
    // later cancel has nothing to stop.
    pendingReset_ = {};
    pausingSource = IngamePausingSource::None;
}
