#pragma once
// Value animation ("tweens"): a value moves from where it is to a target over a duration.
//
//   Tween::localMoveY(t, 70, 0.8f).setRelative().setEase(Ease::InOutQuart).setLink(go)
//        .onComplete([g = Ref<GameObject>(go)] { if (g) g->setActive(false); });
//   Tween::sequence().append(Tween::scale(t, 1, 0.2f).setEase(Ease::OutBack)).appendInterval(0.5f)
//        .append(Tween::scale(t, 0, 0.2f).setEase(Ease::InBack)).setLink(go);
//   Tween::delayedCall(1.5f, [] { ... }, /*ignoreTimeScale*/ true);
//
// Rules every tween follows:
//  - Tweens advance once a frame, after lateUpdate, by the scaled frame time (or the unscaled one
//    with setUpdate(true)). A tween made during that step first moves in the next frame, so a
//    callback never runs inside the call that made its tween, even with a delay or duration of 0.
//  - The start value is read when the delay has passed (then onStart runs); relative and
//    speed-based tweens compute their end and their duration at that moment.
//  - A tween ends after its last loop: onUpdate, then onComplete, then it is gone. Killing one
//    skips onComplete unless asked to complete it first.
//  - A tween whose target (the object a shortcut animates, or setTarget) or link (setLink) is
//    destroyed is dropped silently, without onComplete. Inactive objects keep animating.
//  - Handles are checked: a handle to a finished or killed tween reads inactive and ignores calls.
//  - Settings are meant to be chained right after creation; delay, loops and speed-based are
//    fixed once the tween has started or was put into a sequence.
//  - The default ease is OutQuad (sequences: Linear over their timeline).
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class GameObject;
class Transform;
class Tween;
class Sequence;

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end to the start
};
void to_json(nlohmann::json& j, LoopType t);
void from_json(const nlohmann::json& j, LoopType& t);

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

// The settings and controls every tween and sequence has. Setters return the handle itself.
template <class Self>
class TweenOps {
public:
    Self& setEase(Ease ease);
    Self& setDelay(float seconds);
    // loops: how many times to run; -1 runs forever. 0 counts as 1.
    Self& setLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value read when the tween starts.
    Self& setRelative(bool relative = true);
    // The duration given is a speed in units per second; the time follows from the distance.
    Self& setSpeedBased(bool speedBased = true);
    // true: advance by unscaled time (ignores the time scale, runs during a pause).
    Self& setUpdate(bool ignoreTimeScale);
    // Tags used by the static kill, pause and play. An id is an integer or an object.
    Self& setId(int64_t id);
    Self& setId(const Object* id);
    Self& setTarget(const Object* target);
    // The tween dies silently (no onComplete) when this object is destroyed.
    Self& setLink(const GameObject* owner);
    Self& onStart(std::function<void()> fn);
    Self& onUpdate(std::function<void()> fn);
    Self& onComplete(std::function<void()> fn);

    // Ends the tween now; with complete, it first jumps to its end and runs onComplete.
    // An endless tween has no end: completing it only kills it.
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();
    bool isActive() const;
    bool isPlaying() const;  // active and not paused
    // Seconds of one loop, or of every loop (-1 for endless); 0 when inactive. A speed-based
    // tween knows its duration only once it has started.
    float duration(bool includeLoops = true) const;

    explicit operator bool() const { return isActive(); }
    tween_detail::Handle handle() const { return h_; }

protected:
    TweenOps() = default;
    explicit TweenOps(tween_detail::Handle h) : h_(h) {}
    Self& self() { return static_cast<Self&>(*this); }
    tween_detail::Handle h_;
};

// A timeline of tweens and callbacks that plays as one tween. Members are placed when added (a
// member's delay moves its place); they keep their own ease, loops and callbacks, while time,
// pause and play belong to the sequence: a member's own handle can only drop it (kill). Members
// start when the playhead reaches them; callbacks run when it passes them (yoyo loops pass them
// again on the way back). Nothing can be added once the sequence has started.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;
    // At the end of the timeline (after the last tween or interval).
    Sequence& append(const Tween& t);
    // At the same time as the tween appended or inserted last.
    Sequence& join(const Tween& t);
    // At a given time from the start of the timeline.
    Sequence& insert(float atPosition, const Tween& t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);

private:
    friend class Tween;
    explicit Sequence(tween_detail::Handle h) : TweenOps(h) {}
    Sequence& place(double atPosition, const Tween& t, bool updatesLastInsert);
};

class Tween : public TweenOps<Tween> {
public:
    Tween() = default;
    using TweenOps::kill;
    using TweenOps::pause;
    using TweenOps::play;

    // A value read through the getter and written through the setter, from its current value to
    // `end`. T: float, Vector2, Vector3, Color, int32_t, int64_t (whole numbers round as IntPlugin
    // says). Give the owner with setTarget or setLink when the setter touches an object.
    template <class T>
    static Tween to(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        static_assert(tween_detail::kTweenable<T>, "no tween for this value type");
        if constexpr (std::is_integral_v<T>) {
            return fromPlugin(std::make_unique<tween_detail::IntPlugin<T>>(std::move(getter), std::move(setter), end),
                              duration, nullptr);
        } else {
            return fromPlugin(std::make_unique<tween_detail::ValuePlugin<T>>(std::move(getter), std::move(setter), end),
                              duration, nullptr);
        }
    }
    // A tween of a value only the plugin knows (the shortcuts are made this way).
    static Tween fromPlugin(std::unique_ptr<tween_detail::Plugin> plugin, float duration, const Object* target);

    static Sequence sequence();
    // A tween that only waits, then calls fn (its onComplete). fn never runs inside this call.
    static Tween delayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

    // Shortcuts on a transform; the transform is the target. A null transform gives no tween.
    static Tween localMoveX(Transform* t, float x, float duration);
    static Tween localMoveY(Transform* t, float y, float duration);
    static Tween localMove(Transform* t, Vector3 to, float duration);
    static Tween move(Transform* t, Vector3 to, float duration);  // world position
    static Tween moveY(Transform* t, float y, float duration);    // world y
    static Tween scale(Transform* t, float uniform, float duration);
    // World position to `to`, hopping `jumps` times `power` high on the way; the ease shapes the
    // whole path.
    static Tween jump(Transform* t, Vector3 to, float power, int jumps, float duration, bool snapping = false);
    // Local position kicked by `punch` and springing back to where it was, `vibrato` swings a
    // second, each return swing `elasticity` (0..1) as far as the kick. The ease shapes each swing.
    static Tween punchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                               bool snapping = false);
    // Local position (x and y) shaken in random directions up to `strength`, `vibrato` moves a
    // second, each turning up to `randomness` degrees away from straight back; with fadeOut the
    // moves shrink toward the end. Ends where it started.
    static Tween shakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Every running tween and sequence whose target or id is `targetOrId` (or whose integer id is
    // `id`); nested members of sequences are driven by their sequence and are not matched.
    // Each returns how many it touched.
    static int kill(const Object* targetOrId, bool complete = false);
    static int killById(int64_t id, bool complete = false);
    static int pause(const Object* targetOrId);
    static int pauseById(int64_t id);
    static int play(const Object* targetOrId);
    static int playById(int64_t id);

    // Room reserved up front; more tweens than this still work (the pool grows).
    static void setCapacity(int tweeners, int sequences);

private:
    friend class Sequence;
    explicit Tween(tween_detail::Handle h) : TweenOps(h) {}
};

extern template class TweenOps<Tween>;
extern template class TweenOps<Sequence>;

}  // namespace engine
