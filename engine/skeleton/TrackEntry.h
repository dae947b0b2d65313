#pragma once
// One animation played or queued on a track of a Skeleton (see Skeleton.h for how its time runs).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

namespace skeleton_detail {
// A time scale as the skeleton takes it: negative or non-finite scales become 0.
float saneTimeScale(float scale);
}  // namespace skeleton_detail

class TrackEntry {
public:
    const std::string& animationName() const { return anim_->name; }
    int32_t trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    // How many plays complete it when it does not loop.
    int32_t repeatCount() const { return repeat_; }
    float duration() const { return anim_->duration; }
    float delay() const { return delay_; }

    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are taken as 0.
    void setTimeScale(float scale);

    // Seconds of the entry's own time since it started; negative while a delay runs.
    float trackTime() const { return trackTime_; }
    // Position within the current play, in [0, duration].
    float animationTime() const;
    int32_t completedPlays() const { return completedPlays_; }
    // A non-looping entry that played all its plays; it holds its last pose.
    bool isComplete() const { return complete_; }
    // Still the playing entry of its track (false once replaced or cleared).
    bool isCurrent() const { return current_; }

    // Run before the skeleton's own signals of the same moment.
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const SkeletonEventData&)> onEvent;

private:
    friend class Skeleton;
    std::shared_ptr<const SkeletonData> data_;  // keeps anim_ alive
    const SkeletonAnimationData* anim_ = nullptr;
    int32_t track_ = 0;
    bool loop_ = false;
    int32_t repeat_ = 1;
    float delay_ = 0;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float startAt_ = 0;  // while queued: when it starts, in the previous entry's track time
    int32_t completedPlays_ = 0;
    bool begun_ = false;
    bool complete_ = false;
    bool current_ = false;
};

}  // namespace engine
