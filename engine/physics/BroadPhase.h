#pragma once
// Inside the physics module. The broad phase of the contact step: Box2D's tree of every collider's
// margin, filed, refiled and searched exactly as Box2D's own broad phase does it, so that new pairs
// come in the very same order, and beside it one small tree per layer.
//
// A collider that was filed anew looks for its new pairs only among the layers it meets: first in
// their trees whether its margin meets any of their colliders at all, and only then in the shared
// tree, in its order, for the pairs themselves. A crowd on a layer that ignores itself (the
// monsters of a survivor-style run) so costs each member a look into the few colliders it meets,
// the hero and the weapons, rather than into the crowd around it; queries with a layer mask look
// into the trees of those layers alone.
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine::detail {

class BroadPhase {
public:
    static constexpr int kLayers = 32;
    static constexpr int32_t kNull = b2_nullNode;

    BroadPhase() = default;
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // Files `aabb` (given a margin by the tree) for the collider slot on `layer` (0..31).
    int32_t createProxy(const b2AABB& aabb, int32_t slot, int layer);
    void destroyProxy(int32_t proxy);
    // Refiles the proxy when `aabb` left its filed margin; then its new pairs are looked for.
    void moveProxy(int32_t proxy, const b2AABB& aabb);
    // Its pairs are looked for again at the next update.
    void touchProxy(int32_t proxy);
    void setLayer(int32_t proxy, int layer);

    int32_t slotOf(int32_t proxy) const { return proxies_[static_cast<size_t>(proxy)].slot; }
    int layerOf(int32_t proxy) const { return proxies_[static_cast<size_t>(proxy)].layer; }
    const b2AABB& fatAABB(int32_t proxy) const { return tree_.GetFatAABB(proxy); }

    // The pairs of proxies whose filed margins overlap, one of them filed or touched since the last
    // update, on layers that meet (`meets[a]` bit b: layer a meets layer b), as Box2D reports them:
    // `addPair(slotA, slotB)` in its order, a pair possibly more than once.
    template <class AddPair>
    void updatePairs(const uint32_t (&meets)[kLayers], AddPair&& addPair);

    // Every proxy on a layer of `mask` whose filed margin may overlap `box`: `visit(slot)` for each,
    // in no set order.
    template <class Visit>
    void query(const b2AABB& box, uint32_t mask, Visit&& visit) const;

private:
    struct Proxy {
        int32_t slot = -1;
        int layer = 0;
        int32_t layerProxy = kNull;  // in the tree of its layer
    };
    struct Pair {
        int32_t a, b;  // proxies, a < b
    };

    void bufferMove(int32_t proxy) { moves_.push_back(proxy); }
    static void* data(int32_t v) { return reinterpret_cast<void*>(static_cast<intptr_t>(v) + 1); }
    static int32_t fromData(void* p) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(p) - 1); }
    // The new pairs of moved proxy `q` with the proxies of `layers`, appended to pairs_ in the order
    // a search of the shared tree meets them.
    void findPairs(int32_t q, uint32_t layers);
    // Whether Box2D reports the pair of moved proxy `q` with `other` from q's search.
    bool reports(int32_t q, int32_t other) const { return other != q && !(tree_.WasMoved(other) && other > q); }
    // rank_: each proxy's place in the shared tree's search order (a search meets its hits in it).
    void rankProxies();

    b2DynamicTree tree_;
    b2DynamicTree layerTrees_[kLayers];
    int32_t layerCounts_[kLayers] = {};
    uint32_t populated_ = 0;  // bit l: the tree of layer l holds a proxy
    std::vector<Proxy> proxies_;  // by proxy id of the shared tree
    std::vector<int32_t> moves_;
    std::vector<Pair> pairs_;
    std::vector<int32_t> hits_;  // scratch of findPairs
    std::vector<int32_t> rank_;
    bool ranked_ = false;  // rank_ holds the shared tree as it is in this update
};

template <class AddPair>
void BroadPhase::updatePairs(const uint32_t (&meets)[kLayers], AddPair&& addPair) {
    pairs_.clear();
    ranked_ = false;
    for (const int32_t q : moves_) {
        if (q == kNull) continue;
        const uint32_t layers = meets[layerOf(q)] & populated_;
        if (layers != 0) findPairs(q, layers);
    }
    for (const Pair& p : pairs_) addPair(slotOf(p.a), slotOf(p.b));
    for (const int32_t q : moves_)
        if (q != kNull) tree_.ClearMoved(q);
    moves_.clear();
}

template <class Visit>
void BroadPhase::query(const b2AABB& box, uint32_t mask, Visit&& visit) const {
    struct Each {
        const BroadPhase* phase;
        const b2DynamicTree* tree;
        std::remove_reference_t<Visit>* visit;
        bool QueryCallback(int32_t id) {
            (*visit)(phase->slotOf(fromData(tree->GetUserData(id))));
            return true;
        }
    };
    for (uint32_t left = mask & populated_; left != 0; left &= left - 1) {
        const b2DynamicTree& tree = layerTrees_[std::countr_zero(left)];
        Each each{this, &tree, &visit};
        tree.Query(&each, box);
    }
}

}  // namespace engine::detail
