// Bodies: moved by velocity, by a position set, by whatever moves their transform; bodies added and
// removed under living colliders; shutdown with contacts open.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Writes the transform directly and never touches a body, so its travel counts frames, not fixed
// steps: n frames cover velocity * n / 60.
struct TransformMover : Behaviour {
    Vector2 velocity;
    void update() override {
        transform()->setPosition(transform()->position() + Vector3(velocity * Time::deltaTime()));
    }
};

// Hears trigger callbacks only, so solid collisions are not counted.
struct EnterCount : Behaviour {
    int enters = 0, exits = 0;
    void onTriggerEnter2D(const Contact2D&) override { ++enters; }
    void onTriggerExit2D(const Contact2D&) override { ++exits; }
};

class Bodies : public vessim::test::HeadlessTest {
protected:
    // The position is set before the body and collider are added, so both are made at p. The small
    // radius of 0.25 enters into the distances worked out in the tests.
    static GameObject* make(const std::string& name, Vector2 p, RigidbodyType2D type) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(p);
        go->addComponent<Rigidbody2D>(type);
        go->addComponent<CircleCollider2D>()->setRadius(0.25f);
        return go;
    }
};

TEST_F(Bodies, VelocityMovesKinematicAndDynamicBodiesOnFixedSteps) {
    for (const auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        auto* go = make("mover", {1, 1}, type);
        auto* rb = go->getComponent<Rigidbody2D>();
        // From (1, 1), one second at (3, -1) ends at (4, 0).
        rb->setVelocity({3, -1});
        EXPECT_EQ(rb->velocity(), Vector2(3, -1));
        seconds(1);
        // 60 frames of 1/60 s hold 50 fixed steps of 0.02 s, give or take the last one.
        EXPECT_NEAR(go->transform()->position().x, 4.f, 0.07f);
        // One fixed step is 0.06 in x and 0.02 in y, so the two tolerances admit one step too many
        // or too few, but not two.
        EXPECT_NEAR(go->transform()->position().y, 0.f, 0.03f);
        EXPECT_NEAR(rb->position().x, go->transform()->position().x, 1e-4f);
        destroyImmediate(go);
    }
    auto* still = make("still", {0, 0}, RigidbodyType2D::Static);
    // A static body accepts a velocity but must not act on it; the comparison below is exact
    // because x should not change at all.
    still->getComponent<Rigidbody2D>()->setVelocity({5, 0});
    seconds(0.5f);
    EXPECT_EQ(still->transform()->position().x, 0.f);
}

TEST_F(Bodies, SettingThePositionTeleportsBodyAndTransform) {
    auto* go = make("b", {0, 0}, RigidbodyType2D::Dynamic);
    auto* rb = go->getComponent<Rigidbody2D>();
    rb->setPosition({7, -2});
    // Checked before any frame runs: setPosition must reach the transform inside the call, not at
    // the next step.
    EXPECT_EQ(go->transform()->position().x, 7.f);
    EXPECT_EQ(rb->position(), Vector2(7, -2));
    // Three frames are 0.05 s, enough for two fixed steps, so a stale body position would show up
    // as a jump back.
    frames(3);
    EXPECT_NEAR(go->transform()->position().x, 7.f, 1e-4f);
}

// A path walker moves the transform in update; the body follows it and never drags it back.
TEST_F(Bodies, BodiesFollowTheirTransformWhenItIsMoved) {
    for (const auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        auto* zone = GameObject::create("zone");
        // The zone spans x 2.5 to 3.5 and the walker's radius is 0.25, so they touch while the
        // walker is between 2.25 and 3.75. At frame 60 it is at 2, still outside; at frame 121 it
        // is at 4.03, past the far side. Hence exactly one enter and one exit.
        zone->transform()->setPosition(Vector2{3, 0});
        auto* zc = zone->addComponent<CircleCollider2D>();
        zc->setRadius(0.5f);
        zc->setIsTrigger(true);
        auto* seen = zone->addComponent<EnterCount>();

        auto* walker = make("walker", {0, 0}, type);
        walker->addComponent<TransformMover>()->velocity = {2, 0};
        frames(60);
        EXPECT_NEAR(walker->transform()->position().x, 2.f, 1e-3f);
        // The body takes the transform's place at each fixed step: it trails by at most two frames' walk.
        frames(1);
        // Two frames' walk is 2 * 2 / 60, about 0.067.
        EXPECT_NEAR(walker->getComponent<Rigidbody2D>()->position().x, walker->transform()->position().x, 0.07f);
        frames(60);
        EXPECT_NEAR(walker->transform()->position().x, 2.f * 121 / 60, 2e-3f);
        EXPECT_EQ(seen->enters, 1);
        EXPECT_EQ(seen->exits, 1);
        destroyImmediate(zone);
        destroyImmediate(walker);
    }
}

TEST_F(Bodies, BodyUnderAMovingParentFollowsIt) {
    auto* group = GameObject::create("group");
    auto* child = GameObject::create("child", group);
    child->addComponent<Rigidbody2D>(RigidbodyType2D::Kinematic)->setVelocity({1, 0});
    child->addComponent<CircleCollider2D>();
    frames(30);
    const float before = child->transform()->position().x;
    // Only y changes, so the x the child gained from its own velocity must survive the parent's
    // move.
    group->transform()->setPosition(Vector2{0, 10});
    frames(1);
    EXPECT_NEAR(child->transform()->position().y, 10.f, 1e-4f);
    // Equality is allowed because a 1/60 s frame is shorter than a 0.02 s fixed step and may hold
    // none.
    EXPECT_GE(child->transform()->position().x, before);
    EXPECT_EQ(Physics2D::overlapPoint({child->transform()->position().x, 10}), child->getComponent<Collider2D>());
}

TEST_F(Bodies, AddingOrRemovingABodyUnderALivingCollider) {
    auto* go = GameObject::create("thing");
    // The collider exists before the body, so adding the body has to attach a collider that
    // already stands on its own.
    auto* c = go->addComponent<CircleCollider2D>();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    auto* rb = go->addComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    rb->setVelocity({2, 0});
    seconds(0.5f);
    EXPECT_EQ(c->attachedRigidbody(), rb);
    EXPECT_NEAR(go->transform()->position().x, 1.f, 0.05f);
    EXPECT_EQ(Physics2D::overlapPoint({go->transform()->position().x, 0}), c);

    destroy(rb);
    frames(1);
    // Read only after a frame has passed since the destroy, so the exact comparison below covers
    // time without a body.
    const float x = go->transform()->position().x;
    seconds(0.5f);
    EXPECT_EQ(go->transform()->position().x, x);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // The collider outlives its body and must still be found where the body left it.
    EXPECT_EQ(Physics2D::overlapPoint({x, 0}), c);
}

// A solid collider on a child, off the body's centre, is part of the body: it meets the wall first.
TEST_F(Bodies, ChildColliderOfADynamicBodyBlocksAtItsOwnPlace) {
    auto* wall = GameObject::create("wall");
    wall->transform()->setPosition(Vector2{3, 0});
    wall->addComponent<BoxCollider2D>()->setSize({1, 10});
    auto* cart = GameObject::create("cart");
    auto* rb = cart->addComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
    // Keeps the nose straight ahead of the cart, so its offset stays (1, 0) when it hits.
    rb->setFreezeRotation(true);
    auto* nose = GameObject::create("nose", cart);
    nose->transform()->setLocalPosition({1, 0, 0});
    nose->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    // Unblocked, the cart would reach 6 in 1.5 s; with the nose wrongly centred on the body it
    // would stop at 2.25.
    rb->setVelocity({4, 0});
    seconds(1.5f);
    // The nose's front edge (cart + 1.25) rests on the wall's face at 2.5.
    EXPECT_NEAR(cart->transform()->position().x, 1.25f, 0.05f);
    EXPECT_NEAR(nose->transform()->position().x, 2.25f, 0.05f);
}

TEST_F(Bodies, InactiveBodyDoesNotMove) {
    auto* go = make("b", {0, 0}, RigidbodyType2D::Kinematic);
    go->getComponent<Rigidbody2D>()->setVelocity({1, 0});
    go->setActive(false);
    seconds(1);
    EXPECT_EQ(go->transform()->position().x, 0.f);
    go->setActive(true);
    seconds(1);
    // The second spent inactive must not be caught up: a body that did so would be near 2.
    EXPECT_NEAR(go->transform()->position().x, 1.f, 0.05f);
}

TEST_F(Bodies, ShutdownAndRestartWithContactsOpen) {
    for (int round = 0; round < 2; ++round) {
        auto* zone = GameObject::create("zone");
        zone->addComponent<CircleCollider2D>()->setIsTrigger(true);
        zone->addComponent<EnterCount>();
        auto* wall = GameObject::create("wall");
        wall->addComponent<BoxCollider2D>();
        // Overlaps both the zone and the wall from the start, so contacts are open when the
        // restart comes.
        make("b", {0.1f, 0}, RigidbodyType2D::Dynamic);
        frames(5);
        EXPECT_EQ(zone->getComponent<EnterCount>()->enters, 2);  // the wall and the body
        // Nothing is destroyed first, so the restart itself has to take down the live objects and
        // their contacts. The second round then expects the same two enters from a fresh world.
        h.restart();
    }
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
