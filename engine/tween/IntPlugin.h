#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/tween/TweenPlugin.h"

namespace engine::tween_detail {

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

}  // namespace engine::tween_detail
