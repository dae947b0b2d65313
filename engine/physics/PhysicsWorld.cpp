#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldTables.h"

namespace engine::detail {

namespace {

PhysicsWorld* g_world = nullptr;

// Below this a side or radius is taken as this: Box2D needs shapes with an area.
constexpr float kMinExtent = 1e-4f;
// Margin around a collider's bounds in the broad-phase: a mover is re-filed (and its new pairs looked
// for) only once it has left it, every few steps rather than every step.
constexpr float kBroadPhaseMargin = 0.3f;
// A mover's margin also reaches ahead along its last move, this many times that move and at most
// kBroadPhaseReach, so that a steady mover is re-filed a few times less often.
constexpr float kBroadPhaseAhead = 16.f;
constexpr float kBroadPhaseReach = 1.f;
constexpr float kFriction = 0.4f;
constexpr int32_t kVelocityIterations = 8;
constexpr int32_t kPositionIterations = 3;


// What a transform chain is made of (`structure`: the transforms, the object's first) and where it
// stands (`versions`: their change counts), each folded by a polynomial, a multiply and an add a
// level: read for every collider twice a step, this must be cheap. A change of one transform changes
// `versions` by d * K^i, never 0 modulo 2^64 for an odd K; that several cancel out would take growths
// related through K's powers, which small counts are not. `structure` is never 0.
Chain chainOf(const Transform* t) {
    constexpr uint64_t K = 0x9e3779b97f4a7c15ull;  // odd, and 1 modulo 4: no power of it is -1
    Chain chain;
    for (; t; t = t->parent()) {
        chain.structure = chain.structure * K + static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t));
        chain.versions = chain.versions * K + t->version();
    }
    if (chain.structure == 0) chain.structure = 1;
    return chain;
}

// Box2D user data holds slot + 1, so that slot 0 is not a null pointer.
void* slotData(int32_t slot) { return reinterpret_cast<void*>(static_cast<intptr_t>(slot) + 1); }

struct Pose {
    b2Vec2 p;
    float angle;
};
Pose poseOf(const Affine2D& m) { return {b2Vec2(m.tx, m.ty), std::atan2(m.b, m.a)}; }
bool finite(const Pose& p) { return std::isfinite(p.p.x) && std::isfinite(p.p.y) && std::isfinite(p.angle); }

b2BodyType toBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}


}  // namespace

// =============================================================================================
// Life

PhysicsWorld& PhysicsWorld::get() {
    if (!g_world) {
        g_world = new PhysicsWorld();
        Engine::addSystem(Phase::FixedStep, [] {
            if (g_world) g_world->fixedStep(Time::fixedDeltaTime());
        });
        Engine::addSystem(Phase::Contacts, [] {
            if (g_world) g_world->contactStep();
        });
        // Objects are freed (silently) before this runs, so nothing points into the world any more.
        Engine::onShutdown([] {
            delete g_world;
            g_world = nullptr;
        });
    }
    return *g_world;
}

PhysicsWorld* PhysicsWorld::existing() { return g_world; }

PhysicsWorld::PhysicsWorld() {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ~0u);
    world_.SetContactFilter(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered (objects freed without destructors reaching us cannot be, but a
    // collider outliving the engine can) forgets the world.
    for (auto& e : entries_)
        if (e.collider) e.collider->slot_ = e.collider->parkedSlot_ = -1;
    for (auto& b : bodies_)
        if (b.rb) b.rb->slot_ = -1;
}

// =============================================================================================
// Colliders

void PhysicsWorld::addCollider(Collider2D* c) {
    if (c->slot_ >= 0) return;
    if (c->parkedSlot_ >= 0) {
        const int32_t slot = c->parkedSlot_;
        ColliderEntry& e = entries_[static_cast<size_t>(slot)];
        if (e.trigger == c->isTrigger_) {
            // Back before the next contact step: its pairs are all still there, ended, and enter
            // anew at that step; only what changed meanwhile needs looking at.
            e.parked = false;
            c->parkedSlot_ = -1;
            c->slot_ = slot;
            refreshEntry(slot, false);
            if (!e.trigger && !e.fixture) syncFixture(slot);
            return;
        }
        releaseSlot(slot);
    }
    const int32_t slot = takeSlot(entries_, freeEntries_);
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    e = ColliderEntry{};
    e.collider = c;
    e.object = c->gameObject();
    e.trigger = c->isTrigger_;
    e.box = c->shape_ == Collider2D::Shape::Box;
    e.layerSeen = INT_MIN;
    e.xf.SetIdentity();
    e.circle.m_radius = kMinExtent;
    e.polygon.SetAsBox(kMinExtent, kMinExtent);
    e.polygon.m_radius = 0;
    e.shape().ComputeAABB(&e.aabb, e.xf, 0);
    e.shapeStamp = ++shapeStamps_;
    c->slot_ = slot;
    refreshEntry(slot, true);
}

void PhysicsWorld::removeCollider(Collider2D* c, bool sendExits, bool mayReturn) {
    const int32_t slot = c->slot_;
    if (slot < 0) {
        if (c->parkedSlot_ >= 0 && !mayReturn) releaseSlot(c->parkedSlot_);
        return;
    }
    // The exits go out through a list kept between calls (a removal inside one of them takes a new one).
    std::vector<ExitEvent> exits;
    exits.swap(removalExits_);
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    for (const int32_t ps : e.pairs) {
        Pair& p = pairs_[static_cast<size_t>(ps)];
        if (sendExits && p.touching && (p.enteredA || p.enteredB)) exits.push_back(exitFor(p));
        // Ended: events of this step still on their way to it are dropped.
        ++p.generation;
        p.touching = p.enteredA = p.enteredB = p.seen = false;
    }
    if (mayReturn) {
        // A collider switched off often comes back within the frame (a pulsing zone, a pooled
        // shot): it keeps its slot, its proxy and its ended pairs until the next contact step, so
        // that coming back costs nothing. It blocks nothing and is seen by nothing meanwhile.
        dropFixture(e);
        e.parked = true;
        c->slot_ = -1;
        c->parkedSlot_ = slot;
        parked_.push_back(slot);
    } else {
        releaseSlot(slot);
    }
    for (const auto& ex : exits) deliverExit(ex);
    exits.clear();
    if (exits.capacity() > removalExits_.capacity()) exits.swap(removalExits_);
}

void PhysicsWorld::releaseSlot(int32_t slot) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    for (const int32_t ps : e.pairs) unlinkPair(ps, slot);  // this collider's own list goes as a whole
    if (e.proxy != BroadPhase::kNull) broad_.destroyProxy(e.proxy);
    dropFixture(e);
    if (e.collider) e.collider->slot_ = e.collider->parkedSlot_ = -1;
    e = ColliderEntry{};
    freeEntries_.push_back(slot);
}

void PhysicsWorld::releaseParked() {
    for (const int32_t slot : parked_)
        if (entries_[static_cast<size_t>(slot)].parked) releaseSlot(slot);
    parked_.clear();
}

Rigidbody2D* PhysicsWorld::attachedBody(const Collider2D* c) const {
    if (c->slot_ < 0) return nullptr;
    return entries_[static_cast<size_t>(c->slot_)].body;
}

void PhysicsWorld::refreshColliders(bool solidsOnly) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ColliderEntry& e = entries_[i];
        if (!e.collider || e.parked || (solidsOnly && e.trigger)) continue;
        refreshEntry(static_cast<int32_t>(i), false);
    }
}

void PhysicsWorld::refreshEntry(int32_t slot, bool force) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    Collider2D* c = e.collider;
    GameObject* go = c->gameObject();
    bool touch = false;

    if (go->layer() != e.layerSeen) {
        e.layerSeen = go->layer();
        int layer = e.layerSeen;
        if (layer < 0 || layer > 31) {
            Log::warning("'" + go->name() + "': layer " + std::to_string(layer) +
                         " is outside 0..31; its colliders count as layer 0");
            layer = 0;
        }
        touch = layer != e.layer;
        e.layer = layer;
        if (touch && e.proxy != BroadPhase::kNull) broad_.setLayer(e.proxy, layer);
        if (e.fixture) e.fixture->Refilter();
    }

    const Chain chain = chainOf(go->transform());
    if (!force && chain == e.chain && c->shapeVersion_ == e.shapeVersion) {
        if (touch) broad_.touchProxy(e.proxy);
        return;
    }
    const bool restructured = force || chain.structure != e.chain.structure;
    e.chain = chain;
    e.shapeVersion = c->shapeVersion_;

    if (restructured) {
        Rigidbody2D* body = go->getComponentInParent<Rigidbody2D>();
        if (body != e.body) {
            dropFixture(e);
            e.body = body;
            touch = true;
        }
    }

    const b2Vec2 before = e.aabb.GetCenter();
    computeShape(e);
    // A new collider is filed by its bounds; one that moves out of them gets a margin, so that it
    // is filed anew only every few steps.
    if (e.proxy == BroadPhase::kNull) {
        e.fat = e.aabb;
        e.proxy = broad_.createProxy(e.fat, slot, e.layer);
    } else {
        if (!e.fat.Contains(e.aabb)) {
            const b2Vec2 margin(kBroadPhaseMargin, kBroadPhaseMargin);
            e.fat = {e.aabb.lowerBound - margin, e.aabb.upperBound + margin};
            const b2Vec2 moved = e.aabb.GetCenter() - before;
            const float aheadX = b2Clamp(kBroadPhaseAhead * moved.x, -kBroadPhaseReach, kBroadPhaseReach);
            const float aheadY = b2Clamp(kBroadPhaseAhead * moved.y, -kBroadPhaseReach, kBroadPhaseReach);
            (aheadX < 0 ? e.fat.lowerBound.x : e.fat.upperBound.x) += aheadX;
            (aheadY < 0 ? e.fat.lowerBound.y : e.fat.upperBound.y) += aheadY;
            broad_.moveProxy(e.proxy, e.fat);
        }
        if (touch) broad_.touchProxy(e.proxy);
    }
    if (!e.trigger) syncFixture(slot);
}

void PhysicsWorld::computeShape(ColliderEntry& e) {
    const Collider2D* c = e.collider;
    const Affine2D m = c->transform()->localToWorld();
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    const Vector2 center = m.apply(c->offset_);
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        if (!e.warnedPose) {
            Log::warning(std::string(c->typeName()) + " on '" + c->gameObject()->name() +
                         "': its transform is not finite; the collider stays where it was");
            e.warnedPose = true;
        }
        return;
    }
    e.warnedPose = false;
    if (e.box) {
        // The box turns with the object's x axis; a circle needs no angle.
        e.xf.Set(b2Vec2(center.x, center.y), std::atan2(m.b, m.a));
        const float hx = std::max(c->size_.x * 0.5f * sx, kMinExtent);
        const float hy = std::max(c->size_.y * 0.5f * sy, kMinExtent);
        e.polygon.SetAsBox(hx, hy);
        e.polygon.m_radius = 0;  // exact sides for overlaps; Box2D's skin stays on the fixtures
        e.extent[0] = hx;
        e.extent[1] = hy;
    } else {
        e.xf.p.Set(center.x, center.y);
        e.xf.q.SetIdentity();
        e.circle.m_p.SetZero();
        e.circle.m_radius = std::max(c->radius_ * std::max(sx, sy), kMinExtent);
        e.extent[0] = e.circle.m_radius;
        e.extent[1] = 0;
    }
    e.shape().ComputeAABB(&e.aabb, e.xf, 0);
    e.shapeStamp = ++shapeStamps_;
}

// A solid collider's shape in Box2D: a fixture on its attached body (in the body's frame), or on a
// static body of its own placed where the collider is.
void PhysicsWorld::syncFixture(int32_t slot) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    b2Body* target = e.body ? bodyOf(e.body) : nullptr;
    float g[5] = {0, 0, 0, 0, 0};
    g[3] = e.extent[0];
    g[4] = e.extent[1];
    if (target) {
        const Pose body = poseOf(e.body->transform()->localToWorld());
        const b2Vec2 local = b2MulT(b2Rot(body.angle), e.xf.p - body.p);
        g[0] = local.x;
        g[1] = local.y;
        g[2] = e.xf.q.GetAngle() - body.angle;
    } else {
        if (!e.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = e.xf.p;
            def.angle = e.xf.q.GetAngle();
            e.ownBody = world_.CreateBody(&def);
        } else {
            e.ownBody->SetTransform(e.xf.p, e.xf.q.GetAngle());
        }
        target = e.ownBody;
    }

    b2CircleShape circle;
    b2PolygonShape polygon;
    if (e.box) polygon.SetAsBox(g[3], g[4], b2Vec2(g[0], g[1]), g[2]);
    else {
        circle.m_p.Set(g[0], g[1]);
        circle.m_radius = g[3];
    }

    if (!e.fixture) {
        b2FixtureDef def;
        def.shape = e.box ? static_cast<const b2Shape*>(&polygon) : static_cast<const b2Shape*>(&circle);
        def.density = 1;
        def.friction = kFriction;
        def.userData.pointer = reinterpret_cast<uintptr_t>(slotData(slot));
        e.fixture = target->CreateFixture(&def);
        std::copy(std::begin(g), std::end(g), e.fixtureGeometry);
        return;
    }
    bool same = true;
    for (int i = 0; i < 5; ++i) same = same && std::fabs(g[i] - e.fixtureGeometry[i]) <= 1e-6f;
    if (same) return;
    // Changed in place, so that the contacts Box2D keeps for this fixture go on.
    if (e.box) *static_cast<b2PolygonShape*>(e.fixture->GetShape()) = polygon;
    else *static_cast<b2CircleShape*>(e.fixture->GetShape()) = circle;
    std::copy(std::begin(g), std::end(g), e.fixtureGeometry);
    target->ResetMassData();
    target->SetTransform(target->GetPosition(), target->GetAngle());  // refreshes the fixture's bounds
}

void PhysicsWorld::dropFixture(ColliderEntry& e) {
    if (e.ownBody) world_.DestroyBody(e.ownBody);  // takes its fixture along
    else if (e.fixture) e.fixture->GetBody()->DestroyFixture(e.fixture);
    e.ownBody = nullptr;
    e.fixture = nullptr;
}

// =============================================================================================
// Bodies

void PhysicsWorld::addBody(Rigidbody2D* rb) {
    if (rb->slot_ >= 0) return;
    const int32_t slot = takeSlot(bodies_, freeBodies_);
    Transform* t = rb->transform();
    Pose pose = poseOf(t->localToWorld());
    if (!finite(pose)) pose = {b2Vec2(0, 0), 0};
    b2BodyDef def;
    def.type = toBox2D(rb->type_);
    def.position = pose.p;
    def.angle = pose.angle;
    def.fixedRotation = rb->freezeRotation_;
    def.enabled = false;  // joins Box2D's solver once it has a solid shape (see syncBodies)
    def.userData.pointer = reinterpret_cast<uintptr_t>(slotData(slot));
    BodyEntry& be = bodies_[static_cast<size_t>(slot)];
    be = BodyEntry{};
    be.rb = rb;
    be.body = world_.CreateBody(&def);
    be.chain = chainOf(t);
    be.written = pose.p;
    be.writtenAngle = pose.angle;
    be.active = rb->gameObject()->activeInHierarchy();
    rb->slot_ = slot;
    markBodyChanged(rb, false);
}

// Called from the body's destructor too, when its object may be half gone: reads nothing of it.
void PhysicsWorld::removeBody(Rigidbody2D* rb) {
    const int32_t slot = rb->slot_;
    if (slot < 0) return;
    markBodyChanged(rb, true);
    BodyEntry& be = bodies_[static_cast<size_t>(slot)];
    world_.DestroyBody(be.body);
    be = BodyEntry{};
    freeBodies_.push_back(slot);
    rb->slot_ = -1;
}

// Colliders that may now belong to another body look their body up again at the next refresh:
// those under a new body, or those of a body that goes.
void PhysicsWorld::markBodyChanged(const Rigidbody2D* rb, bool removed) {
    if (removed) {
        for (auto& e : entries_) {
            if (!e.collider || e.body != rb) continue;
            e.fixture = nullptr;  // goes with the Box2D body
            e.body = nullptr;
            e.chain = Chain{};
        }
        return;
    }
    for (Collider2D* c : rb->gameObject()->getComponentsInChildren<Collider2D>(true)) {
        const int32_t slot = c->slot_ >= 0 ? c->slot_ : c->parkedSlot_;
        if (slot < 0) continue;
        ColliderEntry& e = entries_[static_cast<size_t>(slot)];
        e.chain = Chain{};
    }
}

// Pairs that the new type lets the overlap pass find are looked for again, also between colliders
// whose margins met before the change.
void PhysicsWorld::bodyTypeChanged(const Rigidbody2D* rb) {
    for (auto& e : entries_)
        if (e.collider && e.body == rb && e.proxy != BroadPhase::kNull) broad_.touchProxy(e.proxy);
}

b2Body* PhysicsWorld::bodyOf(const Rigidbody2D* rb) const {
    if (rb->slot_ < 0) return nullptr;
    return bodies_[static_cast<size_t>(rb->slot_)].body;
}

void PhysicsWorld::teleport(Rigidbody2D* rb, Vector2 position) {
    if (rb->slot_ < 0) return;
    BodyEntry& be = bodies_[static_cast<size_t>(rb->slot_)];
    Transform* t = rb->transform();
    t->setPosition({position.x, position.y, t->position().z});
    const b2Vec2 p(position.x, position.y);
    be.body->SetTransform(p, be.body->GetAngle());
    if (be.body->GetType() != b2_staticBody) be.body->SetAwake(true);
    be.written = p;
    be.writtenAngle = be.body->GetAngle();
    be.chain = chainOf(t);
}

// A body starts each step from where its transform stands: a transform moved by game code since the
// body last wrote it teleports the body there.
void PhysicsWorld::syncBodies() {
    for (auto& be : bodies_) {
        if (!be.rb) continue;
        GameObject* go = be.rb->gameObject();
        // Only bodies with solid shapes need Box2D's solver; the others move by their velocity alone.
        be.active = go->activeInHierarchy();
        const bool simulate = be.active && be.body->GetFixtureList() != nullptr;
        if (be.body->IsEnabled() != simulate) be.body->SetEnabled(simulate);
        if (!be.active) continue;
        Transform* t = go->transform();
        const Chain chain = chainOf(t);
        if (chain == be.chain) continue;
        be.chain = chain;
        const Pose pose = poseOf(t->localToWorld());
        if (!finite(pose)) continue;
        if (pose.p == be.written && pose.angle == be.writtenAngle) continue;
        be.body->SetTransform(pose.p, pose.angle);
        if (be.body->GetType() != b2_staticBody) be.body->SetAwake(true);
        be.written = pose.p;
        be.writtenAngle = pose.angle;
    }
}

void PhysicsWorld::moveUnsimulatedBodies(float dt) {
    for (auto& be : bodies_) {
        if (!be.rb || !be.active || be.body->IsEnabled() || be.body->GetType() == b2_staticBody) continue;
        const b2Vec2 v = be.body->GetLinearVelocity();
        if (v.x == 0 && v.y == 0) continue;
        be.body->SetTransform(be.body->GetPosition() + dt * v, be.body->GetAngle());
    }
}

void PhysicsWorld::writeBackBodies() {
    for (auto& be : bodies_) {
        if (!be.rb || !be.active) continue;
        const b2Body* b = be.body;
        if (b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        const bool moved = !(p == be.written);
        const bool turned = angle != be.writtenAngle;
        if (!moved && !turned) continue;
        Transform* t = be.rb->transform();
        if (moved) t->setPosition({p.x, p.y, t->position().z});
        if (turned) t->setRotationZ(angle * Mathf::Rad2Deg);
        be.written = p;
        be.writtenAngle = angle;
        be.chain = chainOf(t);
    }
}

void PhysicsWorld::fixedStep(float dt) {
    refreshColliders(true);
    syncBodies();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    moveUnsimulatedBodies(dt);
    writeBackBodies();
}

}  // namespace engine::detail
