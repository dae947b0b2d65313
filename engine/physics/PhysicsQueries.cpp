#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace engine::detail {

// =============================================================================================
// Queries and layers

std::vector<Collider2D*> PhysicsWorld::overlap(const Query& q) {
    refreshColliders(false);
    b2AABB box;
    if (q.shape) q.shape->ComputeAABB(&box, q.xf, 0);
    else box.lowerBound = box.upperBound = q.point;

    struct Visitor {
        const PhysicsWorld* world;
        const Query* q;
        std::vector<Collider2D*> hits;
        void operator()(int32_t slot) {
            const ColliderEntry& e = world->entries_[static_cast<size_t>(slot)];
            if (e.parked || (q->mask & (1u << e.layer)) == 0) return;
            const bool hit = q->shape ? b2TestOverlap(q->shape, 0, &e.shape(), 0, q->xf, e.xf)
                                      : e.shape().TestPoint(e.xf, q->point);
            if (hit) hits.push_back(e.collider);
        }
    } visitor{this, &q, {}};
    // Only the trees of the mask's layers are searched; the hits are put in a fixed order below.
    broad_.query(box, q.mask, visitor);
    std::sort(visitor.hits.begin(), visitor.hits.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->instanceId() < y->instanceId(); });
    return std::move(visitor.hits);
}

void PhysicsWorld::setIgnoreLayers(int a, int b, bool ignore) {
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    // Pairs the matrix now allows are looked for again; those it forbids end at the next step.
    for (auto& e : entries_) {
        if (!e.collider) continue;
        broad_.touchProxy(e.proxy);
        if (e.fixture) e.fixture->Refilter();
    }
}

bool PhysicsWorld::ignoresLayers(int a, int b) const { return ((layerMatrix_[a] >> b) & 1u) == 0; }

}  // namespace engine::detail
