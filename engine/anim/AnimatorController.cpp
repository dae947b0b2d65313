/*
 * Builds an AnimatorController from its JSON record and samples its keyframed tracks. from_json
 * reads parameters and states first, then checks transitions, the default state and each next
 * against them, so a record that loads without throwing names no unknown state. A bad field leaves
 * through an exception, and as the target is reset at the start and filled step by step, it is
 * then only partly filled. evaluate depends on the key order that readTrack sets up.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = nlohmann::json;

// Being noreturn, it can end a function that must return a value, as propertyFromName does.
[[noreturn]] void fail(const json& j, const std::string& msg) { throw json::other_error::create(501, msg, &j); }

// A missing key or a value that is not a number throws from the json library itself, without the
// state named in where.
float timeField(const json& j, const char* key, const std::string& where) {
    const float t = j.at(key).get<float>();
    // NaN compares false with 0, so the finite test has to stand beside the sign test.
    if (!std::isfinite(t) || t < 0) fail(j, where + ": " + key + " must be a time of 0 or more");
    return t;
}

AnimProperty propertyFromName(const json& j, const std::string& where) {
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"x", AnimProperty::X},           {"y", AnimProperty::Y},           {"scale", AnimProperty::Scale},
        {"scaleX", AnimProperty::ScaleX}, {"scaleY", AnimProperty::ScaleY}, {"rotation", AnimProperty::Rotation},
        {"alpha", AnimProperty::Alpha},
    };
    const auto name = j.get<std::string>();
    for (const auto& [n, p] : kNames)
        if (name == n) return p;
    fail(j, where + ": unknown property '" + name + "'");
}

AnimTrack readTrack(const json& j, const std::string& where) {
    AnimTrack t;
    t.path = j.value("path", std::string());
    t.property = propertyFromName(j.at("property"), where);
    for (const auto& k : j.at("keys")) {
        AnimKey key;
        key.time = timeField(k, "time", where);
        key.value = k.at("value").get<float>();
        if (!std::isfinite(key.value)) fail(k, where + ": a key value must be a number");
        if (k.contains("ease")) key.ease = k.at("ease").get<Ease>();
        t.keys.push_back(key);
    }
    // Keys may be written in any order. The sort is stable so that two keys at one time keep their
    // written order and form a jump: with (0, 0), (0.2, 0), (0.2, 1), (0.4, 1) the value at 0.2 is
    // already 1.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    return t;
}

AnimState readState(const json& j) {
    AnimState s;
    s.name = j.at("name").get<std::string>();
    const std::string where = "state '" + s.name + "'";
    if (s.name.empty()) fail(j, "a state needs a name");
    s.loop = j.value("loop", false);
    s.next = j.value("next", std::string());
    // Latest key or event time seen so far, the length of a state that gives none: keys up to 0.3
    // and an event at 0.5 make 0.5, and a state with neither gets 0.
    float last = 0;
    if (j.contains("tracks"))
        for (const auto& t : j.at("tracks")) {
            s.tracks.push_back(readTrack(t, where));
            // readTrack has sorted the keys, so the last one is the latest.
            if (!s.tracks.back().keys.empty()) last = std::max(last, s.tracks.back().keys.back().time);
        }
    if (j.contains("events"))
        for (const auto& e : j.at("events")) {
            AnimEvent ev;
            ev.time = timeField(e, "time", where);
            if (e.contains("action")) {
                if (!e.at("action").is_string()) fail(e, where + ": an event's action must be an action's name");
                ev.action = e.at("action").get<std::string>();
            }
            // An event with neither name nor action ends up with an empty name here and is refused
            // below.
            ev.name = e.contains("name") ? e.at("name").get<std::string>() : ev.action;
            if (ev.name.empty()) fail(e, where + ": an event needs a name or an action");
            ev.argument = e.value("argument", std::string());
            last = std::max(last, ev.time);
            s.events.push_back(std::move(ev));
        }
    // Events due at the same time keep the order they were written in.
    std::stable_sort(s.events.begin(), s.events.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    // An authored length wins even when it is shorter than the last key or event.
    s.length = j.contains("length") ? timeField(j, "length", where) : last;
    return s;
}

}  // namespace

float AnimTrack::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    // Looks for the first key later than time. Earlier passes have ruled out times before a, so
    // time lies from a up to, but not including, b. With linear keys (0, 0.6) and (0.3, 1), time
    // 0.15 gives t = 0.5 and the value 0.8.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const AnimKey& a = keys[i];
        const AnimKey& b = keys[i + 1];
        if (time < b.time) {
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1.f;
            return a.value + (b.value - a.value) * evaluateEase(a.ease, t);
        }
    }
    return keys.back().value;
}

// The pointer leads into the states vector, so it goes stale when states grows or the controller
// is destroyed.
const AnimState* AnimatorController::findState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void from_json(const json& j, AnimatorController& c) {
    c = AnimatorController{};
    c.defaultState = j.value("defaultState", std::string());
    const auto mode = j.value("updateMode", std::string("Scaled"));
    if (mode != "Scaled" && mode != "Unscaled") fail(j.at("updateMode"), "updateMode must be Scaled or Unscaled");
    c.unscaledTime = mode == "Unscaled";
    if (j.contains("parameters"))
        for (const auto& [name, value] : j.at("parameters").items()) c.parameters[name] = value.get<bool>();
    for (const auto& s : j.at("states")) {
        c.states.push_back(readState(s));
        // findState returns the first match, so a result other than the state just added means an
        // earlier one has the same name.
        if (c.findState(c.states.back().name) != &c.states.back())
            fail(s, "state '" + c.states.back().name + "' is defined twice");
    }
    if (j.contains("transitions"))
        for (const auto& t : j.at("transitions")) {
            AnimTransition tr;
            tr.parameter = t.at("parameter").get<std::string>();
            tr.value = t.value("value", true);
            tr.state = t.at("state").get<std::string>();
            // Parameters and states have both been read by now, so their order in the record does
            // not matter.
            if (!c.parameters.contains(tr.parameter)) fail(t, "transition on unknown parameter '" + tr.parameter + "'");
            if (!c.findState(tr.state)) fail(t, "transition to unknown state '" + tr.state + "'");
            c.transitions.push_back(std::move(tr));
        }
    if (!c.defaultState.empty() && !c.findState(c.defaultState))
        fail(j.at("defaultState"), "unknown default state '" + c.defaultState + "'");
    // Checked after the whole list is read, so that a state may go on to one defined later, or to
    // itself.
    for (const auto& s : c.states)
        if (!s.next.empty() && !c.findState(s.next)) fail(j, "state '" + s.name + "' goes to unknown state '" + s.next + "'");
}

}  // namespace engine
