#pragma once
// Remembers that the game itself is about to take the focus away (a full-screen ad, the store's
// rating prompt), so that code running when the application comes back can tell. The mark is
// cleared one frame after the application resumes, or after an automatic delay.
#include <cstdint>

#include "engine/core/Core.h"

enum class IngamePausingSource : int32_t { None = 0, Ad = 1, Rating = 2, Sharing = 3 };

class IngamePausingTracker : public engine::Behaviour {
public:
    static engine::Ref<IngamePausingTracker> instance() { return instance_; }

    IngamePausingSource pausingSource = IngamePausingSource::None;

    // Stores the source and cancels a pending reset; a delay above 0 schedules a reset after it.
    void setPausingSource(IngamePausingSource source, float autoResetDelay);
    // With a source set: replaces any pending reset by one after `delay` seconds of game time
    // (0: the next frame). Without a source: nothing.
    void resetPausingSourceDelayed(float delay);
    // Clears the source at once; a pending reset stays scheduled.
    void resetPausingSource();
    void cancelPendingReset();
    bool isPausedByIngameSource() const { return pausingSource != IngamePausingSource::None; }
    bool hasPendingReset() const { return static_cast<bool>(pendingReset_); }

    const char* typeName() const override { return "IngamePausingTracker"; }

protected:
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine resetRoutine(float delay);

    engine::RoutineHandle pendingReset_;
    static engine::Ref<IngamePausingTracker> instance_;
};
