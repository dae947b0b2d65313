#pragma once
// Drives a float, a vector or a colour through a getter and a setter: start + (end - start) x eased
// fraction. ValueOps, its detail, says how each type mixes, adds and measures its distance.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween_detail {

template <class T>
struct ValueOps {
    static T lerp(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T add(const T& a, const T& b) { return a + b; }
    static float distance(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>) return std::fabs(b - a);
        else return (b - a).magnitude();
    }
};
template <>
struct ValueOps<Color> {
    static Color lerp(const Color& a, const Color& b, float e) { return Color::lerp(a, b, e); }
    static Color add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float distance(const Color& a, const Color& b) {
        const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
        return std::sqrt(r * r + g * g + bl * bl + al * al);
    }
};

template <class T>
class ValuePlugin final : public Plugin {
public:
    ValuePlugin(std::function<T()> g, std::function<void(T)> s, T end)
        : get_(std::move(g)), set_(std::move(s)), endArg_(end) {}
    void capture(bool relative) override {
        start_ = get_();
        end_ = relative ? ValueOps<T>::add(start_, endArg_) : endArg_;
    }
    float distance() const override { return ValueOps<T>::distance(start_, end_); }
    void apply(float t, Ease ease) override { set_(ValueOps<T>::lerp(start_, end_, evaluateEase(ease, t))); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArg_, start_{}, end_{};
};

}  // namespace engine::tween_detail
