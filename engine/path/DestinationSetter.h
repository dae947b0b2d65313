#pragma once
// Feeds a Walker on the same object the position of a target transform: every frame, and right
// before each of the walker's searches. Switching the setter off leaves the walker's destination
// where it was.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"

namespace engine {

class Walker;

class DestinationSetter : public Behaviour {
public:
    Transform* target() const { return target_.get(); }
    void setTarget(Transform* t) { target_ = Ref<Transform>(t); }

    const char* typeName() const override { return "DestinationSetter"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void push();
    void attach();
    void detach();

    Ref<Transform> target_;
    Ref<Walker> walker_;
    Signal<>::Token token_ = 0;
};

}  // namespace engine
