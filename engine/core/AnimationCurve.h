#pragma once
// A curve of keyframes, as designers author them in the usual engines: each key has a time, a value
// and the slopes going in and out of it; between two keys the value follows the cubic Hermite
// spline of their values and slopes. Before the first key the curve holds the first value, after
// the last the last value; one key gives a constant, no key gives 0.
//
// Authored as {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}; keys
// may come in any order (they are kept sorted by time) and their numbers must be finite.
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key

    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

void to_json(nlohmann::json& j, const Keyframe& key);
void from_json(const nlohmann::json& j, Keyframe& key);
void to_json(nlohmann::json& j, const AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace engine
