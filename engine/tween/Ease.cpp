/*
 * Evaluates easing curves and converts them to and from their JSON names. evaluateEase settles
 * both ends before its switch, so the formulas see only t strictly between 0 and 1. The names sit
 * in one table indexed by the enum's value, and both directions of the JSON conversion go through
 * it. Nothing is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;           // the usual 10% overshoot
// Each half of InOutBack is drawn at half size, so it needs a larger constant: the overshoot of
// about 0.2 within a half shrinks to the same 0.1 overall.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by the 10 t in the elastic formulas, this makes one full swing last 0.3 of t; the
// InOut constant with its 20 t gives 0.225.
constexpr float kElastic = 2.f * kPi / 3.f;
constexpr float kElasticInOut = 2.f * kPi / 4.5f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The order must match Ease, because index and enum value are converted into each other. A surplus
// name fails to compile, but a missing one only leaves an empty name at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The two early returns make the ends exact where a formula is not: InExpo would give 2^-10,
    // about 0.001, at 0, and OutExpo would stop at about 0.999 at 1.
    if (!(t > 0.f)) return 0.f;  // also NaN
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        // The InOut powers play the In curve at half size and double speed, then its mirror image.
        // At t = 0.75 the base is 0.5, giving 1 - 0.25 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16.f * t * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        // At t = 0.5 this is about -0.088: the value backs away before it advances, so callers
        // must accept fractions outside [0, 1].
        case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack turned round to overshoot past 1 near
            // the end.
            const float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4.f * t * t * ((kBackInOut + 1.f) * 2.f * t - kBackInOut)) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((kBackInOut + 1.f) * (t * 2.f - 2.f) + kBackInOut) + 2.f) / 2.f;
        case Ease::InElastic: return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElastic);
        case Ease::OutElastic: return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElastic) + 1.f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut)) / 2.f
                            : (std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut)) / 2.f + 1.f;
        case Ease::InBounce: return 1.f - outBounce(1.f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - outBounce(1.f - 2.f * t)) / 2.f : (1.f + outBounce(2.f * t - 1.f)) / 2.f;
    }
    // A value outside the enum behaves as linear, in line with the fallback of easeName.
    return t;
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

void to_json(nlohmann::json& j, Ease e) { j = std::string(easeName(e)); }

void from_json(const nlohmann::json& j, Ease& e) {
    if (!j.is_string())
        throw nlohmann::json::type_error::create(302, "ease must be a name, but is " + std::string(j.type_name()), &j);
    const auto name = j.get_ref<const std::string&>();
    const auto found = easeFromName(name);
    if (!found) throw nlohmann::json::other_error::create(501, "unknown ease '" + name + "'", &j);
    // The target is written only after both checks, so a throw leaves it unchanged.
    e = *found;
}

}  // namespace engine
