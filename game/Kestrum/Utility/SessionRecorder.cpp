#include "Kestrum/Utility/SessionRecorder.h"

#include <limits>

engine::Ref<SessionRecorder> SessionRecorder::instance_;

void SessionRecorder::internalAwake() {
    // Set when the component is created, before anything of the first frame asks for it.
    if (!instance_) instance_ = this;
    engine::Behaviour::internalAwake();
}

void SessionRecorder::setLastGameMode(GameplayType mode) {
    lastGameMode_ = mode;
    startTimeEnterMode_ = engine::Time::timeAsDouble();
}

int32_t SessionRecorder::getPlaytime() const {
    const double seconds = engine::Time::timeAsDouble() - startTimeEnterMode_;
    if (!(seconds > 0.0)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(seconds);
}
