#pragma once
// The armature runtime: one animation at a time, played by name a number of times, whose end can
// be awaited:
//   engine::WaitUntil end([a] { return !a || a->isCompleted(); });  // a: Ref<ArmatureAnimation>
//   co_await end;
// A facade over Skeleton (track 0), drawn in the world like SkeletonAnimation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class ArmatureAnimation : public Skeleton {
public:
    // Plays `animation` `playTimes` times: 0 loops for ever, -1 takes the animation's authored
    // count. None (and a logged error) for an unknown animation.
    std::shared_ptr<TrackEntry> play(std::string_view animation, int32_t playTimes = -1);
    // True while an animation plays that has not completed.
    bool isPlaying() const;
    // True once the last animation played all its plays (looping ones never complete).
    bool isCompleted() const;
    const std::string& lastAnimationName() const { return lastAnimation_; }

    const char* typeName() const override { return "ArmatureAnimation"; }

protected:
    void onAttached() override;

private:
    std::string lastAnimation_;
};

}  // namespace engine
