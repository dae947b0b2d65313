/*
 * Plays the states of an AnimatorController on an object and its children. Setting a controller or
 * enabling the component enters the default state, which resolves each track's path to a live
 * target; update then advances the time, fires the events passed on the way and writes the pose.
 * Event handlers may destroy the animator or enter another state in the middle of a step. Code
 * that calls them therefore checks a Ref to itself and the entries_ count afterwards, and gives up
 * the step if either has changed.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiActions.h"

namespace engine {

namespace {

constexpr int kMaxLoopsPerStep = 64;
constexpr int kMaxChainPerStep = 8;

// Loaded controllers are shared by path among animators. The static initialiser registers the
// shutdown hook once, on first use, so that a later load reads the controller anew.
std::map<std::string, std::shared_ptr<const AnimatorController>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> c;
    static const bool hooked = [] {
        Engine::onEveryShutdown([] { Animator::clearCache(); });
        return true;
    }();
    (void)hooked;
    return c;
}

}  // namespace

// Drops only the cache's share; an animator that holds a controller keeps it alive.
void Animator::clearCache() { cache().clear(); }

// On failure the animator ends up with no controller and the result is false. Failures are not
// cached, so the next call tries the load again.
bool Animator::setController(const std::string& path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) {
        setController(it->second);
        return true;
    }
    try {
        auto loaded = Resources::load<AnimatorController>(path);
        if (!loaded) {
            Log::error("animator: no controller at '" + path + "'");
            // The type is spelled out because a bare nullptr would fit both the string and the
            // pointer overload.
            setController(std::shared_ptr<const AnimatorController>());
            return false;
        }
        auto shared = std::make_shared<const AnimatorController>(std::move(*loaded));
        c[path] = shared;
        setController(std::move(shared));
        return true;
    } catch (const std::exception& e) {
        Log::error("animator: " + std::string(e.what()));
        setController(std::shared_ptr<const AnimatorController>());
        return false;
    }
}

// Bindings point at tracks inside the controller, so they are cleared together with it. An
// inactive animator enters the default state only once it is enabled.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_.clear();
    bindings_.clear();
    // The controller is shared and const, so each animator keeps its own copy of the parameter
    // values.
    params_ = controller_ ? controller_->parameters : std::map<std::string, bool>{};
    unscaled_ = controller_ && controller_->unscaledTime;
    if (controller_ && isActiveAndEnabled()) onEnable();
}

bool Animator::hasState(std::string_view name) const { return controller_ && controller_->findState(name); }

const AnimState* Animator::current() const {
    return controller_ && !state_.empty() ? controller_->findState(state_) : nullptr;
}

const std::string& Animator::currentState() const { return state_; }

// Gives 0 without a state and 1 for a state of zero length, which counts as finished.
float Animator::normalizedTime() const {
    const AnimState* s = current();
    if (!s) return 0;
    return s->length > 0 ? time_ / s->length : 1.f;
}

// The start is a fraction of the state's length: 0.5 in a state of 2 s starts at 1 s. Negative or
// non-finite values start at 0. Playing the current state restarts it, while an unknown name
// leaves the current one running.
void Animator::play(std::string_view state, float normalizedTime) {
    const AnimState* s = controller_ ? controller_->findState(state) : nullptr;
    if (!s) {
        Log::warning("animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': no state '" +
                     std::string(state) + "'");
        return;
    }
    const float t = std::isfinite(normalizedTime) ? std::max(0.f, normalizedTime) : 0.f;
    enter(s, t * s->length);
}

void Animator::enter(const AnimState* s, float time) {
    state_ = s->name;
    // A start past the end wraps in a looping state and stops at the end in others: 3 s into a
    // length of 2 gives 1 or 2. The length test also avoids a division by zero in fmod.
    time_ = s->loop && s->length > 0 ? std::fmod(time, s->length) : std::min(time, s->length);
    // Makes the next step include events that lie exactly at the start time, which the range in
    // fireEvents would otherwise leave out.
    fresh_ = true;
    // Counts re-entry into the same state too, which a comparison of state names would miss.
    ++entries_;
    bindings_.clear();
    // Paths are resolved once per entry, so a child added or renamed later is not picked up until
    // a state is entered again. A track without a target is skipped and the others still play.
    for (const AnimTrack& track : s->tracks) {
        if (track.keys.empty()) continue;
        Transform* t = track.path.empty() ? transform() : transform()->find(track.path);
        if (!t) {
            Log::warning("animator on '" + gameObject()->name() + "', state '" + s->name + "': no object '" +
                         track.path + "'");
            continue;
        }
        Binding b{&track, t, nullptr, nullptr};
        if (track.property == AnimProperty::Alpha) {
            // A CanvasGroup wins over a Graphic when the object has both.
            b.group = t->gameObject()->getComponent<CanvasGroup>();
            if (!b.group) b.graphic = t->gameObject()->getComponent<Graphic>();
            if (!b.group && !b.graphic) {
                Log::warning("animator on '" + gameObject()->name() + "', state '" + s->name +
                             "': nothing with an alpha on '" + t->gameObject()->name() + "'");
                continue;
            }
        }
        bindings_.push_back(std::move(b));
    }
    applyPose();
}

void Animator::applyPose() {
    for (const Binding& b : bindings_) {
        Transform* t = b.transform.get();
        if (!t) continue;
        const float v = b.track->evaluate(time_);
        // Position and scale are read afresh for each binding, so that an X track and a Y track on
        // one object add up instead of undoing each other.
        Vector3 p = t->localPosition();
        Vector3 s = t->localScale();
        switch (b.track->property) {
            case AnimProperty::X: p.x = v; t->setLocalPosition(p); break;
            case AnimProperty::Y: p.y = v; t->setLocalPosition(p); break;
            case AnimProperty::Scale: t->setLocalScale({v, v, v}); break;
            case AnimProperty::ScaleX: s.x = v; t->setLocalScale(s); break;
            case AnimProperty::ScaleY: s.y = v; t->setLocalScale(s); break;
            case AnimProperty::Rotation: t->setLocalRotationZ(v); break;
            case AnimProperty::Alpha:
                if (CanvasGroup* g = b.group.get()) g->setAlpha(v);
                else if (Graphic* gr = b.graphic.get()) gr->setAlpha(v);
                break;
        }
    }
}

void Animator::advance(float dt) { advanceBy(dt, 0); }

// Events fire before time_ and the pose move on, so handlers still see the old time. The depth
// counts the states chained within one step.
void Animator::advanceBy(float dt, int depth) {
    const auto keep = controller_;  // an event may replace the controller
    const AnimState* s = current();
    if (!s) return;
    // A bad step becomes zero rather than being skipped, so events at the start of a fresh state
    // still fire.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    Ref<Animator> self(this);
    const uint64_t entry = entries_;
    float from = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    float to = time_ + dt;
    if (s->loop && s->length > 0) {
        // Caps the work after a very long step while keeping the phase: with a length of 0.5 and
        // 100 s from time 0, the 200 loops shrink to one loop and a remainder of 0.
        if (to / s->length > kMaxLoopsPerStep) to = std::fmod(to, s->length) + s->length;
        // Each pass plays to the loop's end, then goes on from 0 with the start included. With a
        // length of 1, a time of 0.9 and a step of 0.3, it fires events after 0.9 up to 1, then
        // those from 0 to 0.2.
        while (to >= s->length) {
            fireEvents(s, from, s->length, includeFrom);
            if (!self || entries_ != entry) return;
            to -= s->length;
            from = 0;
            includeFrom = true;
        }
        fireEvents(s, from, to, includeFrom);
        if (!self || entries_ != entry) return;
        time_ = to;
        applyPose();
        return;
    }
    const bool ended = to >= s->length;
    if (ended) to = s->length;
    fireEvents(s, from, to, includeFrom);
    if (!self || entries_ != entry) return;
    time_ = to;
    applyPose();
    // Moves on only in the step that reaches the end, or in the first step of a state entered at
    // its end.
    if (ended && !s->next.empty() && (from < s->length || includeFrom))
        if (const AnimState* n = keep->findState(s->next)) {
            // The time left over from this step goes on in the next state.
            const float rest = from + dt - s->length;
            // Entering at 0 and advancing by the rest, instead of entering at the rest, lets the
            // next state's early events fire. With a length of 1, a time of 0.9 and a step of
            // 0.25, the rest is 0.15. The depth limit stops zero-length states that name each
            // other from recursing without end; time left at the limit is dropped.
            enter(n, 0);
            if (rest > 0 && depth < kMaxChainPerStep) advanceBy(rest, depth + 1);
        }
}

// Covers times after from up to and including to, so adjoining steps fire an event once. The early
// break relies on the events being sorted by time.
void Animator::fireEvents(const AnimState* s, float from, float to, bool includeFrom) {
    Ref<Animator> self(this);
    const uint64_t entry = entries_;
    for (const AnimEvent& e : s->events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        dispatch(AnimEvent(e));
        if (!self || entries_ != entry) return;
    }
}

// Delivers to the receivers on the animator's own object first, then to onEvent, then to the
// authored action. A change of state does not cut this short; it only stops the events that
// follow.
void Animator::dispatch(const AnimEvent& e) {
    Ref<Animator> self(this);
    // Refs are gathered before any call because a receiver may destroy components. Whether one
    // still exists and is enabled is checked just before its turn.
    std::vector<Ref<Component>> receivers;
    for (AnimationEventReceiver* r : gameObject()->getComponents<AnimationEventReceiver>())
        if (auto* c = dynamic_cast<Component*>(r)) receivers.emplace_back(c);
    for (const auto& ref : receivers) {
        Component* c = ref.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        auto* r = dynamic_cast<AnimationEventReceiver*>(c);
        Engine::guarded("animation event", e.name, [&] { r->onAnimationEvent(e.name, e.argument); });
    }
    if (!self) return;
    onEvent.emit(e.name, e.argument);
    // A binding authored in the controller: the action is looked up when the event fires.
    if (!e.action.empty() && self) UiActions::invoke(e.action, gameObject(), e.argument);
}

// The first transition that matches both name and value decides, and later ones are ignored. A
// target that is already playing is not restarted. Transitions are also checked when the value is
// unchanged.
void Animator::setBool(const std::string& name, bool value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Log::warning("animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                     "': no parameter '" + name + "'");
        return;
    }
    it->second = value;
    if (!controller_) return;
    for (const AnimTransition& t : controller_->transitions) {
        if (t.parameter != name || t.value != value) continue;
        if (state_ != t.state) play(t.state);
        return;
    }
}

// An unknown name reads as false, without the warning setBool gives.
bool Animator::getBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

// Enabling starts over: parameters return to the controller's defaults, so values set while
// disabled are lost.
void Animator::onEnable() {
    if (!controller_) return;
    params_ = controller_->parameters;
    if (const AnimState* s = controller_->findState(controller_->defaultState)) enter(s, 0);
    else {
        // With no default state the animator stays idle, and advance does nothing until play or a
        // transition enters a state.
        state_.clear();
        bindings_.clear();
    }
}

void Animator::update() { advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
