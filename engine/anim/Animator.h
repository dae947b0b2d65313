#pragma once
// Plays the named states of an AnimatorController on its object and its descendants.
//  - On enable the parameters go back to their authored values and the default state plays from
//    its start (a state played while the animator was off is replaced by it).
//  - play() starts a state from its start (or a fraction of its length) and shows that pose at
//    once; an unknown name is logged and changes nothing.
//  - setBool() stores a parameter, then the first transition on that parameter whose value matches
//    plays its state, unless that state is already the current one.
//  - Events fire when the playhead reaches their time (a looping state fires them every loop), to
//    every enabled component of the object that is an AnimationEventReceiver, then to onEvent; an
//    event that names an action then runs it from the UiActions registry, sent by this object.
//  - The animator advances in update(), by scaled time unless the controller or
//    setUnscaledTime says otherwise; like every behaviour it stands still while inactive.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class Transform;
class CanvasGroup;
class Graphic;

class Animator : public Behaviour {
public:
    // Reads the controller record at a resource path (cached per boot). False, with the reason
    // logged, when it is missing or malformed; the animator then has no states.
    bool setController(const std::string& path);
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    bool hasState(std::string_view name) const;
    void play(std::string_view state, float normalizedTime = 0);
    // Empty when no state plays.
    const std::string& currentState() const;
    bool isInState(std::string_view name) const { return !state_.empty() && currentState() == name; }
    // Time in the current state over its length; keeps counting past 1 in a looping state.
    float normalizedTime() const;

    void setBool(const std::string& name, bool value);
    // False for an unknown parameter.
    bool getBool(const std::string& name) const;

    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool on) { unscaled_ = on; }

    // Moves the playhead by dt seconds (update() does this each frame).
    void advance(float dt);

    Signal<const std::string&, const std::string&> onEvent;

    void onEnable() override;
    void update() override;
    const char* typeName() const override { return "Animator"; }

    // Forgets every controller read from a file (the engine does this at shutdown).
    static void clearCache();

private:
    struct Binding {
        const AnimTrack* track = nullptr;
        Ref<Transform> transform;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
    };
    const AnimState* current() const;
    void advanceBy(float dt, int depth);
    void enter(const AnimState* s, float time);
    void applyPose();
    void fireEvents(const AnimState* s, float from, float to, bool includeFrom);
    void dispatch(const AnimEvent& e);

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    float time_ = 0;
    bool fresh_ = false;  // no step yet since the state was entered: events at its start are due
    uint64_t entries_ = 0;  // counts state entries, so an event that plays another state stops the old one
    bool unscaled_ = false;
    std::map<std::string, bool> params_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
