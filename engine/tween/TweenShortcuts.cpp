/*
 * Makes tweens and sequences, and controls running ones in bulk by target or by integer id. The
 * bulk calls differ in two parts, a test that picks nodes and an action to run on them, which
 * `forEachMatching` joins over the shared pool. `setCapacity` grows that pool ahead of use.
 */
#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"

namespace engine {

using tween_detail::Node;

// ---------------------------------------------------------------------------------------------
// Factories and controls by tag

Tween Tween::fromPlugin(std::unique_ptr<tween_detail::Plugin> plugin, float duration, const Object* target) {
    return Tween(tween_detail::makeTweener(std::move(plugin), duration, target));
}

Sequence Tween::sequence() { return Sequence(tween_detail::allocate(true)); }

// The delay is passed as the duration of a tween that has no plugin and so drives no value; `fn`
// runs when that time is up, as its onComplete.
Tween Tween::delayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    Tween t(tween_detail::makeTweener(nullptr, delay, nullptr));
    return t.setUpdate(ignoreTimeScale).onComplete(std::move(fn));
}

namespace {

// The matching nodes are looked up before `fn` runs on the first of them.
template <class Match, class Fn>
int forEachMatching(Match&& match, Fn&& fn) {
    return tween_detail::forMatching(tween_detail::matching(match), fn);
}

auto byObject(const Object* obj) {
    return [obj](const Node* n) { return tween_detail::matchesObject(n, obj); };
}

auto byId(int64_t id) {
    // Without the `hasIntId` test, a node that was given no id would match on whatever `intId`
    // happens to hold.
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

// Grows the pool and never shrinks it. Negative counts are taken as 0, and the sum is made in
// `long long`, so two large ints cannot overflow before the clamp.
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
        // A slot number is the node's index in `nodes`, so the two pushes must stay in step.
        fresh.push_back(static_cast<uint32_t>(i));
        p.nodes.push_back(std::make_unique<Node>());
    }
    // Growing from 2 nodes to 5 puts 4, 3, 2 in front of the old entries. Taken from the back, the
    // old slots go first, then 2, 3 and 4.
    p.freeSlots.insert(p.freeSlots.begin(), fresh.rbegin(), fresh.rend());
}

}  // namespace engine
