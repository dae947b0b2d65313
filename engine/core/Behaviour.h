#pragma once
// A component with an enabled flag and the lifecycle callbacks the engine calls.
//   awake       once, when the object is first active (objects created inactive get it later)
//   onEnable    every time the behaviour becomes enabled and its object active
//   start       once, before the first update, in creation order
//   update / fixedUpdate / lateUpdate   every frame / fixed step / frame after routines
//   onDisable   every time it stops being enabled-and-active (also before onDestroy)
//   onDestroy   once, when destroyed (only when awake ran)
// An exception leaving any callback is caught, logged with the object's name, and the frame goes on.
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines hosted by this behaviour: they stop when it is destroyed or its object deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter2D(const Contact2D&) {}
    virtual void onTriggerStay2D(const Contact2D&) {}
    virtual void onTriggerExit2D(const Contact2D&) {}
    virtual void onCollisionEnter2D(const Contact2D&) {}
    virtual void onCollisionStay2D(const Contact2D&) {}
    virtual void onCollisionExit2D(const Contact2D&) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    const char* typeName() const override { return "Behaviour"; }
    bool hasStarted() const { return started_; }

    // The per-frame and contact callbacks a behaviour's class overrides. The base versions do
    // nothing, so the engine calls only these: a night has a few thousand behaviours, most of them
    // with no update and no contact handler at all.
    enum Handles : uint16_t {
        HandlesFixedUpdate = 1 << 0,
        HandlesUpdate = 1 << 1,
        HandlesLateUpdate = 1 << 2,
        HandlesTriggerEnter = 1 << 3,
        HandlesTriggerStay = 1 << 4,
        HandlesTriggerExit = 1 << 5,
        HandlesCollisionEnter = 1 << 6,
        HandlesCollisionStay = 1 << 7,
        HandlesCollisionExit = 1 << 8,
        HandlesAll = (1 << 9) - 1,
    };
    uint16_t handles() const { return handles_; }
    // What the class T overrides, read from its member types at compile time. A callback that T
    // declares out of reach (private, or overloaded) counts as overridden.
    template <class T>
    static constexpr uint16_t handlesOf();

protected:
    void internalAwake() override;

private:
    friend class World;
    friend class GameObject;
    uint16_t handles_ = HandlesAll;  // set by addComponent from the class; all for any other way in
    bool enabled_ = true;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    int32_t registryIndex_[4] = {-1, -1, -1, -1};  // in the world's lists: all, then per frame callback
};

// The component as a Behaviour, or none: what dynamic_cast<Behaviour*> answers, without the cast.
inline Behaviour* asBehaviour(Component* c) { return c && c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; }

template <class T>
constexpr uint16_t Behaviour::handlesOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    using Step = void (Behaviour::*)();
    using Touch = void (Behaviour::*)(const Contact2D&);
    uint16_t h = 0;
    // `&T::f` names Behaviour's own f exactly when T and the classes between do not override it.
    if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Step>; }) h |= HandlesFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Step>; }) h |= HandlesUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Step>; }) h |= HandlesLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerEnter2D), Touch>; }) h |= HandlesTriggerEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerStay2D), Touch>; }) h |= HandlesTriggerStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerExit2D), Touch>; }) h |= HandlesTriggerExit;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionEnter2D), Touch>; }) h |= HandlesCollisionEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionStay2D), Touch>; }) h |= HandlesCollisionStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionExit2D), Touch>; }) h |= HandlesCollisionExit;
    return h;
}

}  // namespace engine
