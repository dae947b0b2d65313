#pragma once
// The tween pool that the tween, sequence and shortcut files share: its nodes, their slots and
// the steps each file calls on them. Private to the tween module.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {

constexpr int kMaxCapacity = 1 << 20;

// One entry of a sequence's timeline: a member tween or a callback.
struct Member {
    double start = 0, length = 0;  // length: the member's full duration, exactly
    uint32_t slot = 0;
    bool isCallback = false;
    std::function<void()> callback;
};

// Aligned so that what the frame step reads of a running tween (flags, timing, plugin, the two
// life tokens and onUpdate) spans two cache lines, not three.
struct alignas(64) Node {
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

extern Pool g_pool;
inline Pool& pool() { return g_pool; }

inline void markKilled(Node* n) {
    n->killed = true;
    g_pool.dirty = true;
}

inline Node* slotNode(uint32_t slot) {
    Pool& p = pool();
    return slot < p.nodes.size() ? p.nodes[slot].get() : nullptr;
}

// The node a handle names, while it is alive.
inline Node* resolve(Handle h) {
    Node* n = slotNode(h.slot);
    if (!n || !n->inUse || h.generation == 0 || n->generation != h.generation || n->killed) return nullptr;
    return n;
}

inline bool refsAlive(const Node* n) {
    return (!n->targetLife || n->targetLife->alive) && (!n->linkLife || n->linkLife->alive);
}

inline double fullDuration(const Node* n) {
    if (n->loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(n->duration) * n->loops;
}

Handle allocate(bool sequence);
void runCallbackNow(const std::function<void()>& fn);
// Runs fn, if set, with exceptions logged. Most tweens have no callbacks: the check costs no call.
inline void runCallback(const std::function<void()>& fn) {
    if (fn) runCallbackNow(fn);
}
void startup(Node* n);
void applyAt(Node* n, double pos);
void renderSequenceTo(Node* s, double newPos);
void endNode(Node* n, bool complete);
bool matchesObject(const Node* n, const Object* obj);
float sanitizeTime(float seconds, const char* what);

template <class Match>
std::vector<Handle> matching(Match&& match) {
    Pool& p = pool();
    std::vector<Handle> out;
    for (const auto* list : {&p.active, &p.pending})
        for (const Handle& h : *list)
            if (Node* n = resolve(h); n && !n->nested && match(n)) out.push_back(h);
    return out;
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

}  // namespace engine::tween_detail
