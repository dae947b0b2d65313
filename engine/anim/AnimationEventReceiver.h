#pragma once
#include <string>

namespace engine {

// Implemented by components that want the animation events of the animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const std::string& name, const std::string& argument) = 0;
};

}  // namespace engine
