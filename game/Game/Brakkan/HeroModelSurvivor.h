#pragma once
// The look of a Brakkan hero: the figure under the hero, turned by mirroring its first child, and
// its idle and move animations.
#include <string>

#include "engine/core/Core.h"

enum class FaceDirection : int32_t { Left = 0, Right = 1 };

class HeroModelSurvivor : public engine::Behaviour {
public:
    std::string animIdle = "idle";
    std::string animMove = "move";
    engine::Ref<engine::Transform> flip;
    FaceDirection initFaceDirection = FaceDirection::Right;

    FaceDirection currentFaceDirection() const { return current_; }
    // The animation on track 0, looping.
    const std::string& currentAnimation() const { return animation_; }
    void showIdleAnimation() { animation_ = animIdle; }
    void showMovementAnimation() { animation_ = animMove; }
    void faceRight() { face(FaceDirection::Right); }
    void faceLeft() { face(FaceDirection::Left); }
    const char* typeName() const override { return "HeroModelSurvivor"; }

protected:
    void awake() override { current_ = initFaceDirection; }

private:
    void face(FaceDirection d) {
        current_ = d;
        if (engine::Transform* f = flip.get()) {
            engine::Vector3 s = f->localScale();
            s.x = d == initFaceDirection ? 1.f : -1.f;
            f->setLocalScale(s);
        }
    }
    FaceDirection current_ = FaceDirection::Right;
    std::string animation_;
};
