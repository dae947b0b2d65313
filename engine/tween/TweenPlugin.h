#pragma once
// What a tween drives: a plugin reads the start value and writes the value for a time fraction.
// Tween::to builds one for a getter and a setter; the shortcuts have plugins of their own.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace tween_detail {

// Identifies one tween in the pool; the generation tells a reused slot from the old tween.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no tween
};

// What a tween drives: reads the start, writes the value for a time fraction.
class Plugin {
public:
    virtual ~Plugin() = default;
    // Reads the start value; a relative tween's end is start + end.
    virtual void capture(bool relative) = 0;
    // Distance between start and end, for speed-based durations.
    virtual float distance() const = 0;
    // t in [0, 1] is the un-eased time fraction of the current loop.
    virtual void apply(float t, Ease ease) = 0;
};

Handle makeTweener(std::unique_ptr<Plugin> plugin, float duration, const Object* target);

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

// Whole numbers: the value shown is start + (end - start) x eased fraction, rounded to the
// nearest integer with halves to even, and kept inside the type's range.
template <class I>
class IntPlugin final : public Plugin {
public:
    IntPlugin(std::function<I()> g, std::function<void(I)> s, I end)
        : get_(std::move(g)), set_(std::move(s)), endArg_(end) {}
    void capture(bool relative) override {
        start_ = get_();
        end_ = relative ? saturate(static_cast<long double>(start_) + static_cast<long double>(endArg_)) : endArg_;
    }
    float distance() const override {
        return static_cast<float>(std::fabs(static_cast<long double>(end_) - static_cast<long double>(start_)));
    }
    void apply(float t, Ease ease) override {
        const long double s = start_, e = end_;
        set_(saturate(std::nearbyint(s + (e - s) * static_cast<long double>(evaluateEase(ease, t)))));
    }

private:
    static I saturate(long double v) {
        constexpr long double lo = static_cast<long double>(std::numeric_limits<I>::min());
        constexpr long double hi = static_cast<long double>(std::numeric_limits<I>::max());
        if (!(v > lo)) return std::numeric_limits<I>::min();
        if (v >= hi) return std::numeric_limits<I>::max();
        return static_cast<I>(v);
    }
    std::function<I()> get_;
    std::function<void(I)> set_;
    I endArg_, start_{}, end_{};
};

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                                   std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                                   std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

}  // namespace tween_detail

}  // namespace engine
