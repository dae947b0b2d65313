#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

int32_t BroadPhase::createProxy(const b2AABB& aabb, int32_t slot, int layer) {
    const int32_t proxy = tree_.CreateProxy(aabb, data(slot));
    if (proxies_.size() <= static_cast<size_t>(proxy)) proxies_.resize(static_cast<size_t>(proxy) + 1);
    Proxy& p = proxies_[static_cast<size_t>(proxy)];
    p.slot = slot;
    p.layer = layer;
    p.layerProxy = layerTrees_[layer].CreateProxy(tree_.GetFatAABB(proxy), data(proxy));
    ++layerCounts_[layer];
    populated_ |= 1u << layer;
    bufferMove(proxy);
    return proxy;
}

void BroadPhase::destroyProxy(int32_t proxy) {
    std::replace(moves_.begin(), moves_.end(), proxy, kNull);
    Proxy& p = proxies_[static_cast<size_t>(proxy)];
    layerTrees_[p.layer].DestroyProxy(p.layerProxy);
    if (--layerCounts_[p.layer] == 0) populated_ &= ~(1u << p.layer);
    p = Proxy{};
    tree_.DestroyProxy(proxy);
}

void BroadPhase::moveProxy(int32_t proxy, const b2AABB& aabb) {
    if (!tree_.MoveProxy(proxy, aabb, b2Vec2(0, 0))) return;
    const Proxy& p = proxies_[static_cast<size_t>(proxy)];
    // The layer's tree keeps a margin that holds the shared tree's, so that it misses no overlap.
    layerTrees_[p.layer].MoveProxy(p.layerProxy, tree_.GetFatAABB(proxy), b2Vec2(0, 0));
    bufferMove(proxy);
}

void BroadPhase::touchProxy(int32_t proxy) { bufferMove(proxy); }

void BroadPhase::setLayer(int32_t proxy, int layer) {
    Proxy& p = proxies_[static_cast<size_t>(proxy)];
    if (p.layer == layer) return;
    layerTrees_[p.layer].DestroyProxy(p.layerProxy);
    if (--layerCounts_[p.layer] == 0) populated_ &= ~(1u << p.layer);
    p.layer = layer;
    p.layerProxy = layerTrees_[layer].CreateProxy(tree_.GetFatAABB(proxy), data(proxy));
    ++layerCounts_[layer];
    populated_ |= 1u << layer;
}

// The pairs come from the layers' trees; only their order is the shared tree's. With one hit it is
// given. With more, the shared tree is searched itself when that search stays short (it meets the
// colliders of every layer under the margin, those of the layers ignored too); else, as for a
// mover inside a crowd that ignores itself, the hits are put in the search order, which the shared
// tree gives once for the whole update.
void BroadPhase::findPairs(int32_t q, uint32_t layers) {
    const b2AABB& fat = tree_.GetFatAABB(q);
    struct Collect {
        const BroadPhase* phase;
        const b2DynamicTree* tree;
        const b2AABB* fat;
        std::vector<int32_t>* hits;
        bool QueryCallback(int32_t id) {
            const int32_t other = fromData(tree->GetUserData(id));
            // The shared tree's margin is the one that counts; the layer tree's holds it.
            if (b2TestOverlap(phase->tree_.GetFatAABB(other), *fat)) hits->push_back(other);
            return true;
        }
    };
    hits_.clear();
    for (uint32_t left = layers; left != 0; left &= left - 1) {
        const b2DynamicTree& tree = layerTrees_[std::countr_zero(left)];
        Collect collect{this, &tree, &fat, &hits_};
        tree.Query(&collect, fat);
    }
    std::erase_if(hits_, [&](int32_t other) { return !reports(q, other); });
    if (hits_.empty()) return;
    const auto push = [&](int32_t other) { pairs_.push_back({std::min(other, q), std::max(other, q)}); };
    if (hits_.size() == 1) {
        push(hits_.front());
        return;
    }
    if (!ranked_) {
        struct Search {
            BroadPhase* phase;
            int32_t q;
            uint32_t layers;
            size_t budget;
            bool QueryCallback(int32_t other) {
                if (budget-- == 0) return false;
                if (phase->reports(q, other) && (layers >> phase->layerOf(other) & 1u) != 0)
                    phase->pairs_.push_back({std::min(other, q), std::max(other, q)});
                return true;
            }
        };
        const size_t before = pairs_.size();
        Search search{this, q, layers, 32 + 4 * hits_.size()};
        tree_.Query(&search, fat);
        if (search.budget != static_cast<size_t>(-1)) return;
        pairs_.resize(before);
        rankProxies();
    }
    std::sort(hits_.begin(), hits_.end(),
              [this](int32_t a, int32_t b) { return rank_[static_cast<size_t>(a)] < rank_[static_cast<size_t>(b)]; });
    for (const int32_t other : hits_) push(other);
}

void BroadPhase::rankProxies() {
    struct Order {
        std::vector<int32_t>* rank;
        int32_t next = 0;
        bool QueryCallback(int32_t proxy) {
            (*rank)[static_cast<size_t>(proxy)] = next++;
            return true;
        }
    };
    rank_.resize(proxies_.size());
    Order order{&rank_};
    const float far = std::numeric_limits<float>::max();
    tree_.Query(&order, b2AABB{b2Vec2(-far, -far), b2Vec2(far, far)});
    ranked_ = true;
}

}  // namespace engine::detail
