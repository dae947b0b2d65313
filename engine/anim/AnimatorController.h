#pragma once
// The data an Animator plays: named states made of keyframed tracks and timed events, boolean
// parameters, and rules that pick a state when a parameter is set. Read from JSON records:
//
//   { "defaultState": "Open", "updateMode": "Unscaled",
//     "parameters": { "Active": false },
//     "states": [
//       { "name": "Open", "length": 0.3, "loop": false, "next": "Idle",
//         "tracks": [ { "path": "", "property": "scale",
//                       "keys": [ { "time": 0, "value": 0.6, "ease": "OutBack" }, { "time": 0.3, "value": 1 } ] } ],
//         "events": [ { "time": 0.3, "name": "opened", "argument": "" },
//                     { "time": 0.3, "action": "Popup.close", "argument": "x" } ] } ],
//     "transitions": [ { "parameter": "Active", "value": true, "state": "Focus" } ] }
//
// A track's path names a descendant ("Panel/Title"; empty: the animator's own object). Properties:
// "x", "y" (local position), "scale" (uniform local scale), "scaleX", "scaleY", "rotation" (local
// z, degrees), "alpha" (the object's canvas group, else its image or text). Between two keys the
// value follows the ease written on the first key (Linear when none). A state's length defaults to
// its last key or event. An event may name an action of the UiActions registry, run with the
// event's argument when the event fires; such an event's name defaults to the action's.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

enum class AnimProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct AnimKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // shapes the way to the next key
};

struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::X;
    std::vector<AnimKey> keys;  // sorted by time
    // The value at a time: the first key's before it, the last key's after it.
    float evaluate(float time) const;
};

struct AnimEvent {
    float time = 0;
    std::string name;
    std::string argument;
    std::string action;  // a named action to run, empty for none
};

struct AnimState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;  // played when a non-looping state ends (the rest of that step goes on in it); empty: it holds its last pose
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

struct AnimTransition {
    std::string parameter;
    bool value = true;
    std::string state;
};

struct AnimatorController {
    std::string defaultState;
    bool unscaledTime = false;
    std::map<std::string, bool> parameters;  // with their values on enable
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    const AnimState* findState(std::string_view name) const;
};

// Throws a json error naming the bad field (unknown property, unknown state in a rule, ...).
void from_json(const nlohmann::json& j, AnimatorController& c);

}  // namespace engine
