#pragma once
// Inside the physics module (game code does not include this). Box2D moves the bodies and resolves
// solid collisions; a broad-phase of every collider in the world, kept by layer as well, finds
// trigger overlaps and answers queries; the pair table keeps each contact's state so that enter,
// stay and exit come in order.
//
// Colliders, bodies and pairs live in slot tables (a slot is reused after it is freed); a collider or
// body knows its slot, and Box2D's user data holds slots, never pointers.
#include <box2d/box2d.h>

#include <cstdint>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/PairMap.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::detail {

enum class ContactKind : uint8_t { Trigger, Collision };
enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// Which of an object's components hear each contact callback (behaviours whose class overrides it),
// valid while the object holds the same components. Most contacts have no receiver on one side or
// both: their callbacks cost a look at this and nothing more.
struct ReceiverCache {
    // Components are only appended or erased, and instance ids only grow: an object whose count and
    // last component's id are unchanged holds the very same components in the same order.
    size_t count = SIZE_MAX;
    uint64_t lastId = 0;
    uint64_t receivers[2][3] = {};  // by kind and phase; bit i: component i hears it
};

// A transform chain (an object's transform and its parents) as last seen; see chainOf.
struct Chain {
    uint64_t structure = 0;  // 0: none seen
    uint64_t versions = 0;
    bool operator==(const Chain&) const = default;
};

class PhysicsWorld : public b2ContactFilter {
public:
    // Made on first use; gone at engine shutdown.
    static PhysicsWorld& get();
    static PhysicsWorld* existing();

    void addCollider(Collider2D* c);
    // Ends the collider's contacts; with `sendExits` both sides hear their exit before this returns.
    // With `mayReturn` its place is kept until the next contact step, for a quick return.
    void removeCollider(Collider2D* c, bool sendExits, bool mayReturn = false);
    Rigidbody2D* attachedBody(const Collider2D* c) const;

    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);
    b2Body* bodyOf(const Rigidbody2D* rb) const;
    void bodyTypeChanged(const Rigidbody2D* rb);
    void teleport(Rigidbody2D* rb, Vector2 position);

    // One fixed step: bodies from transforms, Box2D step, new positions back to transforms.
    void fixedStep(float dt);
    // The contact step: poses from transforms, new pairs, pair states, then the callbacks.
    void contactStep();

    struct Query {
        const b2Shape* shape = nullptr;  // none: a point query at `point`
        b2Transform xf;
        b2Vec2 point{0, 0};
        uint32_t mask = ~0u;
    };
    std::vector<Collider2D*> overlap(const Query& q);

    void setIgnoreLayers(int a, int b, bool ignore);
    bool ignoresLayers(int a, int b) const;

    // For the benchmark: pairs whose margins overlap, and those in contact.
    size_t pairCount() const { return pairs_.size() - freePairs_.size(); }
    size_t touchingCount() const;

    // Box2D's contact filter.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    PhysicsWorld();
    ~PhysicsWorld() override;

    struct ColliderEntry {
        // Read by every pair test: kept together at the front.
        b2Transform xf;
        b2AABB fat;                      // what the broad-phase was last given: the bounds with a margin
        float extent[2] = {};            // half width and height, or the radius, in world units
        int layer = 0;                   // the object's layer, within 0..31
        bool trigger = false;
        bool box = false;
        bool warnedPose = false;
        bool parked = false;             // switched off, kept for a return until the next contact step
        int32_t proxy = BroadPhase::kNull;

        Collider2D* collider = nullptr;  // none: a free slot
        GameObject* object = nullptr;
        Rigidbody2D* body = nullptr;
        Chain chain;                     // the transforms at the last refresh; none forces one and
                                         // looks the body up again
        uint32_t shapeVersion = 0;       // the collider's shape at the last refresh
        int layerSeen = 0;               // the object's layer as last read
        b2AABB aabb;                     // the shape's bounds
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Fixture* fixture = nullptr;    // solid colliders only
        b2Body* ownBody = nullptr;       // the static body of a solid collider without a Rigidbody2D
        float fixtureGeometry[5] = {};   // centre x, y, angle, half width (or radius), half height
        uint64_t shapeStamp = 0;         // a new one each time the world shape is computed
        std::vector<int32_t> pairs;
        ReceiverCache receivers, bodyReceivers;
        const b2Shape& shape() const {
            return box ? static_cast<const b2Shape&>(polygon) : static_cast<const b2Shape&>(circle);
        }
    };
    struct BodyEntry {
        Rigidbody2D* rb = nullptr;  // none: a free slot
        b2Body* body = nullptr;
        Chain chain;                // the transform chain as the body last left it
        b2Vec2 written{0, 0};
        float writtenAngle = 0;
        bool active = false;        // its object is active
    };
    struct Pair {
        int32_t a = -1, b = -1;  // collider slots, a the older collider; -1: a free slot
        uint32_t generation = 0;
        ContactKind kind = ContactKind::Trigger;
        bool touching = false;
        bool enteredA = false, enteredB = false;  // each side heard its enter
        bool seen = false;                        // a collision pair Box2D reported touching this step
        bool overlapping = false;                 // the shapes' overlap, as last tested
        uint64_t stampA = 0, stampB = 0;          // the two shapes it was tested with (0: none yet)
    };
    struct PairEvent {
        int32_t pair;
        uint32_t generation;
    };
    struct ExitEvent {
        ContactKind kind;
        bool toA, toB;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        ReceiverCache receivers[2], bodyReceivers[2];
    };

    // Frees a collider's slot, proxy, fixture and pairs (without exits).
    void releaseSlot(int32_t slot);
    // Frees the slots of colliders that were switched off and did not come back.
    void releaseParked();
    void refreshColliders(bool solidsOnly);
    void refreshEntry(int32_t slot, bool force);
    // The collider's world shape from its transform; a non-finite transform keeps the last one.
    void computeShape(ColliderEntry& e);
    void syncFixture(int32_t slot);
    void dropFixture(ColliderEntry& e);
    void markBodyChanged(const Rigidbody2D* rb, bool removed);
    void syncBodies();
    void moveUnsimulatedBodies(float dt);
    void writeBackBodies();
    void collectCollisions();

    int32_t findPair(int32_t a, int32_t b) const;
    int32_t createPair(int32_t a, int32_t b, ContactKind kind);
    // Takes the pair out of both colliders' lists (but the list of `keepListOf`) and frees it.
    void unlinkPair(int32_t pairSlot, int32_t keepListOf = -1);
    bool pairAllowed(const ColliderEntry& a, const ColliderEntry& b) const;
    // A pair the broad phase found: made unless it is not allowed or exists already.
    void addPair(int32_t a, int32_t b);
    // Whether the pair's contact is its colliders' overlap (triggers, and solids that Box2D leaves
    // alone) rather than Box2D's touching.
    static bool overlapPair(const ColliderEntry& a, const ColliderEntry& b);
    ExitEvent exitFor(const Pair& p) const;
    static bool shapesOverlap(const ColliderEntry& a, const ColliderEntry& b);

    // Whether a behaviour on the collider's object or on its body's hears the callback (refreshing
    // the side's caches).
    bool sideHears(int32_t slot, ContactKind kind, ContactPhase phase);
    void deliverPair(const PairEvent& ev, ContactPhase phase);
    void deliverExit(const ExitEvent& ex);

    b2World world_{b2Vec2(0, 0)};
    BroadPhase broad_;
    std::vector<ColliderEntry> entries_;
    std::vector<int32_t> freeEntries_;
    std::vector<int32_t> parked_;  // may hold slots released or parked again since; see releaseParked
    std::vector<BodyEntry> bodies_;
    std::vector<int32_t> freeBodies_;
    std::vector<Pair> pairs_;
    std::vector<int32_t> freePairs_;
    PairMap pairByKey_;
    uint64_t shapeStamps_ = 0;
    uint32_t layerMatrix_[32];

    // Scratch lists of one contact step, kept to avoid allocations.
    std::vector<ExitEvent> exits_;
    std::vector<PairEvent> enters_, stays_;
    std::vector<ExitEvent> removalExits_;
};

}  // namespace engine::detail
