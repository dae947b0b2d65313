// Tween shortcuts on transforms: moves, scale, and the jump, punch and shake of a position.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// Bounds the number of jumps and the length of the offset list that a punch or shake allocates.
constexpr int kMaxSwings = 10000;

Vector3 snapped(Vector3 v, bool snapping) {
    if (!snapping) return v;
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

bool present(const Transform* t, const char* what) {
    if (t) return true;
    Log::warning(std::string("tween: ") + what + " of a missing transform; no tween made");
    return false;
}

// Swings per second over a duration, at least two (out and back).
int swingCount(float perSecond, float duration) {
    // At 10 per second, 0.5 s gives 5 swings, while 0.1 s gives 1, which is raised to 2. The cap
    // is applied while the number is still a float, because converting one beyond the range of int
    // is undefined.
    const float n = std::round(std::max(0.f, perSecond) * (duration > 0 ? duration : 0.f));
    return std::clamp(static_cast<int>(std::min(n, static_cast<float>(kMaxSwings))), 2, kMaxSwings);
}

// Moves a world position along the straight line from start to end and adds the height of the hops
// to y. Line and hops both follow the eased fraction, so the ease sets the pace of the hops as
// well. The transform is a plain pointer that this class does not own.
class JumpPlugin final : public tween_detail::Plugin {
public:
    JumpPlugin(Transform* t, Vector3 to, float power, int jumps, bool snapping)
        : t_(t), endArg_(to), power_(power), jumps_(jumps), snapping_(snapping) {}
    // Fixes both ends of the path, so it has to run before the first apply. A relative target is
    // added to the position found at that moment.
    void capture(bool relative) override {
        start_ = t_->position();
        end_ = relative ? start_ + endArg_ : endArg_;
    }
    float distance() const override { return (end_ - start_).magnitude(); }
    void apply(float t, Ease ease) override {
        const float e = evaluateEase(ease, t);
        Vector3 p = Vector3::lerp(start_, end_, e);
        // Each jump rises for its first half and falls for its second, easing out at the top.
        const float u = e * static_cast<float>(jumps_);
        // With 2 jumps and e = 0.25, u is 0.5: the top of the first hop, where half is 1 and the
        // full power is added. floor keeps the phase in [0, 1) even when a Back or Elastic ease
        // makes e negative.
        const float phase = t >= 1.f ? 0.f : u - std::floor(u);
        const float half = phase < 0.5f ? phase * 2.f : 2.f - phase * 2.f;
        p.y += power_ * evaluateEase(Ease::OutQuad, half);
        t_->setPosition(snapped(p, snapping_));
    }

private:
    Transform* t_;
    Vector3 endArg_, start_, end_;
    float power_;
    int jumps_;
    bool snapping_;
};

// Moves a local position through a list of offsets from where it started, one equal time slice
// per offset; the ease shapes each slice. The last offset is zero, so it ends where it began.
class SwingPlugin final : public tween_detail::Plugin {
public:
    SwingPlugin(Transform* t, std::vector<Vector3> offsets, bool snapping)
        : t_(t), offsets_(std::move(offsets)), snapping_(snapping) {}
    // The relative flag has no effect, since the offsets are measured from the start anyway.
    void capture(bool) override { start_ = t_->localPosition(); }
    float distance() const override { return 0; }
    void apply(float t, Ease ease) override {
        const size_t n = offsets_.size();
        // The list must not be empty; swingCount ensures at least two entries. At t = 1 this last
        // offset is used as it is, without interpolation.
        Vector3 off = offsets_.back();
        if (t < 1.f) {
            // With 4 offsets, t = 0.6 gives 2.4: segment 2, leading from offset 1 to offset 2,
            // with 0.4 of its slice done. The min keeps the index in range should rounding bring
            // the product up to n.
            const float scaled = t * static_cast<float>(n);
            const size_t seg = std::min(n - 1, static_cast<size_t>(scaled));
            const Vector3 from = seg == 0 ? Vector3{} : offsets_[seg - 1];
            off = Vector3::lerp(from, offsets_[seg], evaluateEase(ease, scaled - static_cast<float>(seg)));
        }
        t_->setLocalPosition(snapped(start_ + off, snapping_));
    }

private:
    Transform* t_;
    std::vector<Vector3> offsets_;
    Vector3 start_;
    bool snapping_;
};

// T is deduced from the end value and selects the plugin: integral types get the rounding
// IntPlugin, floats and vectors the ValuePlugin.
template <class Get, class Set, class T>
Tween transformTween(Transform* t, Get get, Set set, T end, float duration) {
    using Plugin = std::conditional_t<std::is_integral_v<T>, tween_detail::IntPlugin<T>, tween_detail::ValuePlugin<T>>;
    return Tween::fromPlugin(std::make_unique<Plugin>(std::function<T()>(get), std::function<void(T)>(set), end),
                             duration, t);
}

// One coordinate (0: x, 1: y) of the local or the world position; the others stay.
Tween axisTween(Transform* t, bool world, int axis, float to, float duration) {
    auto read = [t, world] { return world ? t->position() : t->localPosition(); };
    return transformTween(
        t, [read, axis] { return axis == 0 ? read().x : read().y; },
        [t, read, world, axis](float v) {
            // The position is read afresh at each step and only one coordinate is replaced, so an
            // x tween and a y tween can run on the same transform together.
            Vector3 p = read();
            (axis == 0 ? p.x : p.y) = v;
            if (world) t->setPosition(p);
            else t->setLocalPosition(p);
        },
        to, duration);
}

}  // namespace

Tween Tween::localMoveX(Transform* t, float x, float duration) {
    // Without a transform the caller gets a default Tween, and no plugin is built around a null
    // pointer. Each shortcut below starts with the same check.
    if (!present(t, "localMoveX")) return {};
    return axisTween(t, false, 0, x, duration);
}

Tween Tween::localMoveY(Transform* t, float y, float duration) {
    if (!present(t, "localMoveY")) return {};
    return axisTween(t, false, 1, y, duration);
}

Tween Tween::localMove(Transform* t, Vector3 to, float duration) {
    if (!present(t, "localMove")) return {};
    return transformTween(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, to, duration);
}

Tween Tween::move(Transform* t, Vector3 to, float duration) {
    if (!present(t, "move")) return {};
    return transformTween(t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, to, duration);
}

Tween Tween::moveY(Transform* t, float y, float duration) {
    if (!present(t, "moveY")) return {};
    return axisTween(t, true, 1, y, duration);
}

Tween Tween::scale(Transform* t, float uniform, float duration) {
    if (!present(t, "scale")) return {};
    return transformTween(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); },
        Vector3{uniform, uniform, uniform}, duration);
}

Tween Tween::jump(Transform* t, Vector3 to, float power, int jumps, float duration, bool snapping) {
    if (!present(t, "jump")) return {};
    jumps = std::clamp(jumps, 1, kMaxSwings);
    // A power that is not finite becomes 0, which leaves a plain move without hops.
    return fromPlugin(std::make_unique<JumpPlugin>(t, to, std::isfinite(power) ? power : 0.f, jumps, snapping),
                      duration, t);
}

Tween Tween::punchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    if (!present(t, "punchPosition")) return {};
    const int n = swingCount(static_cast<float>(vibrato), duration);
    const float back = std::isfinite(elasticity) ? std::clamp(elasticity, 0.f, 1.f) : 1.f;
    std::vector<Vector3> offsets(static_cast<size_t>(n));
    // Even swings go along the punch and odd ones against it, scaled by back, all shrinking. With
    // 5 swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6, -0.2 and 0. The loop stops
    // one short so that the last offset stays zero and the position returns to its start.
    for (int i = 0; i + 1 < n; ++i) {
        const float amp = static_cast<float>(n - i) / static_cast<float>(n);
        offsets[static_cast<size_t>(i)] = punch * (amp * (i % 2 == 1 ? -back : 1.f));
    }
    return fromPlugin(std::make_unique<SwingPlugin>(t, std::move(offsets), snapping), duration, t);
}

Tween Tween::shakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                           bool fadeOut) {
    if (!present(t, "shakePosition")) return {};
    const int n = swingCount(static_cast<float>(vibrato), duration);
    const float spread = std::isfinite(randomness) ? std::clamp(randomness, 0.f, 180.f) : 90.f;
    const float power = std::isfinite(strength) ? strength : 0.f;
    std::vector<Vector3> offsets(static_cast<size_t>(n));
    // The whole path is drawn at random here, when the tween is made, so applying the same t again
    // gives the same offset.
    float angle = Random::range(0.f, 360.f);
    for (int i = 0; i + 1 < n; ++i) {
        // Each swing points roughly opposite to the last, off by at most spread degrees. A
        // randomness of 0 shakes to and fro along one line; 180 allows any direction.
        if (i > 0) angle += 180.f + Random::range(-spread, spread);
        // With 4 swings and a strength of 2, fading gives lengths of 2, 1.5 and 1 before the final
        // zero; without it, the first three are all 2.
        const float mag = fadeOut ? power * static_cast<float>(n - i) / static_cast<float>(n) : power;
        const float rad = angle * Mathf::Deg2Rad;
        offsets[static_cast<size_t>(i)] = Vector3{std::cos(rad) * mag, std::sin(rad) * mag, 0};
    }
    return fromPlugin(std::make_unique<SwingPlugin>(t, std::move(offsets), snapping), duration, t);
}

}  // namespace engine
