// The world runtimes' facades: each adds the renderer that draws it.
#include "engine/core/GameObject.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

void SkeletonAnimation::onAttached() {
    Skeleton::onAttached();
    gameObject()->getOrAddComponent<SkeletonRenderer>();
}

void ArmatureAnimation::onAttached() {
    Skeleton::onAttached();
    gameObject()->getOrAddComponent<SkeletonRenderer>();
}

// A negative count asks for the animation's own playTimes, or 1 if the name is unknown. The
// resolved count then chooses: 0 loops, and a positive one plays that many times. An animation
// listed with 3 and played with -1 runs three times.
std::shared_ptr<TrackEntry> ArmatureAnimation::play(std::string_view animation, int32_t playTimes) {
    if (playTimes < 0) {
        const SkeletonAnimationData* a = data().findAnimation(animation);
        playTimes = a ? a->playTimes : 1;
    }
    auto e = playTimes == 0 ? setAnimation(0, animation, true) : setAnimationRepeat(0, animation, playTimes);
    // When no entry was made, the previous name stays.
    if (e) lastAnimation_ = std::string(animation);
    return e;
}

// With nothing on track 0, both this and isCompleted are false, so one is not the opposite of the
// other.
bool ArmatureAnimation::isPlaying() const {
    const auto e = current(0);
    return e && !e->isComplete();
}

bool ArmatureAnimation::isCompleted() const {
    const auto e = current(0);
    return e && e->isComplete();
}

}  // namespace engine
