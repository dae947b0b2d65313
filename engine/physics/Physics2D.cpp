/*
 * Checks the arguments of queries and layer settings, then hands them to the one shared
 * PhysicsWorld. Each query packs a point, or a shape with its transform, and a layer mask into a
 * Query, and the world does the search. Bad input is logged and gives an empty result, so NaN and
 * infinity never reach Box2D from here. The single-result calls run the full search and keep its
 * first hit.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

using detail::PhysicsWorld;

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Collider2D* first(const std::vector<Collider2D*>& hits) { return hits.empty() ? nullptr : hits.front(); }

// The layer matrix has 32 rows of 32 bits, so 31 is the last layer it can hold and -1 or 32 must
// stop here.
bool validLayer(int layer, const char* where) {
    if (layer >= 0 && layer <= 31) return true;
    Log::error(std::string("Physics2D::") + where + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

}  // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point, int32_t layerMask) {
    if (!finite(point)) {
        Log::warning("Physics2D::overlapPoint: the point is not finite; nothing found");
        return {};
    }
    PhysicsWorld::Query q;
    q.point.Set(point.x, point.y);
    // AllLayers, -1, becomes 0xFFFFFFFF here: all 32 layer bits set.
    q.mask = static_cast<uint32_t>(layerMask);
    return PhysicsWorld::get().overlap(q);
}

Collider2D* Physics2D::overlapPoint(Vector2 point, int32_t layerMask) { return first(overlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 center, float radius, int32_t layerMask) {
    if (!finite(center) || !std::isfinite(radius) || radius < 0) {
        Log::warning("Physics2D::overlapCircle: centre or radius " + std::to_string(radius) +
                     " is not valid; nothing found");
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    PhysicsWorld::Query q;
    // The query only points at this local shape, so the search must finish before the function
    // returns.
    q.shape = &circle;
    q.xf.Set(b2Vec2(center.x, center.y), 0);
    q.mask = static_cast<uint32_t>(layerMask);
    return PhysicsWorld::get().overlap(q);
}

Collider2D* Physics2D::overlapCircle(Vector2 center, float radius, int32_t layerMask) {
    return first(overlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, int32_t layerMask) {
    if (!finite(center) || !finite(size) || !std::isfinite(angleDegrees) || size.x < 0 || size.y < 0) {
        Log::warning("Physics2D::overlapBox: centre, size or angle is not valid; nothing found");
        return {};
    }
    // A size of 0 is accepted, but a polygon needs some area: size (0, 2) gives half extents
    // 0.0001 and 1.
    constexpr float kMinHalf = 1e-4f;
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, kMinHalf), std::max(size.y * 0.5f, kMinHalf));
    // SetAsBox leaves Box2D's polygon skin on, which would let the box reach slightly past its
    // size.
    box.m_radius = 0;
    PhysicsWorld::Query q;
    q.shape = &box;
    q.xf.Set(b2Vec2(center.x, center.y), angleDegrees * Mathf::Deg2Rad);
    q.mask = static_cast<uint32_t>(layerMask);
    return PhysicsWorld::get().overlap(q);
}

Collider2D* Physics2D::overlapBox(Vector2 center, Vector2 size, float angleDegrees, int32_t layerMask) {
    return first(overlapBoxAll(center, size, angleDegrees, layerMask));
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA, "ignoreLayerCollision") || !validLayer(layerB, "ignoreLayerCollision")) return;
    PhysicsWorld::get().setIgnoreLayers(layerA, layerB, ignore);
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) {
    // False for a bad layer reads the same as a pair that is not ignored; only the log tells them
    // apart.
    if (!validLayer(layerA, "getIgnoreLayerCollision") || !validLayer(layerB, "getIgnoreLayerCollision")) return false;
    return PhysicsWorld::get().ignoresLayers(layerA, layerB);
}

}  // namespace engine
