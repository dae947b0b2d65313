/*
 * Runs tweens as nodes in a shared pool, named by handles that carry a slot and a generation.
 * Creation takes a slot and lists the handle, the chained setters edit the node through that
 * handle, and the frame update waits out the delay, captures the start value, applies the eased
 * position and runs the callbacks. Ending a tween only marks its node; compaction frees marked
 * nodes later, when no callback is running. The first allocation after the engine has booted
 * registers the update and shutdown hooks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void to_json(nlohmann::json& j, LoopType t) { j = t == LoopType::Yoyo ? "Yoyo" : "Restart"; }

// Names must match exactly, including case. On an unknown name or a non-string value it throws and
// leaves t unchanged.
void from_json(const nlohmann::json& j, LoopType& t) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Restart") { t = LoopType::Restart; return; }
        if (s == "Yoyo") { t = LoopType::Yoyo; return; }
        throw nlohmann::json::other_error::create(501, "unknown loop type '" + s + "'", &j);
    }
    throw nlohmann::json::type_error::create(302, "loop type must be a name, but is " + std::string(j.type_name()), &j);
}

namespace tween_detail {

Pool g_pool;

namespace {

// Every allocation calls this, so tweens made before boot simply wait in the pool until a later
// allocation registers the system. Shutdown resets the flag, which lets the next boot register
// again.
void ensureHooked() {
    Pool& p = pool();
    if (p.hooked || !Engine::isBooted()) return;
    p.hooked = true;
    Engine::addSystem(Phase::LateUpdate, [] { TweenSystem::update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Engine::onShutdown([] {
        TweenSystem::clear();
        pool().hooked = false;
    });
}

void freeNode(uint32_t slot) {
    Node* n = slotNode(slot);
    if (!n || !n->inUse) return;
    // The members are moved out first because the reset below would destroy the list that the
    // recursion at the end walks.
    std::vector<Member> members = std::move(n->members);
    // A new generation makes every old handle to this slot stop resolving. Zero is skipped on
    // wraparound because it means "no tween": 0xFFFFFFFF is followed by 1.
    uint32_t next = n->generation + 1;
    if (next == 0) next = 1;
    *n = Node{};
    n->generation = next;
    pool().freeSlots.push_back(slot);
    for (const Member& m : members)
        if (!m.isCallback) freeNode(m.slot);
}

// Drops dead and nested entries from the running list and frees killed tweens. Only when no
// callback is on the stack: a callback may belong to the tween being freed.
void compact() {
    Pool& p = pool();
    // When a callback is on the stack the dirty flag stays set, so a later call still does the
    // work.
    if (p.callbackDepth > 0 || !p.dirty) return;
    p.dirty = false;
    std::erase_if(p.active, [](const Handle& h) {
        Node* n = slotNode(h.slot);
        if (!n || !n->inUse || n->generation != h.generation) return true;
        // A nested node leaves the list but is not freed here, even when killed: its slot goes
        // back when freeNode walks the members of its sequence.
        if (n->nested) return true;
        if (n->killed) {
            freeNode(h.slot);
            return true;
        }
        return false;
    });
}

// Time fraction of the current loop at `pos`, before easing; yoyo loops run back.
// `ended`: pos is at or past the end of the last loop.
inline float loopFraction(Node* n, double pos, bool ended) {
    const bool yoyo = n->loopType == LoopType::Yoyo;
    // Handled before any division, so a zero duration is never a divisor. The resting value
    // follows the parity of the last loop: a yoyo with 2 loops ends at 0, back at the start, and
    // one with 3 loops ends at 1.
    if (n->duration <= 0 || ended) {
        if (n->loops < 0) return 1.f;
        return (yoyo && (n->loops - 1) % 2 == 1) ? 0.f : 1.f;
    }
    // The loop of the last step is remembered, so a step inside the same loop needs no division.
    double local = pos - n->loopStart;
    // Also taken when pos moved backwards. With duration 2 and pos 2.5, k is 1, loopStart becomes
    // 2 and local 0.5, giving t = 0.25; a yoyo runs loop 1 backwards and returns 0.75.
    if (local < 0 || local >= n->duration) {
        const double k = std::floor(pos / n->duration);
        n->loopIndex = static_cast<int64_t>(k);
        n->loopStart = k * n->duration;
        local = pos - n->loopStart;
    }
    double t = std::clamp(local / n->duration, 0.0, 1.0);
    if (yoyo && (n->loopIndex & 1) == 1) t = 1.0 - t;
    return static_cast<float>(t);
}

// Writes the value for `pos`. Inlined into the frame step: a plain tween's frame is little more
// than this, and the calls around it would cost as much as the work.
inline void applyHere(Node* n, double pos, bool ended) {
    if (n->isSequence) {
        renderSequenceTo(n, pos);
    } else if (n->plugin) {
        // A node with neither timeline nor plugin writes nothing and only advances its position,
        // which is enough for a pure wait.
        n->plugin->apply(loopFraction(n, pos, ended), n->ease);
    }
    n->position = pos;
}

// One frame of a top-level tween.
void step(Node* n, float dt) {
    // Checked before anything else so that the plugin is not applied for a destroyed target or
    // link.
    if (!refsAlive(n)) {
        markKilled(n);
        return;
    }
    if (!n->delayDone) {
        n->elapsedDelay += dt;
        if (n->elapsedDelay < n->delay) return;
        // Time beyond the delay counts towards the tween. With a delay of 0.5, 0.48 already
        // elapsed and a frame of 0.05, the tween starts 0.03 seconds in.
        dt = n->elapsedDelay - n->delay;
        n->delayDone = true;
    }
    if (!n->started) {
        startup(n);
        // onStart may have killed this tween; the same check follows onUpdate below.
        if (n->killed) return;
    }
    double pos = n->position + dt;
    const bool done = n->loops >= 0 && pos >= fullDuration(n);
    // The position counts through all loops and is cut at the total, so a long frame still lands
    // exactly on the end value.
    if (done) pos = fullDuration(n);
    applyHere(n, pos, done);
    if (n->killed) return;
    runCallback(n->onUpdate);
    if (n->killed || !done) return;
    // Marked before onComplete runs, so inside that callback the tween's own handle already reads
    // inactive and killing it again does nothing. The node itself stays allocated until
    // compaction.
    markKilled(n);
    runCallback(n->onComplete);
}

// Jumps to the end, starting the tween first if needed so that the start value is captured and
// onStart runs. Nested members, endless tweens and those with a destroyed target or link are only
// killed, without callbacks.
void completeNode(Node* n) {
    // onStart or onUpdate can ask for completion again while this runs; without the flag the end
    // would be applied and reported twice.
    if (n->completing) return;
    n->completing = true;
    if (n->nested || n->loops < 0 || !refsAlive(n)) {
        markKilled(n);
        return;
    }
    try {
        n->delayDone = true;
        if (!n->started) {
            startup(n);
            if (n->killed) return;
        }
        // Exceptions from the plugin reach the catch below, while those from user callbacks are
        // already caught in runCallbackNow.
        applyAt(n, fullDuration(n));
    } catch (const std::exception& e) {
        Log::exception("tween", e.what());
        markKilled(n);
        return;
    }
    if (n->killed) return;
    runCallback(n->onUpdate);
    if (n->killed) return;
    markKilled(n);
    runCallback(n->onComplete);
}

}  // namespace

Handle allocate(bool sequence) {
    Pool& p = pool();
    ensureHooked();
    uint32_t slot;
    if (!p.freeSlots.empty()) {
        slot = p.freeSlots.back();
        p.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(p.nodes.size());
        // Nodes are held by pointer, so a Node* in use stays valid when a callback makes tweens
        // and this vector grows.
        p.nodes.push_back(std::make_unique<Node>());
    }
    Node* n = p.nodes[slot].get();
    n->inUse = true;
    n->isSequence = sequence;
    if (sequence) n->ease = Ease::Linear;
    const Handle h{slot, n->generation};
    (p.updating ? p.pending : p.active).push_back(h);
    return h;
}

void runCallbackNow(const std::function<void()>& fn) {
    Pool& p = pool();
    // A depth above zero holds off both compaction and a re-entrant frame update, which keeps the
    // running function object from being freed with its node. Catching everything below ensures
    // that a throwing callback does not skip the decrement.
    ++p.callbackDepth;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::exception("tween callback", e.what());
    } catch (...) {
        Log::exception("tween callback", "unknown exception");
    }
    --p.callbackDepth;
}

void startup(Node* n) {
    // Set before onStart runs, so a completion requested from that callback does not start the
    // tween a second time.
    n->started = true;
    if (n->plugin) {
        // Must come before distance(), which needs the captured start value.
        n->plugin->capture(n->relative);
        if (n->speedBased && !n->nested) {
            const double speed = n->duration;
            // Until now the duration field held a speed: a distance of 10 at speed 5 becomes 2
            // seconds. A zero speed or a non-finite result gives duration 0, so the tween ends on
            // its first step.
            n->duration = speed > 0 ? n->plugin->distance() / speed : 0.0;
            if (!std::isfinite(n->duration)) n->duration = 0;
        }
    }
    if (n->isSequence)
        std::stable_sort(n->members.begin(), n->members.end(),
                         [](const Member& a, const Member& b) { return a.start < b.start; });
    runCallback(n->onStart);
}

void applyAt(Node* n, double pos) { applyHere(n, pos, n->loops >= 0 && pos >= fullDuration(n)); }

void endNode(Node* n, bool complete) {
    if (complete) completeNode(n);
    else markKilled(n);
}

// The address alone is not enough, since a new object can occupy the memory of a destroyed one;
// the life token must still be alive too.
bool matchesObject(const Node* n, const Object* obj) {
    if (!obj) return false;
    if (n->target == obj && n->targetLife && n->targetLife->alive) return true;
    return n->objId == obj && n->objIdLife && n->objIdLife->alive;
}

float sanitizeTime(float seconds, const char* what) {
    // Tested separately because clamp would pass NaN through. Negative values become 0 and
    // infinity becomes the largest float.
    if (std::isnan(seconds)) {
        Log::warning(std::string("tween: ") + what + " is not a number; 0 is used");
        return 0;
    }
    return std::clamp(seconds, 0.f, std::numeric_limits<float>::max());
}

Handle makeTweener(std::unique_ptr<Plugin> plugin, float duration, const Object* target) {
    const Handle h = allocate(false);
    Node* n = slotNode(h.slot);
    n->plugin = std::move(plugin);
    n->duration = sanitizeTime(duration, "duration");
    // Without a target there is no life token, and refsAlive treats a missing token as alive.
    if (target) {
        n->target = target;
        n->targetLife = target->lifeToken();
    }
    return h;
}

}  // namespace tween_detail

using tween_detail::Node;
using tween_detail::resolve;

// ---------------------------------------------------------------------------------------------
// Settings

template <class Self>
Self& TweenOps<Self>::setEase(Ease ease) {
    // Like the other setters, this does nothing when the handle no longer resolves, and still
    // returns the handle so that a chain continues.
    if (Node* n = resolve(h_)) n->ease = ease;
    return self();
}

template <class Self>
Self& TweenOps<Self>::setDelay(float seconds) {
    if (Node* n = resolve(h_)) {
        if (n->started || n->nested || n->delayDone) Log::warning("tween: the delay can no longer change");
        else n->delay = tween_detail::sanitizeTime(seconds, "delay");
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setLoops(int loops, LoopType type) {
    if (Node* n = resolve(h_)) {
        if (n->started || n->nested) {
            Log::warning("tween: the loops can no longer change");
        } else {
            // Any negative count is stored as -1, and 0 becomes 1.
            n->loops = loops < 0 ? -1 : std::max(1, loops);
            n->loopType = type;
        }
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setRelative(bool relative) {
    if (Node* n = resolve(h_); n && !n->started) n->relative = relative;
    return self();
}

template <class Self>
Self& TweenOps<Self>::setSpeedBased(bool speedBased) {
    if (Node* n = resolve(h_)) {
        if (n->started || n->nested || n->isSequence) Log::warning("tween: speed-based is only for a tween not yet started");
        else n->speedBased = speedBased;
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setUpdate(bool ignoreTimeScale) {
    if (Node* n = resolve(h_)) n->unscaled = ignoreTimeScale;
    return self();
}

template <class Self>
Self& TweenOps<Self>::setId(int64_t id) {
    if (Node* n = resolve(h_)) {
        // A separate flag is needed because every integer, including 0, is a valid id.
        n->hasIntId = true;
        n->intId = id;
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setId(const Object* id) {
    if (Node* n = resolve(h_)) {
        n->objId = id;
        n->objIdLife = id ? id->lifeToken() : nullptr;
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setTarget(const Object* target) {
    if (Node* n = resolve(h_)) {
        n->target = target;
        n->targetLife = target ? target->lifeToken() : nullptr;
    }
    return self();
}

template <class Self>
Self& TweenOps<Self>::setLink(const GameObject* owner) {
    // Only the life token is kept, so a link ends the tween with its owner but does not make it
    // match that object in matchesObject.
    if (Node* n = resolve(h_)) n->linkLife = owner ? owner->lifeToken() : nullptr;
    return self();
}

template <class Self>
Self& TweenOps<Self>::onStart(std::function<void()> fn) {
    if (Node* n = resolve(h_)) n->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& TweenOps<Self>::onUpdate(std::function<void()> fn) {
    if (Node* n = resolve(h_)) n->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self& TweenOps<Self>::onComplete(std::function<void()> fn) {
    if (Node* n = resolve(h_)) n->onComplete = std::move(fn);
    return self();
}

// ---------------------------------------------------------------------------------------------
// Controls

template <class Self>
void TweenOps<Self>::kill(bool complete) {
    // A plain kill only marks the node, which makes it safe to call from the tween's own
    // callbacks.
    if (Node* n = resolve(h_)) tween_detail::endNode(n, complete);
}

template <class Self>
void TweenOps<Self>::pause() {
    if (Node* n = resolve(h_); n && !n->nested) n->paused = true;
}

template <class Self>
void TweenOps<Self>::play() {
    if (Node* n = resolve(h_); n && !n->nested) n->paused = false;
}

template <class Self>
bool TweenOps<Self>::isActive() const {
    return resolve(h_) != nullptr;
}

template <class Self>
bool TweenOps<Self>::isPlaying() const {
    const Node* n = resolve(h_);
    return n && !n->paused;
}

template <class Self>
float TweenOps<Self>::duration(bool includeLoops) const {
    const Node* n = resolve(h_);
    if (!n) return 0;
    if (!includeLoops) return static_cast<float>(n->duration);
    return n->loops < 0 ? -1.f : static_cast<float>(n->duration * n->loops);
}

// The member templates are defined in this source file, so these two instantiations supply them to
// every other user of the header. A further handle type would need its own line here.
template class TweenOps<Tween>;
template class TweenOps<Sequence>;

// ---------------------------------------------------------------------------------------------
// Frame step

void TweenSystem::update(float deltaTime, float unscaledDeltaTime) {
    auto& p = tween_detail::pool();
    // A callback that calls update would otherwise step tweens again in the middle of a step.
    if (p.updating || p.callbackDepth > 0) return;
    p.updating = true;
    tween_detail::compact();
    const size_t count = p.active.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = resolve(p.active[i]);
        // Paused tweens are skipped entirely, so their delay does not run down either.
        if (!n || n->nested || n->paused) continue;
        try {
            tween_detail::step(n, n->unscaled ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            Log::exception("tween", e.what());
            // A throwing plugin ends only its own tween; the loop goes on with the rest.
            markKilled(n);
        }
    }
    p.updating = false;
    // Tweens made during the loop join only now and so first move in the next frame. The
    // compaction after this removes those that were put into a sequence or killed meanwhile.
    p.active.insert(p.active.end(), p.pending.begin(), p.pending.end());
    p.pending.clear();
    tween_detail::compact();
}

int TweenSystem::activeCount() {
    auto& p = tween_detail::pool();
    int count = 0;
    // Pending tweens count as well, so the number is right when asked from a callback during the
    // update. Paused ones are included.
    for (const auto* list : {&p.active, &p.pending})
        for (const auto& h : *list)
            if (const Node* n = resolve(h); n && !n->nested) ++count;
    return count;
}

// Drops every tween without running its callbacks. Nodes stay allocated for reuse, with new
// generations so that old handles do not resolve to later tweens.
void TweenSystem::clear() {
    auto& p = tween_detail::pool();
    for (auto& n : p.nodes) {
        if (!n->inUse) continue;
        uint32_t next = n->generation + 1;
        if (next == 0) next = 1;
        *n = Node{};
        n->generation = next;
    }
    p.freeSlots.clear();
    // Filled from the highest slot down because allocation takes from the back: with three nodes
    // the list is 2, 1, 0 and slot 0 is used first.
    for (size_t i = p.nodes.size(); i-- > 0;) p.freeSlots.push_back(static_cast<uint32_t>(i));
    p.active.clear();
    p.pending.clear();
    p.updating = false;
    p.dirty = false;
    p.callbackDepth = 0;
}

}  // namespace engine
