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

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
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

protected:
    void internalAwake() override;

private:
    friend class World;
    bool enabled_ = true;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    int32_t registryIndex_ = -1;
};

}  // namespace engine
