#pragma once
// Easing curves: the standard family (Linear; In, Out and InOut of Sine, Quad, Cubic, Quart,
// Quint, Expo, Circ, Back, Elastic and Bounce). Every curve maps 0 to 0 and 1 to 1; Back and
// Elastic overshoot in between. Eases are written by name in JSON ("OutBack").
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased fraction for t in [0, 1]; t outside is clamped.
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);
// Exact, case-sensitive names as in the enum; none for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

// JSON: the name as a string. An unknown name or a non-string throws a json error naming the value.
void to_json(nlohmann::json& j, Ease e);
void from_json(const nlohmann::json& j, Ease& e);

}  // namespace engine
