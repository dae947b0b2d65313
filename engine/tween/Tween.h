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
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOps.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/ValuePlugin.h"
#include "engine/tween/IntPlugin.h"

namespace engine {

class Transform;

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
