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
#include "engine/tween/TweenSystem.h"

namespace engine {

void to_json(nlohmann::json& j, LoopType t) { j = t == LoopType::Yoyo ? "Yoyo" : "Restart"; }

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
namespace {

constexpr int kMaxCapacity = 1 << 20;

// One entry of a sequence's timeline: a member tween or a callback.
struct Member {
    double start = 0, length = 0;  // length: the member's full duration, exactly
    uint32_t slot = 0;
    bool isCallback = false;
    std::function<void()> callback;
};

struct Node {
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    bool nested = false;  // a member of a sequence: driven by it, not by the frame step
    bool paused = false;
    bool delayDone = false;
    bool started = false;
    bool completing = false;  // inside completeNode: a second complete request is ignored
    bool relative = false, speedBased = false, unscaled = false;
    // State of a member during one pass over its sequence's timeline.
    bool applied = false, reached = false, doneThisPass = false;

    // What the frame step reads first, kept together.
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    float delay = 0, elapsedDelay = 0;
    double duration = 0;  // a sequence's timeline in double: float sums would cut its last member short
    double position = 0;
    double loopStart = 0;
    int64_t loopIndex = 0;
    std::unique_ptr<Plugin> plugin;
    std::shared_ptr<LifeToken> targetLife;
    std::shared_ptr<LifeToken> linkLife;
    std::function<void()> onUpdate;
    const Object* target = nullptr;

    bool hasIntId = false;
    int64_t intId = 0;
    const Object* objId = nullptr;
    std::shared_ptr<LifeToken> objIdLife;
    std::function<void()> onStart, onComplete;

    // Sequences.
    std::vector<Member> members;
    double lastInsert = 0;
    int curLoop = 0;
    double lastTimeline = 0;
    bool passStart = true;
};

struct Pool {
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<uint32_t> freeSlots;
    std::vector<Handle> active;   // top-level tweens in creation order
    std::vector<Handle> pending;  // made during the frame step; they join after it
    bool updating = false;
    bool dirty = false;  // something was killed or nested since the last compaction
    int callbackDepth = 0;
    bool hooked = false;
};

Pool g_pool;
Pool& pool() { return g_pool; }

void markKilled(Node* n) {
    n->killed = true;
    g_pool.dirty = true;
}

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

Node* slotNode(uint32_t slot) {
    Pool& p = pool();
    return slot < p.nodes.size() ? p.nodes[slot].get() : nullptr;
}

// The node a handle names, while it is alive.
Node* resolve(Handle h) {
    Node* n = slotNode(h.slot);
    if (!n || !n->inUse || h.generation == 0 || n->generation != h.generation || n->killed) return nullptr;
    return n;
}

Handle allocate(bool sequence) {
    Pool& p = pool();
    ensureHooked();
    uint32_t slot;
    if (!p.freeSlots.empty()) {
        slot = p.freeSlots.back();
        p.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(p.nodes.size());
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

void freeNode(uint32_t slot) {
    Node* n = slotNode(slot);
    if (!n || !n->inUse) return;
    std::vector<Member> members = std::move(n->members);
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
    if (p.callbackDepth > 0 || !p.dirty) return;
    p.dirty = false;
    std::erase_if(p.active, [](const Handle& h) {
        Node* n = slotNode(h.slot);
        if (!n || !n->inUse || n->generation != h.generation) return true;
        if (n->nested) return true;
        if (n->killed) {
            freeNode(h.slot);
            return true;
        }
        return false;
    });
}

void runCallback(const std::function<void()>& fn) {
    if (!fn) return;
    Pool& p = pool();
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

bool refsAlive(const Node* n) {
    return (!n->targetLife || n->targetLife->alive) && (!n->linkLife || n->linkLife->alive);
}

double fullDuration(const Node* n) {
    if (n->loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(n->duration) * n->loops;
}

// Time fraction of the current loop at `pos`, before easing; yoyo loops run back.
float loopFraction(Node* n, double pos) {
    const bool yoyo = n->loopType == LoopType::Yoyo;
    if (n->duration <= 0 || (n->loops >= 0 && pos >= fullDuration(n))) {
        if (n->loops < 0) return 1.f;
        return (yoyo && (n->loops - 1) % 2 == 1) ? 0.f : 1.f;
    }
    // The loop of the last step is remembered, so a step inside the same loop needs no division.
    double local = pos - n->loopStart;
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

void startup(Node* n) {
    n->started = true;
    if (n->plugin) {
        n->plugin->capture(n->relative);
        if (n->speedBased && !n->nested) {
            const double speed = n->duration;
            n->duration = speed > 0 ? n->plugin->distance() / speed : 0.0;
            if (!std::isfinite(n->duration)) n->duration = 0;
        }
    }
    if (n->isSequence)
        std::stable_sort(n->members.begin(), n->members.end(),
                         [](const Member& a, const Member& b) { return a.start < b.start; });
    runCallback(n->onStart);
}

void renderSequenceTo(Node* s, double newPos);

void applyAt(Node* n, double pos) {
    if (n->isSequence) {
        renderSequenceTo(n, pos);
    } else if (n->plugin) {
        n->plugin->apply(loopFraction(n, pos), n->ease);
    }
    n->position = pos;
}

// Moves a sequence member to a time of its own; forward moves may complete it.
void memberGoto(Node* c, double local, bool forward) {
    if (c->killed) return;
    if (!refsAlive(c)) {
        markKilled(c);
        return;
    }
    try {
        if (!c->started) {
            startup(c);
            if (c->killed) return;
        }
        c->applied = true;
        applyAt(c, local);
    } catch (const std::exception& e) {
        Log::exception("tween in sequence", e.what());
        markKilled(c);
        return;
    }
    runCallback(c->onUpdate);
    const double len = fullDuration(c);
    if (forward && local >= len) {
        if (!c->doneThisPass) {
            c->doneThisPass = true;
            runCallback(c->onComplete);
        }
    } else if (local < len) {
        c->doneThisPass = false;
    }
}

// Plays a sequence's timeline from `from` to `to` (either way). Callbacks fire when the playhead
// crosses them; at the start of a pass a callback exactly at the start counts as crossed.
void renderRange(Node* s, double from, double to, bool inclusiveStart) {
    auto& ms = s->members;
    if (to >= from) {
        for (size_t i = 0; i < ms.size(); ++i) {
            const Member& m = ms[i];
            if (m.isCallback) {
                if (m.start <= to && (m.start > from || (inclusiveStart && m.start >= from))) runCallback(m.callback);
            } else if (Node* c = slotNode(m.slot); c && !c->killed && to >= m.start) {
                // Compared as the timeline's end was computed, so the last member reaches its end exactly.
                const double target = to >= m.start + m.length ? m.length : std::clamp(to - m.start, 0.0, m.length);
                if (!(c->reached && c->applied && target == c->position)) {
                    c->reached = true;
                    memberGoto(c, target, true);
                }
            }
            if (s->killed) return;
        }
    } else {
        for (size_t i = ms.size(); i-- > 0;) {
            const Member& m = ms[i];
            if (m.isCallback) {
                if (m.start >= to && m.start < from) runCallback(m.callback);
            } else if (Node* c = slotNode(m.slot); c && !c->killed && c->applied) {
                const double target = std::clamp(to - m.start, 0.0, m.length);
                if (target != c->position) memberGoto(c, target, false);
            }
            if (s->killed) return;
        }
    }
}

double timelineTime(const Node* s, double local) {
    if (s->ease == Ease::Linear || s->duration <= 0) return local;
    return s->duration * static_cast<double>(evaluateEase(s->ease, static_cast<float>(local / s->duration)));
}

void beginPass(Node* s, bool restart) {
    if (restart) {
        // Rewind: members go back to their start values, last first.
        for (size_t i = s->members.size(); i-- > 0;) {
            const Member& m = s->members[i];
            if (m.isCallback) continue;
            Node* c = slotNode(m.slot);
            if (c && !c->killed && c->applied && c->position != 0) memberGoto(c, 0, false);
            if (s->killed) return;
        }
        s->lastTimeline = 0;
    }
    for (const Member& m : s->members) {
        if (m.isCallback) continue;
        if (Node* c = slotNode(m.slot)) {
            c->reached = false;
            c->doneThisPass = false;
        }
    }
    s->passStart = true;
}

void renderSequenceTo(Node* s, double newPos) {
    const double D = s->duration;
    const bool yoyo = s->loopType == LoopType::Yoyo;
    if (D <= 0) {
        // An instant timeline: one pass per loop (one per frame when endless).
        const int passes = s->loops < 0 ? 1 : s->loops;
        for (int k = 0; k < passes && !s->killed; ++k) {
            if (k > 0 || s->curLoop > 0) beginPass(s, true);
            renderRange(s, 0, 0, true);
            ++s->curLoop;
        }
        return;
    }
    while (!s->killed) {
        const int k = s->curLoop;
        const double loopEnd = (static_cast<double>(k) + 1.0) * D;
        const bool last = s->loops >= 0 && k >= s->loops - 1;
        const double local = newPos >= loopEnd ? D : newPos - static_cast<double>(k) * D;
        const bool backward = yoyo && k % 2 == 1;
        const double tt = timelineTime(s, backward ? D - local : local);
        renderRange(s, s->lastTimeline, tt, s->passStart && (k == 0 || !yoyo));
        s->passStart = false;
        s->lastTimeline = tt;
        if (newPos < loopEnd || last) break;
        s->curLoop = k + 1;
        beginPass(s, !yoyo);
    }
}

// One frame of a top-level tween.
void step(Node* n, float dt) {
    if (!refsAlive(n)) {
        markKilled(n);
        return;
    }
    if (!n->delayDone) {
        n->elapsedDelay += dt;
        if (n->elapsedDelay < n->delay) return;
        dt = n->elapsedDelay - n->delay;
        n->delayDone = true;
    }
    if (!n->started) {
        startup(n);
        if (n->killed) return;
    }
    double pos = n->position + dt;
    const bool done = n->loops >= 0 && pos >= fullDuration(n);
    if (done) pos = fullDuration(n);
    applyAt(n, pos);
    if (n->killed) return;
    runCallback(n->onUpdate);
    if (n->killed || !done) return;
    markKilled(n);
    runCallback(n->onComplete);
}

void completeNode(Node* n) {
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

void endNode(Node* n, bool complete) {
    if (complete) completeNode(n);
    else markKilled(n);
}

template <class Match>
std::vector<Handle> matching(Match&& match) {
    Pool& p = pool();
    std::vector<Handle> out;
    for (const auto* list : {&p.active, &p.pending})
        for (const Handle& h : *list)
            if (Node* n = resolve(h); n && !n->nested && match(n)) out.push_back(h);
    return out;
}

bool matchesObject(const Node* n, const Object* obj) {
    if (!obj) return false;
    if (n->target == obj && n->targetLife && n->targetLife->alive) return true;
    return n->objId == obj && n->objIdLife && n->objIdLife->alive;
}

template <class Fn>
int forMatching(std::vector<Handle> handles, Fn&& fn) {
    int count = 0;
    for (const Handle& h : handles)
        if (Node* n = resolve(h)) {
            fn(n);
            ++count;
        }
    return count;
}

float sanitizeTime(float seconds, const char* what) {
    if (std::isnan(seconds)) {
        Log::warning(std::string("tween: ") + what + " is not a number; 0 is used");
        return 0;
    }
    return std::clamp(seconds, 0.f, std::numeric_limits<float>::max());
}

}  // namespace

Handle makeTweener(std::unique_ptr<Plugin> plugin, float duration, const Object* target) {
    const Handle h = allocate(false);
    Node* n = slotNode(h.slot);
    n->plugin = std::move(plugin);
    n->duration = sanitizeTime(duration, "duration");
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

template class TweenOps<Tween>;
template class TweenOps<Sequence>;

// ---------------------------------------------------------------------------------------------
// Sequences

Sequence& Sequence::place(double atPosition, const Tween& t, bool updatesLastInsert) {
    Node* s = resolve(h_);
    Node* c = resolve(t.handle());
    if (!s || !c) {
        Log::warning("sequence: a dead sequence or tween was given; nothing added");
        return *this;
    }
    if (s->started) {
        Log::warning("sequence: already started; nothing added");
        return *this;
    }
    if (c->started || c->nested || c->isSequence || c == s) {
        Log::warning("sequence: the tween is already running or in a sequence; nothing added");
        return *this;
    }
    if (c->loops < 0) {
        Log::warning("sequence: an endless tween inside a sequence runs one loop");
        c->loops = 1;
    }
    if (c->speedBased) Log::warning("sequence: a speed-based tween inside a sequence takes its speed as duration");
    c->speedBased = false;
    c->nested = true;
    c->paused = false;
    tween_detail::pool().dirty = true;
    const double at = std::max(0.0, atPosition) + c->delay;
    c->delay = 0;
    c->delayDone = true;
    const double length = tween_detail::fullDuration(c);
    s->members.push_back({at, length, t.handle().slot, false, {}});
    s->duration = std::max(s->duration, at + length);
    if (updatesLastInsert) s->lastInsert = at;
    return *this;
}

Sequence& Sequence::append(const Tween& t) {
    const Node* s = resolve(h_);
    return place(s ? s->duration : 0.0, t, true);
}

Sequence& Sequence::join(const Tween& t) {
    const Node* s = resolve(h_);
    return place(s ? s->lastInsert : 0.0, t, true);
}

Sequence& Sequence::insert(float atPosition, const Tween& t) {
    return place(tween_detail::sanitizeTime(atPosition, "insert time"), t, true);
}

Sequence& Sequence::appendInterval(float seconds) {
    if (Node* s = resolve(h_); s && !s->started) s->duration += tween_detail::sanitizeTime(seconds, "interval");
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (Node* s = resolve(h_); s && !s->started) s->members.push_back({s->duration, 0, 0, true, std::move(fn)});
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Factories and controls by tag

Tween Tween::fromPlugin(std::unique_ptr<tween_detail::Plugin> plugin, float duration, const Object* target) {
    return Tween(tween_detail::makeTweener(std::move(plugin), duration, target));
}

Sequence Tween::sequence() { return Sequence(tween_detail::allocate(true)); }

Tween Tween::delayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    Tween t(tween_detail::makeTweener(nullptr, delay, nullptr));
    return t.setUpdate(ignoreTimeScale).onComplete(std::move(fn));
}

namespace {

template <class Match, class Fn>
int forEachMatching(Match&& match, Fn&& fn) {
    return tween_detail::forMatching(tween_detail::matching(match), fn);
}

auto byObject(const Object* obj) {
    return [obj](const Node* n) { return tween_detail::matchesObject(n, obj); };
}

auto byId(int64_t id) {
    return [id](const Node* n) { return n->hasIntId && n->intId == id; };
}

}  // namespace

int Tween::kill(const Object* targetOrId, bool complete) {
    return forEachMatching(byObject(targetOrId), [complete](Node* n) { tween_detail::endNode(n, complete); });
}

int Tween::killById(int64_t id, bool complete) {
    return forEachMatching(byId(id), [complete](Node* n) { tween_detail::endNode(n, complete); });
}

int Tween::pause(const Object* targetOrId) {
    return forEachMatching(byObject(targetOrId), [](Node* n) { n->paused = true; });
}

int Tween::pauseById(int64_t id) {
    return forEachMatching(byId(id), [](Node* n) { n->paused = true; });
}

int Tween::play(const Object* targetOrId) {
    return forEachMatching(byObject(targetOrId), [](Node* n) { n->paused = false; });
}

int Tween::playById(int64_t id) {
    return forEachMatching(byId(id), [](Node* n) { n->paused = false; });
}

void Tween::setCapacity(int tweeners, int sequences) {
    auto& p = tween_detail::pool();
    const long long want = std::clamp<long long>(static_cast<long long>(std::max(0, tweeners)) + std::max(0, sequences), 0,
                                                 tween_detail::kMaxCapacity);
    const auto total = static_cast<size_t>(want);
    if (p.nodes.size() >= total) return;
    p.nodes.reserve(total);
    p.freeSlots.reserve(total);
    p.active.reserve(total);
    // New slots go to the bottom of the free list, so the slots in use are reused first.
    std::vector<uint32_t> fresh;
    for (size_t i = p.nodes.size(); i < total; ++i) {
        fresh.push_back(static_cast<uint32_t>(i));
        p.nodes.push_back(std::make_unique<Node>());
    }
    p.freeSlots.insert(p.freeSlots.begin(), fresh.rbegin(), fresh.rend());
}

// ---------------------------------------------------------------------------------------------
// Frame step

void TweenSystem::update(float deltaTime, float unscaledDeltaTime) {
    auto& p = tween_detail::pool();
    if (p.updating || p.callbackDepth > 0) return;
    p.updating = true;
    tween_detail::compact();
    const size_t count = p.active.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = resolve(p.active[i]);
        if (!n || n->nested || n->paused) continue;
        try {
            tween_detail::step(n, n->unscaled ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            Log::exception("tween", e.what());
            markKilled(n);
        }
    }
    p.updating = false;
    p.active.insert(p.active.end(), p.pending.begin(), p.pending.end());
    p.pending.clear();
    tween_detail::compact();
}

int TweenSystem::activeCount() {
    auto& p = tween_detail::pool();
    int count = 0;
    for (const auto* list : {&p.active, &p.pending})
        for (const auto& h : *list)
            if (const Node* n = resolve(h); n && !n->nested) ++count;
    return count;
}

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
    for (size_t i = p.nodes.size(); i-- > 0;) p.freeSlots.push_back(static_cast<uint32_t>(i));
    p.active.clear();
    p.pending.clear();
    p.updating = false;
    p.dirty = false;
    p.callbackDepth = 0;
}

}  // namespace engine
