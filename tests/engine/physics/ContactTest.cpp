// Contacts: enter/stay/exit order, the pulse rule, layers, which own collider was touched, destroyed
// bodies, piercing movers, solid collisions and the step's place in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "support/Headless.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Writes "<receiver> <Callback> <own collider's object>><other collider's object>".
struct Recorder : Behaviour {
    void onTriggerEnter2D(const Contact2D& c) override { note("TriggerEnter", c); }
    void onTriggerStay2D(const Contact2D& c) override { note("TriggerStay", c); }
    void onTriggerExit2D(const Contact2D& c) override { note("TriggerExit", c); }
    void onCollisionEnter2D(const Contact2D& c) override { note("CollisionEnter", c); }
    void onCollisionStay2D(const Contact2D& c) override { note("CollisionStay", c); }
    void onCollisionExit2D(const Contact2D& c) override { note("CollisionExit", c); }
    void note(const char* what, const Contact2D& c) {
        g_log.push_back(gameObject()->name() + " " + what + " " + c.own->gameObject()->name() + ">" +
                        c.other->gameObject()->name());
    }
};

// Moves its object like a path walker does: by setting the transform's position in update.
struct TransformMover : Behaviour {
    Vector2 velocity;
    void update() override {
        transform()->setPosition(transform()->position() + Vector3(velocity * Time::deltaTime()));
    }
};

class Contacts : public vessim::test::HeadlessTest {
protected:
    void SetUp() override { g_log.clear(); }

    static GameObject* circle(const std::string& name, Vector2 at, float radius, bool trigger,
                              GameObject* parent = nullptr) {
        auto* go = GameObject::create(name, parent);
        go->transform()->setPosition(at);
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        go->addComponent<Recorder>();
        return go;
    }
    // A solid box without a body, listening.
    static GameObject* wall(Vector2 at, Vector2 size) {
        auto* go = GameObject::create("wall");
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider2D>()->setSize(size);
        go->addComponent<Recorder>();
        return go;
    }
    static Rigidbody2D* body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Kinematic) {
        return go->addComponent<Rigidbody2D>(type);
    }
    // Without listeners: a trigger circle of the default size at the origin, and a small solid
    // circle on a kinematic body.
    static GameObject* quietZone(const std::string& name) {
        auto* go = GameObject::create(name);
        go->addComponent<CircleCollider2D>()->setIsTrigger(true);
        return go;
    }
    static GameObject* quietMover(const std::string& name, Vector2 at) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(at);
        go->addComponent<CircleCollider2D>()->setRadius(0.3f);
        body(go);
        return go;
    }
    static std::vector<std::string> take() {
        auto v = std::move(g_log);
        g_log.clear();
        return v;
    }
    static std::vector<std::string> withoutStays(std::vector<std::string> v) {
        std::erase_if(v, [](const std::string& s) { return s.find("Stay") != std::string::npos; });
        return v;
    }
    static int count(const std::vector<std::string>& v, const std::string& line) {
        return static_cast<int>(std::count(v.begin(), v.end(), line));
    }
    using Lines = std::vector<std::string>;
};

TEST_F(Contacts, EnterThenOneStayPerFrameThenExitReachBothSides) {
    circle("zone", {0, 0}, 1, true);
    auto* rb = body(circle("hero", {5, 0}, 0.5f, false));
    frames(2);
    EXPECT_TRUE(take().empty());

    rb->setPosition({0.5f, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerEnter zone>hero", "hero TriggerEnter hero>zone"}));

    // One stay per frame, whatever the fixed steps did (1/60 s frames, 0.02 s fixed steps).
    frames(60);
    const auto stays = take();
    EXPECT_EQ(stays.size(), 120u);
    EXPECT_EQ(count(stays, "zone TriggerStay zone>hero"), 60);
    EXPECT_EQ(count(stays, "hero TriggerStay hero>zone"), 60);

    rb->setPosition({5, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerExit zone>hero", "hero TriggerExit hero>zone"}));
    frames(3);
    EXPECT_TRUE(take().empty());
}

TEST_F(Contacts, ExitsOfAStepComeBeforeItsEnters) {
    circle("left", {-2, 0}, 1, true);
    circle("right", {2, 0}, 1, true);
    auto* rb = body(circle("hero", {-2, 0}, 0.2f, false));
    frames(1);
    take();
    rb->setPosition({2, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"left TriggerExit left>hero", "hero TriggerExit hero>left",
                             "right TriggerEnter right>hero", "hero TriggerEnter hero>right"}));
}

// Switching a zone or its object off ends its contacts at once, on both sides (the switched-off
// side too); switching it on makes everything inside enter again at the next step.
TEST_F(Contacts, PulseRuleForEveryWayOfSwitchingOff) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* target, bool on)> set;
    };
    const std::vector<Case> cases = {
        {"collider flag", [](GameObject* z, GameObject*, bool on) { z->getComponent<Collider2D>()->setEnabled(on); }},
        {"zone object", [](GameObject* z, GameObject*, bool on) { z->setActive(on); }},
        {"zone's parent", [](GameObject* z, GameObject*, bool on) { z->transform()->parent()->gameObject()->setActive(on); }},
        {"body's object", [](GameObject*, GameObject* t, bool on) { t->setActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = GameObject::create("holder");
        GameObject* zone = circle("zone", {0, 0}, 2, true, holder);
        GameObject* target = circle("body", {0.5f, 0}, 0.5f, false);
        body(target);
        frames(2);
        EXPECT_EQ(count(take(), "zone TriggerEnter zone>body"), 1);

        const auto set = [&](bool on) { c.set(zone, target, on); };
        set(false);
        EXPECT_EQ(take(), (Lines{"zone TriggerExit zone>body", "body TriggerExit body>zone"}))
            << "exits arrive inside the call";
        frames(2);
        EXPECT_TRUE(take().empty());

        set(true);
        EXPECT_TRUE(take().empty()) << "enters wait for the contact step";
        frames(1);
        EXPECT_EQ(take(), (Lines{"zone TriggerEnter zone>body", "body TriggerEnter body>zone"}));

        // Off and on within one frame: an exit now and a fresh enter at the next step.
        set(false);
        set(true);
        frames(1);
        EXPECT_EQ(take(), (Lines{"zone TriggerExit zone>body", "body TriggerExit body>zone",
                                 "zone TriggerEnter zone>body", "body TriggerEnter body>zone"}));
        destroyImmediate(holder);
        destroyImmediate(target);
        take();
    }
}

// What may happen to a zone between its switch-off and its switch-on within one frame: it comes
// back as it then stands, with exits now and enters at the next step as for any other switch.
TEST_F(Contacts, ZoneChangedWhileSwitchedOffComesBackAsItNowStands) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* newcomer)> meanwhile;
        Lines atNextStep;
    };
    const Lines enterHero = {"zone TriggerEnter zone>hero", "hero TriggerEnter hero>zone"};
    const Lines enterNewcomer = {"zone TriggerEnter zone>newcomer", "newcomer TriggerEnter newcomer>zone"};
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*, GameObject*) {}, enterHero},
        {"moved onto the newcomer",
         [](GameObject* z, GameObject*) { z->transform()->setPosition(Vector2{10, 0}); }, enterNewcomer},
        {"the newcomer came in", [](GameObject*, GameObject* n) { n->transform()->setPosition(Vector2{-0.5f, 0}); },
         {"zone TriggerEnter zone>hero", "hero TriggerEnter hero>zone", "zone TriggerEnter zone>newcomer",
          "newcomer TriggerEnter newcomer>zone"}},
        {"shrunk off the hero", [](GameObject* z, GameObject*) { z->getComponent<CircleCollider2D>()->setRadius(0.1f); },
         {}},
        {"made solid", [](GameObject* z, GameObject*) { z->getComponent<Collider2D>()->setIsTrigger(false); },
         {"zone CollisionEnter zone>hero", "hero CollisionEnter hero>zone"}},
        {"moved to another layer that ignores the hero's",
         [](GameObject* z, GameObject*) { z->setLayer(6); }, {}},
    };
    Physics2D::ignoreLayerCollision(6, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = circle("zone", {0, 0}, 1, true);
        GameObject* hero = circle("hero", {0.5f, 0}, 0.3f, false);
        body(hero);
        GameObject* newcomer = circle("newcomer", {10, 0}, 0.3f, false);
        body(newcomer);
        frames(2);
        take();

        auto* collider = zone->getComponent<Collider2D>();
        collider->setEnabled(false);
        EXPECT_EQ(take(), (Lines{"zone TriggerExit zone>hero", "hero TriggerExit hero>zone"}));
        EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "a switched-off zone is not found";
        c.meanwhile(zone, newcomer);
        collider->setEnabled(true);
        frames(1);
        EXPECT_EQ(withoutStays(take()), c.atNextStep);
        frames(2);
        EXPECT_TRUE(withoutStays(take()).empty());
        for (auto* go : {zone, hero, newcomer}) destroyImmediate(go);
        take();
    }
}

// A zone switched off and destroyed before the next step, or switched off in one frame and on in a
// later one: nothing is heard of it meanwhile, and its partners carry on.
TEST_F(Contacts, ZoneSwitchedOffThenDestroyedOrBackLaterLeavesNothingBehind) {
    // The hero in both zones, the zones apart.
    GameObject* zone = circle("zone", {-0.6f, 0}, 0.5f, true);
    GameObject* other = circle("other", {0.6f, 0}, 0.5f, true);
    GameObject* hero = circle("hero", {0, 0}, 0.3f, false);
    body(hero)->setVelocity({0.01f, 0});
    frames(2);
    take();
    zone->getComponent<Collider2D>()->setEnabled(false);
    destroyImmediate(zone);
    other->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(withoutStays(take()), (Lines{"zone TriggerExit zone>hero", "hero TriggerExit hero>zone",
                                           "other TriggerExit other>hero", "hero TriggerExit hero>other"}));
    frames(3);
    EXPECT_TRUE(take().empty());
    other->getComponent<Collider2D>()->setEnabled(true);
    frames(1);
    EXPECT_EQ(take(), (Lines{"other TriggerEnter other>hero", "hero TriggerEnter hero>other"}));
}

// A solid wall switched off and on within a frame still stops a dynamic body.
TEST_F(Contacts, WallSwitchedOffAndOnStillBlocks) {
    auto* box = wall({3, 0}, {1, 10})->getComponent<BoxCollider2D>();
    GameObject* ball = circle("ball", {0, 0}, 0.5f, false);
    auto* rb = body(ball, RigidbodyType2D::Dynamic);
    rb->setFreezeRotation(true);
    rb->setVelocity({5, 0});
    for (int i = 0; i < 90; ++i) {
        box->setEnabled(false);
        box->setEnabled(true);
        frames(1);
    }
    EXPECT_NEAR(ball->transform()->position().x, 2.f, 0.05f);
}

TEST_F(Contacts, MovingOrTeleportingInsideGivesNoNewEnter) {
    circle("zone", {0, 0}, 3, true);
    auto* hero = circle("hero", {0, 0}, 0.5f, false);
    auto* rb = body(hero);
    frames(1);
    take();
    rb->setPosition({1, 1});
    frames(1);
    hero->transform()->setPosition(Vector2{-1, 0});
    frames(1);
    rb->setVelocity({1, 0});
    frames(10);
    const Lines log = withoutStays(take());
    EXPECT_TRUE(log.empty()) << log.front();
}

// A projectile that pierces a row of enemies hits each of them once, whether a body carries it by
// velocity or its transform is moved directly.
TEST_F(Contacts, PiercingMoverEntersEachEnemyOnce) {
    for (const bool byVelocity : {true, false}) {
        SCOPED_TRACE(byVelocity ? "velocity" : "transform");
        std::vector<GameObject*> made;
        for (int i = 0; i < 4; ++i) made.push_back(circle("enemy" + std::to_string(i), {2.f + 2.f * i, 0}, 0.5f, false));
        GameObject* shot = circle("shot", {0, 0}, 0.2f, true);
        made.push_back(shot);
        if (byVelocity) body(shot)->setVelocity({10, 0});
        else shot->addComponent<TransformMover>()->velocity = {10, 0};
        seconds(1.2f);
        const Lines log = take();
        for (int i = 0; i < 4; ++i) {
            const std::string e = "enemy" + std::to_string(i);
            EXPECT_EQ(count(log, "shot TriggerEnter shot>" + e), 1) << e;
            EXPECT_EQ(count(log, "shot TriggerExit shot>" + e), 1) << e;
            EXPECT_EQ(count(log, e + " TriggerEnter " + e + ">shot"), 1) << e;
        }
        EXPECT_GT(shot->transform()->position().x, 10.f);
        for (auto* go : made) destroyImmediate(go);
        take();
    }
}

TEST_F(Contacts, LayerMatrixKeepsLayersApartAndCanChangeDuringPlay) {
    Physics2D::ignoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(9, 8));
    GameObject* zone = circle("zone", {0, 0}, 1, true);
    zone->setLayer(9);
    // Both inside the zone, apart from each other.
    GameObject* a = circle("a", {-0.6f, 0}, 0.5f, false);
    a->setLayer(8);
    body(a);
    circle("b", {0.6f, 0}, 0.5f, false);
    frames(1);
    EXPECT_EQ(withoutStays(take()), (Lines{"zone TriggerEnter zone>b", "b TriggerEnter b>zone"}));

    Physics2D::ignoreLayerCollision(8, 9, false);
    frames(1);
    EXPECT_EQ(withoutStays(take()), (Lines{"zone TriggerEnter zone>a", "a TriggerEnter a>zone"}));

    Physics2D::ignoreLayerCollision(8, 9, true);
    frames(1);
    EXPECT_EQ(withoutStays(take()), (Lines{"zone TriggerExit zone>a", "a TriggerExit a>zone"}));

    // Changing an object's layer counts too.
    a->setLayer(0);
    frames(1);
    EXPECT_EQ(withoutStays(take()), (Lines{"zone TriggerEnter zone>a", "a TriggerEnter a>zone"}));
}

TEST_F(Contacts, LayerMatrixAlsoLetsSolidBodiesPassWalls) {
    Physics2D::ignoreLayerCollision(3, 4);
    auto* wall = GameObject::create("wall");
    wall->setLayer(4);
    wall->transform()->setPosition(Vector2{2, 0});
    wall->addComponent<BoxCollider2D>()->setSize({0.5f, 10});
    GameObject* ghost = circle("ghost", {0, 0}, 0.4f, false);
    ghost->setLayer(3);
    auto* rb = body(ghost, RigidbodyType2D::Dynamic);
    rb->setVelocity({4, 0});
    seconds(1.5f);
    EXPECT_GT(ghost->transform()->position().x, 4.f);
    EXPECT_TRUE(take().empty());
}

struct EnemyMark : Behaviour {};

// Parent lookup from the other side, and which of the receiver's colliders was touched.
struct ParentReader : Behaviour {
    std::vector<std::string> seen;
    void onTriggerEnter2D(const Contact2D& c) override {
        auto* mark = c.getComponentInParent<EnemyMark>();
        seen.push_back(c.other->gameObject()->name() + (mark ? "+mark" : "") + " tag=" + c.other->tag());
    }
};

TEST_F(Contacts, ReceiverKnowsWhichOwnColliderAndBodyObjectHearsChildColliders) {
    auto* enemy = GameObject::create("enemy");
    enemy->setTag("Enemy");
    body(enemy);
    enemy->addComponent<CircleCollider2D>()->setRadius(0.3f);
    enemy->addComponent<Recorder>();
    enemy->addComponent<EnemyMark>();
    auto* range = GameObject::create("range", enemy);
    range->setTag("Range");
    range->addComponent<BoxCollider2D>()->setSize({4, 4});
    range->getComponent<BoxCollider2D>()->setIsTrigger(true);
    range->addComponent<Recorder>();

    GameObject* spot = circle("spot", {1.5f, 0}, 0.2f, true);
    auto* reader = spot->addComponent<ParentReader>();
    frames(1);
    EXPECT_EQ(take(), (Lines{"range TriggerEnter range>spot", "enemy TriggerEnter range>spot",
                             "spot TriggerEnter spot>range"}));
    EXPECT_EQ(reader->seen, (Lines{"range+mark tag=Range"}));

    // Now the body's own collider reaches the spot as well; the range contact goes on.
    enemy->getComponent<Rigidbody2D>()->setPosition({1.5f, 0});
    frames(1);
    EXPECT_EQ(withoutStays(take()), (Lines{"enemy TriggerEnter enemy>spot", "spot TriggerEnter spot>enemy"}));
    EXPECT_EQ(reader->seen.back(), "enemy+mark tag=Enemy");
    EXPECT_EQ(enemy->getComponent<Collider2D>()->attachedRigidbody(), enemy->getComponent<Rigidbody2D>());
    EXPECT_EQ(range->getComponent<Collider2D>()->attachedRigidbody(), enemy->getComponent<Rigidbody2D>());
}

TEST_F(Contacts, CollidersOfOneBodyOrOneObjectNeverTouchEachOther) {
    auto* go = GameObject::create("one");
    body(go);
    go->addComponent<CircleCollider2D>()->setIsTrigger(true);
    go->addComponent<BoxCollider2D>();
    auto* child = GameObject::create("child", go);
    child->addComponent<CircleCollider2D>()->setIsTrigger(true);
    go->addComponent<Recorder>();
    child->addComponent<Recorder>();
    frames(3);
    EXPECT_TRUE(take().empty());
}

// Destroying a body in contact with several zones, its collider alone, or at once: every contact ends.
TEST_F(Contacts, DestroyedBodyLeavesEveryContact) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> destroyIt;
    };
    const std::vector<Case> cases = {
        {"destroy object", [](GameObject* g) { destroy(g); }},
        {"destroy collider", [](GameObject* g) { destroy(g->getComponent<Collider2D>()); }},
        {"destroy immediately", [](GameObject* g) { destroyImmediate(g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> zones;
        // Around the victim, apart from each other.
        const Vector2 at[3] = {{-0.9f, 0}, {0.9f, 0}, {0, 0.9f}};
        for (int i = 0; i < 3; ++i) zones.push_back(circle("z" + std::to_string(i), at[i], 0.5f, true));
        GameObject* victim = circle("victim", {0, 0}, 0.5f, false);
        body(victim);
        const Ref<GameObject> victimRef(victim);
        frames(2);
        take();

        c.destroyIt(victim);
        frames(1);
        const Lines log = withoutStays(take());
        ASSERT_EQ(log.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            const std::string z = "z" + std::to_string(i);
            EXPECT_EQ(count(log, z + " TriggerExit " + z + ">victim"), 1);
            EXPECT_EQ(count(log, "victim TriggerExit victim>" + z), 1);
        }
        frames(2);
        EXPECT_TRUE(take().empty());

        // The zones work on with a newcomer.
        GameObject* next = circle("next", {0, 0}, 0.5f, false);
        frames(1);
        EXPECT_EQ(count(take(), "z2 TriggerEnter z2>next"), 1);
        for (auto* z : zones) destroyImmediate(z);
        destroyImmediate(next);
        if (victimRef) destroyImmediate(victimRef.get());
        take();
    }
}

// A projectile returning to its pool inside its own enter callback ends the contact for both
// sides; nothing is left half open.
struct ReturnsOnHit : Behaviour {
    void onTriggerEnter2D(const Contact2D&) override { gameObject()->setActive(false); }
};

TEST_F(Contacts, SwitchingOffInsideACallbackEndsTheContactCleanly) {
    GameObject* shot = circle("shot", {0, 0}, 0.3f, true);
    shot->addComponent<ReturnsOnHit>();
    circle("enemy", {0, 0}, 0.5f, false);
    frames(1);
    Lines log = take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "shot TriggerEnter shot>enemy");
    EXPECT_EQ(count(log, "shot TriggerExit shot>enemy"), 1);
    // The enemy heard an exit only if it heard the enter.
    EXPECT_EQ(count(log, "enemy TriggerEnter enemy>shot"), count(log, "enemy TriggerExit enemy>shot"));
    frames(2);
    EXPECT_TRUE(take().empty());
    shot->setActive(true);
    frames(1);
    EXPECT_EQ(count(take(), "shot TriggerEnter shot>enemy"), 1);
}

// A callback that makes colliders (moving the physics world's tables) and adds a component to its
// own object in the middle of the delivery: the behaviours after it still hear, once.
struct Spawner : Behaviour {
    int spawned = 0;
    void onTriggerEnter2D(const Contact2D&) override {
        for (int i = 0; i < 200; ++i) {
            auto* go = GameObject::create("spawned");
            go->transform()->setPosition(Vector2{100.f + static_cast<float>(i), 100});
            go->addComponent<CircleCollider2D>()->setIsTrigger(true);
        }
        gameObject()->addComponent<Recorder>();
        ++spawned;
    }
};

TEST_F(Contacts, CallbacksMayMakeCollidersAndComponentsMidDelivery) {
    GameObject* zone = GameObject::create("zone");
    zone->addComponent<CircleCollider2D>()->setIsTrigger(true);
    auto* spawner = zone->addComponent<Spawner>();
    zone->addComponent<Recorder>();
    GameObject* hero = circle("hero", {0, 0}, 0.5f, false);
    frames(1);
    EXPECT_EQ(spawner->spawned, 1);
    const Lines log = take();
    EXPECT_EQ(count(log, "zone TriggerEnter zone>hero"), 1) << "the recorder after the spawner";
    EXPECT_EQ(count(log, "hero TriggerEnter hero>zone"), 1);
    frames(1);
    // Now two recorders on the zone hear each stay.
    EXPECT_EQ(count(take(), "zone TriggerStay zone>hero"), 2);
    destroyImmediate(hero);
    EXPECT_EQ(count(take(), "zone TriggerExit zone>hero"), 2);
}

// Contact handlers declared the ways a game class does it: in a base, privately, one kind only.
struct StayHandler : Behaviour {
    void onTriggerStay2D(const Contact2D& c) override { g_log.push_back(gameObject()->name() + " stay>" + c.otherObject()->name()); }
};
struct InheritsStay : StayHandler {};
class PrivateEnter : public Behaviour {
    void onTriggerEnter2D(const Contact2D& c) override { g_log.push_back(gameObject()->name() + " enter>" + c.otherObject()->name()); }
};
static_assert(Behaviour::handlesOf<InheritsStay>() == Behaviour::HandlesTriggerStay);
static_assert(Behaviour::handlesOf<PrivateEnter>() & Behaviour::HandlesTriggerEnter);

// Only behaviours that handle a callback are called, each in its place among the object's
// components; one added to an object already touching something hears the next step's stay, and
// one removed hears nothing more.
TEST_F(Contacts, EachCallbackReachesTheBehavioursThatHandleIt) {
    GameObject* zone = quietZone("zone");
    GameObject* hero = quietMover("hero", {0.5f, 0});
    frames(2);
    EXPECT_TRUE(take().empty()) << "nobody listens yet";

    hero->addComponent<InheritsStay>();
    frames(1);
    EXPECT_EQ(take(), (Lines{"hero stay>zone"}));

    zone->addComponent<PrivateEnter>();
    zone->addComponent<Recorder>();
    zone->addComponent<StayHandler>();
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerStay zone>hero", "zone stay>hero", "hero stay>zone"}));

    destroyImmediate(hero->getComponent<InheritsStay>());
    destroyImmediate(zone->getComponent<Recorder>());
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone stay>hero"}));

    // A fresh contact: the private handler hears its enter.
    hero->transform()->setPosition(Vector2{5, 0});
    frames(1);
    hero->transform()->setPosition(Vector2{0.5f, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone enter>hero"}));
}

// Whether anyone hears stays is decided as the stays go out: a stay handler that another pair's
// enter adds hears the stays of that very step, and once the last one is gone none are heard.
struct AddsStayHandler : Behaviour {
    GameObject* onto = nullptr;
    void onTriggerEnter2D(const Contact2D&) override {
        if (onto) onto->addComponent<StayHandler>();
        onto = nullptr;
    }
};

TEST_F(Contacts, AStayHandlerAddedByAnEnterHearsThatStepsStays) {
    GameObject* zone = quietZone("zone");
    quietMover("hero", {0.5f, 0});
    frames(2);
    EXPECT_TRUE(take().empty()) << "nobody listens";

    GameObject* gate = quietMover("gate", {3, 0});
    gate->addComponent<AddsStayHandler>()->onto = zone;
    frames(1);
    EXPECT_TRUE(take().empty());
    gate->transform()->setPosition(Vector2{0, 0.5f});  // enters the zone; the hero's contact stays
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone stay>hero"}));
    frames(1);
    EXPECT_EQ(count(take(), "zone stay>hero"), 1);

    destroyImmediate(zone->getComponent<StayHandler>());
    frames(2);
    EXPECT_TRUE(take().empty());
}

// Colliders that stand still keep their overlap; one whose shape changes in place (no move, no
// switch-off) is tested again at the next step.
TEST_F(Contacts, ShapesChangedInPlaceAreTestedAgain) {
    GameObject* zone = circle("zone", {0, 0}, 1, true);
    GameObject* tile = GameObject::create("tile");
    tile->transform()->setPosition(Vector2{1.5f, 0});
    tile->addComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
    tile->getComponent<BoxCollider2D>()->setIsTrigger(true);
    tile->addComponent<Recorder>();
    frames(3);
    EXPECT_TRUE(take().empty()) << "apart";

    zone->getComponent<CircleCollider2D>()->setRadius(1.4f);
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerEnter zone>tile", "tile TriggerEnter tile>zone"}));
    frames(2);
    EXPECT_EQ(count(take(), "tile TriggerStay tile>zone"), 2);

    tile->getComponent<BoxCollider2D>()->setSize({0.1f, 0.1f});
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerExit zone>tile", "tile TriggerExit tile>zone"}));
    tile->transform()->setLocalScale({3, 3, 1});
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerEnter zone>tile", "tile TriggerEnter tile>zone"}));
}

struct Thrower : Behaviour {
    void onTriggerEnter2D(const Contact2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
    GameObject* zone = GameObject::create("zone");
    zone->addComponent<Thrower>();
    zone->addComponent<CircleCollider2D>()->setIsTrigger(true);
    zone->addComponent<Recorder>();
    circle("hero", {0, 0}, 0.5f, false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"zone TriggerEnter zone>hero", "hero TriggerEnter hero>zone"}));
    EXPECT_EQ(h.exceptions(), 1);
    EXPECT_TRUE(h.logged("onTriggerEnter2D on 'zone'"));
    EXPECT_TRUE(h.logged("boom"));
}

// A zone switched on during one frame's update is entered before the next frame's updates.
struct SwitchOnLater : Behaviour {
    Collider2D* zone = nullptr;
    int frame = 0;
    bool enteredBeforeUpdate = false;
    void update() override {
        ++frame;
        if (frame == 2) zone->setEnabled(true);
        if (frame == 3) enteredBeforeUpdate = count(g_log, "hero TriggerEnter hero>zone") == 1;
    }
    static int count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(Contacts, ContactStepRunsBetweenOneFramesUpdatesAndTheNext) {
    GameObject* zone = circle("zone", {0, 0}, 1, true);
    zone->getComponent<Collider2D>()->setEnabled(false);
    circle("hero", {0, 0}, 0.5f, false);
    auto* sw = GameObject::create("switch")->addComponent<SwitchOnLater>();
    sw->zone = zone->getComponent<Collider2D>();
    frames(3);
    EXPECT_TRUE(sw->enteredBeforeUpdate);
}

TEST_F(Contacts, DynamicBodyIsStoppedByAWallWithCollisionCallbacks) {
    wall({3, 0}, {1, 10});
    GameObject* ball = circle("ball", {0, 0}, 0.5f, false);
    auto* rb = body(ball, RigidbodyType2D::Dynamic);
    rb->setFreezeRotation(true);
    rb->setVelocity({5, 0});
    seconds(1.5f);
    EXPECT_NEAR(ball->transform()->position().x, 2.f, 0.05f);
    Lines log = take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(withoutStays(log), (Lines{"wall CollisionEnter wall>ball", "ball CollisionEnter ball>wall"}));
    EXPECT_GT(count(log, "ball CollisionStay ball>wall"), 10);

    rb->setVelocity({-5, 0});
    seconds(0.5f);
    EXPECT_EQ(withoutStays(take()), (Lines{"wall CollisionExit wall>ball", "ball CollisionExit ball>wall"}));
}

// Kinematic bodies are never stopped, but their solid colliders still report collisions against
// walls, while triggers report as triggers.
TEST_F(Contacts, KinematicBodiesPassThroughWallsAndStillReport) {
    wall({2, 0}, {0.5f, 10});
    GameObject* ghost = circle("ghost", {0, 0}, 0.3f, false);
    body(ghost)->setVelocity({4, 0});
    GameObject* sensor = circle("sensor", {0, 3}, 0.3f, true);
    body(sensor)->setVelocity({4, 0});
    seconds(1.5f);
    EXPECT_GT(ghost->transform()->position().x, 5.f);
    const Lines log = withoutStays(take());
    const auto about = [&](const std::string& name) {
        Lines v;
        std::copy_if(log.begin(), log.end(), std::back_inserter(v),
                     [&](const std::string& s) { return s.find(name) != std::string::npos; });
        return v;
    };
    EXPECT_EQ(about("ghost"), (Lines{"wall CollisionEnter wall>ghost", "ghost CollisionEnter ghost>wall",
                                     "wall CollisionExit wall>ghost", "ghost CollisionExit ghost>wall"}));
    EXPECT_EQ(about("sensor"), (Lines{"wall TriggerEnter wall>sensor", "sensor TriggerEnter sensor>wall",
                                      "wall TriggerExit wall>sensor", "sensor TriggerExit sensor>wall"}));
    EXPECT_EQ(log.size(), 8u);
}

// Which solid pairs without a dynamic body report: a kinematic body against anything solid does
// (moved by velocity or, like a path walker, by its transform); two static sides never do.
TEST_F(Contacts, SolidPairsWithAKinematicSideReportCollisions) {
    enum class Side { Kinematic, Static, None };
    struct Case {
        const char* name;
        Side mover, target;
        bool byTransform;
        bool reports;
    };
    const Case cases[] = {
        {"kinematic into a wall", Side::Kinematic, Side::None, false, true},
        {"walker into a wall", Side::Kinematic, Side::None, true, true},
        {"kinematic into kinematic", Side::Kinematic, Side::Kinematic, false, true},
        {"walker into kinematic", Side::Kinematic, Side::Kinematic, true, true},
        {"kinematic into a static body", Side::Kinematic, Side::Static, false, true},
        {"wall moved into a static body", Side::None, Side::Static, true, false},
        {"wall moved into a wall", Side::None, Side::None, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = circle("target", {2, 0}, 0.5f, false);
        GameObject* mover = circle("mover", {0, 0}, 0.3f, false);
        if (c.target != Side::None)
            body(target, c.target == Side::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
        Rigidbody2D* rb = c.mover == Side::None ? nullptr : body(mover, RigidbodyType2D::Kinematic);
        if (c.byTransform) mover->addComponent<TransformMover>()->velocity = {2, 0};
        else rb->setVelocity({2, 0});
        seconds(1.f);  // now well inside the target
        Lines log = take();
        EXPECT_GT(mover->transform()->position().x, 1.8f);
        if (!c.reports) {
            EXPECT_TRUE(log.empty()) << log.front();
        } else {
            EXPECT_EQ(withoutStays(log), (Lines{"target CollisionEnter target>mover", "mover CollisionEnter mover>target"}));
            EXPECT_GT(count(log, "mover CollisionStay mover>target"), 10);
            EXPECT_EQ(count(log, "mover CollisionStay mover>target"), count(log, "target CollisionStay target>mover"));
            seconds(1.f);  // and out on the far side
            EXPECT_EQ(withoutStays(take()), (Lines{"target CollisionExit target>mover", "mover CollisionExit mover>target"}));
        }
        destroyImmediate(mover);
        destroyImmediate(target);
        EXPECT_TRUE(take().empty());
    }
}

// A body that turns kinematic beside a wall reports when it then slides into it, even without
// leaving the broad-phase margin it already had.
TEST_F(Contacts, BodyTurnedKinematicNearAWallReportsTouchingIt) {
    wall({2, 0}, {0.5f, 10});
    GameObject* ball = circle("ball", {0, 0}, 0.3f, false);
    auto* rb = body(ball, RigidbodyType2D::Dynamic);
    frames(1);
    rb->setPosition({1.25f, 0});
    frames(2);
    rb->setBodyType(RigidbodyType2D::Kinematic);
    ball->transform()->setPosition(Vector2{1.4f, 0});
    frames(2);
    EXPECT_TRUE(take().empty());
    ball->transform()->setPosition(Vector2{1.5f, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"wall CollisionEnter wall>ball", "ball CollisionEnter ball>wall"}));
    ball->transform()->setPosition(Vector2{1.3f, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"wall CollisionExit wall>ball", "ball CollisionExit ball>wall"}));
}

}  // namespace
