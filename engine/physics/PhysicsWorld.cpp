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

// Folds v into h (splitmix64's finaliser on the sum): a change of any bit of v changes h.
uint64_t mix(uint64_t h, uint64_t v) {
    uint64_t z = h + 0x9e3779b97f4a7c15ull * (v + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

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
int32_t slotOf(uintptr_t data) { return static_cast<int32_t>(static_cast<intptr_t>(data) - 1); }

uint64_t pairKey(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

struct Pose {
    b2Vec2 p;
    float angle;
};
Pose poseOf(const Affine2D& m) { return {b2Vec2(m.tx, m.ty), std::atan2(m.b, m.a)}; }
bool finite(const Pose& p) { return std::isfinite(p.p.x) && std::isfinite(p.p.y) && std::isfinite(p.angle); }

// A free slot of a table (the last freed one first, so that runs repeat), or a new one at its end.
template <class T>
int32_t takeSlot(std::vector<T>& table, std::vector<int32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const int32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    table.emplace_back();
    return static_cast<int32_t>(table.size() - 1);
}

b2BodyType toBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

const char* callbackName(ContactKind kind, ContactPhase phase) {
    static const char* const names[2][3] = {
        {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"},
        {"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"}};
    return names[static_cast<int>(kind)][static_cast<int>(phase)];
}

void invoke(Behaviour* b, ContactKind kind, ContactPhase phase, const Contact2D& c) {
    const auto fail = [&](const char* what) {
        Log::exception(std::string(b->typeName()) + "::" + callbackName(kind, phase) + " on '" +
                           b->gameObject()->name() + "'",
                       what);
    };
    try {
        if (kind == ContactKind::Trigger) {
            switch (phase) {
                case ContactPhase::Enter: b->onTriggerEnter2D(c); break;
                case ContactPhase::Stay: b->onTriggerStay2D(c); break;
                case ContactPhase::Exit: b->onTriggerExit2D(c); break;
            }
        } else {
            switch (phase) {
                case ContactPhase::Enter: b->onCollisionEnter2D(c); break;
                case ContactPhase::Stay: b->onCollisionStay2D(c); break;
                case ContactPhase::Exit: b->onCollisionExit2D(c); break;
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("unknown exception");
    }
}

constexpr uint16_t kHandles[2][3] = {
    {Behaviour::HandlesTriggerEnter, Behaviour::HandlesTriggerStay, Behaviour::HandlesTriggerExit},
    {Behaviour::HandlesCollisionEnter, Behaviour::HandlesCollisionStay, Behaviour::HandlesCollisionExit}};

// Every behaviour of the object that handles the callback hears the contact, enabled or not;
// components added by a callback hear the next one. `alive` turns false once the contact ended
// inside a callback (its collider switched off or destroyed): the rest is skipped.
template <class Alive>
void deliverToObject(GameObject* go, size_t from, size_t end, const Contact2D& c, ContactKind kind,
                     ContactPhase phase, const Alive& alive) {
    const uint16_t handles = kHandles[static_cast<int>(kind)][static_cast<int>(phase)];
    for (size_t i = from; i < end && i < go->components().size(); ++i) {
        Behaviour* b = asBehaviour(go->components()[i].get());
        if (!b || !(b->handles() & handles)) continue;
        invoke(b, kind, phase, c);
        if (!alive()) return;
    }
}

bool holdsSame(const GameObject* go, const ReceiverCache& cache) {
    const auto& comps = go->components();
    return comps.size() == cache.count && !comps.empty() && comps.back()->instanceId() == cache.lastId;
}

void refill(const GameObject* go, ReceiverCache& cache) {
    const auto& comps = go->components();
    cache = ReceiverCache{};
    cache.count = comps.size();
    cache.lastId = comps.empty() ? 0 : comps.back()->instanceId();
    for (size_t i = 0; i < comps.size(); ++i) {
        const Behaviour* b = asBehaviour(comps[i].get());
        if (!b) continue;
        for (int kind = 0; kind < 2; ++kind)
            for (int phase = 0; phase < 3; ++phase)
                if (b->handles() & kHandles[kind][phase]) cache.receivers[kind][phase] |= uint64_t{1} << i;
    }
}

// Whether a callback of this kind and phase has anyone to hear it on the object (refreshing its
// cache, which no callback has yet had the chance to change).
bool hears(const GameObject* go, ReceiverCache& cache, ContactKind kind, ContactPhase phase) {
    if (go->components().size() > 64) return true;
    if (!holdsSame(go, cache)) refill(go, cache);
    return cache.receivers[static_cast<int>(kind)][static_cast<int>(phase)] != 0;
}

// The same through the object's cache; a callback that adds or removes components sends the rest
// of the object's components the uncached way.
template <class Alive>
void deliverToObject(GameObject* go, ReceiverCache& cache, const Contact2D& c, ContactKind kind, ContactPhase phase,
                     const Alive& alive) {
    const size_t n = go->components().size();
    if (n > 64) return deliverToObject(go, 0, n, c, kind, phase, alive);
    if (!holdsSame(go, cache)) refill(go, cache);
    for (uint64_t left = cache.receivers[static_cast<int>(kind)][static_cast<int>(phase)]; left != 0; left &= left - 1) {
        const size_t i = static_cast<size_t>(std::countr_zero(left));
        invoke(static_cast<Behaviour*>(go->components()[i].get()), kind, phase, c);
        if (!alive()) return;
        if (!holdsSame(go, cache)) return deliverToObject(go, i + 1, n, c, kind, phase, alive);
    }
}

}  // namespace

// =============================================================================================
// Pair map

size_t PairMap::home(uint64_t key) const { return static_cast<size_t>(mix(0, key)) & (cells_.size() - 1); }

int32_t PairMap::find(uint64_t key) const {
    for (size_t i = home(key);; i = (i + 1) & (cells_.size() - 1)) {
        const Cell& cell = cells_[i];
        if (cell.key == key) return cell.value;
        if (cell.key == 0) return -1;
    }
}

void PairMap::insert(uint64_t key, int32_t value) {
    if ((count_ + 1) * 2 > cells_.size()) grow();
    size_t i = home(key);
    while (cells_[i].key != 0 && cells_[i].key != key) i = (i + 1) & (cells_.size() - 1);
    if (cells_[i].key == 0) ++count_;
    cells_[i] = {key, value};
}

// Backward-shift deletion: later cells of the same run move up, so no tombstones are needed.
void PairMap::erase(uint64_t key) {
    const size_t mask = cells_.size() - 1;
    size_t i = home(key);
    while (cells_[i].key != key) {
        if (cells_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    --count_;
    for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
        if (cells_[j].key == 0) break;
        const size_t h = home(cells_[j].key);
        // Cell j may fill the hole at i when its home lies cyclically outside (i, j].
        if (((j - h) & mask) >= ((j - i) & mask)) {
            cells_[i] = cells_[j];
            i = j;
        }
    }
    cells_[i] = Cell{};
}

void PairMap::grow() {
    std::vector<Cell> old(cells_.size() * 2);
    old.swap(cells_);
    count_ = 0;
    for (const Cell& cell : old)
        if (cell.key != 0) insert(cell.key, cell.value);
}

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

// =============================================================================================
// Pairs

int32_t PhysicsWorld::findPair(int32_t a, int32_t b) const { return pairByKey_.find(pairKey(a, b)); }

// The older collider is side A: of the two, it hears each callback first.
int32_t PhysicsWorld::createPair(int32_t a, int32_t b, ContactKind kind) {
    if (entries_[static_cast<size_t>(a)].collider->instanceId() > entries_[static_cast<size_t>(b)].collider->instanceId())
        std::swap(a, b);
    const int32_t ps = takeSlot(pairs_, freePairs_);
    Pair& p = pairs_[static_cast<size_t>(ps)];
    p.a = a;
    p.b = b;
    p.kind = kind;
    p.touching = p.enteredA = p.enteredB = p.seen = false;
    p.stampA = p.stampB = 0;
    entries_[static_cast<size_t>(a)].pairs.push_back(ps);
    entries_[static_cast<size_t>(b)].pairs.push_back(ps);
    pairByKey_.insert(pairKey(a, b), ps);
    return ps;
}

void PhysicsWorld::unlinkPair(int32_t ps, int32_t keepListOf) {
    Pair& p = pairs_[static_cast<size_t>(ps)];
    for (const int32_t slot : {p.a, p.b}) {
        if (slot == keepListOf) continue;
        auto& list = entries_[static_cast<size_t>(slot)].pairs;
        const auto it = std::find(list.begin(), list.end(), ps);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }
    pairByKey_.erase(pairKey(p.a, p.b));
    p.a = p.b = -1;
    ++p.generation;
    p.touching = p.enteredA = p.enteredB = p.seen = false;
    freePairs_.push_back(ps);
}

// Box2D makes contacts only where a dynamic body takes part; a pair of solids with a kinematic side
// and no dynamic one is found by overlap here, as triggers are, and reports as a collision.
bool PhysicsWorld::overlapPair(const ColliderEntry& a, const ColliderEntry& b) {
    if (a.trigger || b.trigger) return true;
    const auto type = [](const ColliderEntry& e) { return e.body ? e.body->bodyType() : RigidbodyType2D::Static; };
    const RigidbodyType2D ta = type(a), tb = type(b);
    if (ta == RigidbodyType2D::Dynamic || tb == RigidbodyType2D::Dynamic) return false;
    return ta == RigidbodyType2D::Kinematic || tb == RigidbodyType2D::Kinematic;
}

bool PhysicsWorld::pairAllowed(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!overlapPair(a, b)) return false;  // solid pairs with a dynamic body come from Box2D
    if (a.object == b.object) return false;
    if (a.body && a.body == b.body) return false;
    return !ignoresLayers(a.layer, b.layer);
}

void PhysicsWorld::addPair(int32_t a, int32_t b) {
    if (a == b) return;
    if (!pairAllowed(entries_[static_cast<size_t>(a)], entries_[static_cast<size_t>(b)])) return;
    if (findPair(a, b) >= 0) return;
    const bool solid = !entries_[static_cast<size_t>(a)].trigger && !entries_[static_cast<size_t>(b)].trigger;
    createPair(a, b, solid ? ContactKind::Collision : ContactKind::Trigger);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const int32_t a = slotOf(fa->GetUserData().pointer), b = slotOf(fb->GetUserData().pointer);
    if (a < 0 || b < 0) return true;
    return !ignoresLayers(entries_[static_cast<size_t>(a)].layer, entries_[static_cast<size_t>(b)].layer);
}

void PhysicsWorld::collectCollisions() {
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const int32_t a = slotOf(c->GetFixtureA()->GetUserData().pointer);
        const int32_t b = slotOf(c->GetFixtureB()->GetUserData().pointer);
        if (a < 0 || b < 0 || a == b) continue;
        int32_t ps = findPair(a, b);
        if (ps < 0) ps = createPair(a, b, ContactKind::Collision);
        pairs_[static_cast<size_t>(ps)].seen = true;
    }
}

PhysicsWorld::ExitEvent PhysicsWorld::exitFor(const Pair& p) const {
    const ColliderEntry& a = entries_[static_cast<size_t>(p.a)];
    const ColliderEntry& b = entries_[static_cast<size_t>(p.b)];
    return {p.kind,
            p.enteredA,
            p.enteredB,
            Ref<Collider2D>(a.collider),
            Ref<Collider2D>(b.collider),
            Ref<Rigidbody2D>(a.body),
            Ref<Rigidbody2D>(b.body),
            {a.receivers, b.receivers},
            {a.bodyReceivers, b.bodyReceivers}};
}

// Circles and boxes against circles without the general solver.
bool PhysicsWorld::shapesOverlap(const ColliderEntry& a, const ColliderEntry& b) {
    if (!a.box && !b.box) {
        const float r = a.extent[0] + b.extent[0];
        return b2DistanceSquared(a.xf.p, b.xf.p) <= r * r;
    }
    if (a.box != b.box) {
        const ColliderEntry& box = a.box ? a : b;
        const ColliderEntry& circle = a.box ? b : a;
        const b2Vec2 local = b2MulT(box.xf, circle.xf.p);
        const b2Vec2 nearest(b2Clamp(local.x, -box.extent[0], box.extent[0]),
                             b2Clamp(local.y, -box.extent[1], box.extent[1]));
        return b2DistanceSquared(local, nearest) <= circle.extent[0] * circle.extent[0];
    }
    // Two boxes: the separating-axis test on their four edge directions, exact for rectangles and
    // far cheaper than the general solver (rooms, tiles and doors are boxes). Boxes that only touch
    // overlap, within the general solver's tolerance.
    const b2Vec2 d = b.xf.p - a.xf.p;
    const b2Vec2 axes[4] = {a.xf.q.GetXAxis(), a.xf.q.GetYAxis(), b.xf.q.GetXAxis(), b.xf.q.GetYAxis()};
    for (const b2Vec2& axis : axes) {
        const float ra = a.extent[0] * std::abs(b2Dot(axes[0], axis)) + a.extent[1] * std::abs(b2Dot(axes[1], axis));
        const float rb = b.extent[0] * std::abs(b2Dot(axes[2], axis)) + b.extent[1] * std::abs(b2Dot(axes[3], axis));
        if (std::abs(b2Dot(d, axis)) > ra + rb + 10.f * b2_epsilon) return false;
    }
    return true;
}

size_t PhysicsWorld::touchingCount() const {
    size_t n = 0;
    for (const auto& p : pairs_) n += (p.a >= 0 && p.touching) ? 1 : 0;
    return n;
}

// =============================================================================================
// The contact step

void PhysicsWorld::contactStep() {
    releaseParked();
    refreshColliders(false);
    broad_.updatePairs(layerMatrix_, [this](int32_t a, int32_t b) { addPair(a, b); });
    collectCollisions();

    std::vector<ExitEvent> exits;
    std::vector<PairEvent> enters, stays;
    exits.swap(exits_);
    enters.swap(enters_);
    stays.swap(stays_);

    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.a < 0) continue;
        bool now = false, keep = false;
        const ColliderEntry& a = entries_[static_cast<size_t>(p.a)];
        const ColliderEntry& b = entries_[static_cast<size_t>(p.b)];
        if (p.kind == ContactKind::Trigger || overlapPair(a, b)) {
            // A pair whose margins part can be dropped: they meet again only after one of them
            // leaves its margin, which files it anew in the broad-phase.
            if (!ignoresLayers(a.layer, b.layer) && b2TestOverlap(a.fat, b.fat)) {
                keep = true;
                // Rooms, tiles and doors stand still: their overlaps are tested again only once
                // one of the two shapes was computed anew.
                if (p.stampA != a.shapeStamp || p.stampB != b.shapeStamp) {
                    p.stampA = a.shapeStamp;
                    p.stampB = b.shapeStamp;
                    p.overlapping = shapesOverlap(a, b);
                }
                now = p.overlapping;
            }
        } else {
            now = keep = p.seen;
        }
        p.seen = false;
        const PairEvent ev{static_cast<int32_t>(i), p.generation};
        if (now && !p.touching) {
            p.touching = true;
            enters.push_back(ev);
        } else if (now) {
            stays.push_back(ev);
        } else if (p.touching) {
            if (p.enteredA || p.enteredB) exits.push_back(exitFor(p));
            p.touching = p.enteredA = p.enteredB = false;
        }
        if (!keep) unlinkPair(static_cast<int32_t>(i));
    }

    for (const auto& ex : exits) deliverExit(ex);
    for (const auto& ev : enters) deliverPair(ev, ContactPhase::Enter);
    // Most nights have no behaviour with a stay callback at all: then no stay has anyone to hear
    // it (and nothing runs that could add one), and the list is passed over as a whole; else a
    // pair whose kind of stay no behaviour hears (as a stay callback may have left it) is.
    const auto staysHeard = [](ContactKind kind) {
        return World::behavioursHandling(kHandles[static_cast<int>(kind)][static_cast<int>(ContactPhase::Stay)]) > 0;
    };
    if (staysHeard(ContactKind::Trigger) || staysHeard(ContactKind::Collision)) {
        for (const auto& ev : stays) {
            // Most touching pairs have no one to hear their stay on either side: passed over here, at
            // the cost of a look at the two sides' caches. (A pair that ended meanwhile is passed over
            // by deliverPair as well.)
            const Pair& p = pairs_[static_cast<size_t>(ev.pair)];
            if (p.generation != ev.generation || p.a < 0) continue;
            if (!staysHeard(p.kind)) continue;
            if (!(p.enteredA && sideHears(p.a, p.kind, ContactPhase::Stay)) &&
                !(p.enteredB && sideHears(p.b, p.kind, ContactPhase::Stay)))
                continue;
            deliverPair(ev, ContactPhase::Stay);
        }
    }

    exits.clear();
    enters.clear();
    stays.clear();
    exits_.swap(exits);
    enters_.swap(enters);
    stays_.swap(stays);
}

bool PhysicsWorld::sideHears(int32_t slot, ContactKind kind, ContactPhase phase) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    if (hears(e.object, e.receivers, kind, phase)) return true;
    GameObject* bodyObject = e.body ? e.body->gameObject() : nullptr;
    return bodyObject && bodyObject != e.object && hears(bodyObject, e.bodyReceivers, kind, phase);
}

void PhysicsWorld::deliverPair(const PairEvent& ev, ContactPhase phase) {
    const auto alive = [this, ev] {
        const Pair& p = pairs_[static_cast<size_t>(ev.pair)];
        return p.generation == ev.generation && p.a >= 0;
    };
    for (int side = 0; side < 2; ++side) {
        if (!alive()) return;
        Pair& p = pairs_[static_cast<size_t>(ev.pair)];
        bool& entered = side == 0 ? p.enteredA : p.enteredB;
        if (phase == ContactPhase::Enter) entered = true;
        else if (!entered) continue;
        const ColliderEntry& own = entries_[static_cast<size_t>(side == 0 ? p.a : p.b)];
        const ColliderEntry& other = entries_[static_cast<size_t>(side == 0 ? p.b : p.a)];
        const int32_t ownSlot = side == 0 ? p.a : p.b;
        const Contact2D contact{own.collider, other.collider};
        GameObject* bodyObject = own.body ? own.body->gameObject() : nullptr;
        GameObject* go = own.object;
        const ContactKind kind = p.kind;
        if (!sideHears(ownSlot, kind, phase)) continue;  // no one to hear it: nothing to run
        // Callbacks may add colliders (and so move the entries): work on copies of the caches.
        ReceiverCache cache = own.receivers, bodyCache = own.bodyReceivers;
        deliverToObject(go, cache, contact, kind, phase, alive);
        if (bodyObject && bodyObject != go && alive()) deliverToObject(bodyObject, bodyCache, contact, kind, phase, alive);
        if (!alive()) return;
        ColliderEntry& after = entries_[static_cast<size_t>(ownSlot)];
        after.receivers = cache;
        after.bodyReceivers = bodyCache;
    }
}

void PhysicsWorld::deliverExit(const ExitEvent& ex) {
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? ex.toA : ex.toB)) continue;
        const Ref<Collider2D>& ownRef = side == 0 ? ex.a : ex.b;
        const Ref<Collider2D>& otherRef = side == 0 ? ex.b : ex.a;
        const Ref<Rigidbody2D>& bodyRef = side == 0 ? ex.bodyA : ex.bodyB;
        if (!ownRef || !otherRef) continue;
        const Contact2D contact{ownRef.get(), otherRef.get()};
        GameObject* go = contact.own->gameObject();
        ReceiverCache cache = ex.receivers[side], bodyCache = ex.bodyReceivers[side];
        const auto alive = [&] { return ownRef && otherRef; };
        deliverToObject(go, cache, contact, ex.kind, ContactPhase::Exit, alive);
        const auto bodyAlive = [&] { return ownRef && otherRef && bodyRef; };
        if (bodyAlive() && bodyRef->gameObject() != go)
            deliverToObject(bodyRef->gameObject(), bodyCache, contact, ex.kind, ContactPhase::Exit, bodyAlive);
    }
}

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
