#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldTables.h"

namespace engine::detail {

namespace {

// Box2D user data holds slot + 1, so that slot 0 is not a null pointer.
int32_t slotOf(uintptr_t data) { return static_cast<int32_t>(static_cast<intptr_t>(data) - 1); }

uint64_t pairKey(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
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

}  // namespace engine::detail
