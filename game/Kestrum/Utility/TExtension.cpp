/*
 * Null-tolerant activation switches, random offsets and delayed calls, the last run as routines on
 * the component passed in.
 */
#include "Kestrum/Utility/TExtension.h"

#include "Kestrum/Utility/GameRandom.h"

void TExtension::setActiveAll(const std::vector<engine::GameObject*>& listGo, bool isActive) {
    for (engine::GameObject* go : listGo)
        if (go) go->setActive(isActive);
}

void TExtension::setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& listGo, bool isActive) {
    for (const auto& go : listGo)
        if (go) go->setActive(isActive);
}

void TExtension::setActiveTrue(engine::GameObject* go) {
    if (go) go->setActive(true);
}

void TExtension::setActiveFalse(engine::GameObject* go) {
    if (go) go->setActive(false);
}

float TExtension::getRandomSignedNumber(float range) { return GameRandom::range(-range, range); }

// The offset fills a square or cube, not a circle or sphere: with radius 2, the corner (2, 2, 0)
// lies about 2.83 away. TwoD makes two random draws, ThreeD three.
engine::Vector3 TExtension::getRandomOffsetPosition(float radius, Dimension dimension) {
    const float x = GameRandom::range(-radius, radius);
    const float y = GameRandom::range(-radius, radius);
    const float z = dimension == Dimension::ThreeD ? GameRandom::range(-radius, radius) : 0.f;
    return {x, y, z};
}

namespace {
// The action is held by value so that it survives the wait; an empty one is skipped.
engine::Routine delayedAction(float delay, std::function<void()> action) {
    co_await engine::seconds(delay);
    if (action) action();
}
}  // namespace

engine::RoutineHandle TExtension::invokeDelayed(engine::Behaviour* behaviour, float delay, std::function<void()> action) {
    if (!behaviour) {
        engine::Log::error("invokeDelayed: no component to run the delayed call on; it is dropped");
        // The caller gets an empty handle, as no routine was started.
        return {};
    }
    return behaviour->startRoutine(delayedAction(delay, std::move(action)));
}
