/*
 * Samples a piecewise cubic curve and moves it to and from JSON. Reading collects the keys first
 * and hands them to the constructor, whose sort gives evaluate the time order its binary search
 * relies on.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with the same time stay in authored order. Between other keys such a pair
    // makes a jump: evaluate at exactly that time already gives the value of the later one.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the one before it starts the segment, so t0 <= time < t1.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // For a time that is a number, the early returns leave front.time < time < back.time. So there
    // is a key on both sides, and span is above zero for the division.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. With keys (time
    // 0, value 0, out 1) and (time 2, value 2, in 1), time 1 gives s = 0.5 and weights 0.5, 0.125,
    // 0.5, -0.125: 0 + 0.25 + 1 - 0.25 = 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void to_json(nlohmann::json& j, const Keyframe& key) {
    j = {{"time", key.time}, {"value", key.value}, {"inTangent", key.inTangent}, {"outTangent", key.outTangent}};
}

namespace {
// A key field: absent keeps its default; present must be a finite number.
void readFinite(const nlohmann::json& j, const char* field, float& out) {
    const auto it = j.find(field);
    if (it == j.end()) return;
    const float v = it->get<float>();
    if (!std::isfinite(v))
        throw nlohmann::json::other_error::create(501, std::string("curve key field ") + field + " is not finite", &*it);
    out = v;
}
}  // namespace

void from_json(const nlohmann::json& j, Keyframe& key) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a curve key is an object", &j);
    // Clears what a reused key held, since absent fields are not written below.
    key = Keyframe();
    readFinite(j, "time", key.time);
    readFinite(j, "value", key.value);
    readFinite(j, "inTangent", key.inTangent);
    readFinite(j, "outTangent", key.outTangent);
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) { j = {{"keys", curve.keys()}}; }

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a curve is an object with keys", &j);
    const auto it = j.find("keys");
    // The whole list is read before the assignment, so a bad key throws and leaves the curve as it
    // was.
    curve = it == j.end() ? AnimationCurve() : AnimationCurve(it->get<std::vector<Keyframe>>());
}

}  // namespace engine
