// Overlap queries, colliders following their transforms through parents, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class Queries : public vessim::test::HeadlessTest {
protected:
    static GameObject* at(const std::string& name, Vector2 p, GameObject* parent = nullptr) {
        auto* go = GameObject::create(name, parent);
        go->transform()->setPosition(p);
        return go;
    }
    static std::vector<std::string> names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (auto* c : hits) out.push_back(c->gameObject()->name());
        return out;
    }
    using Names = std::vector<std::string>;
};

// A box on a child of a turned, unevenly scaled parent. Parent at (10, 0), turned 90 degrees, scale
// (2, 1); child at local (1, 0) with a 1 x 1 box offset by (0.5, 0): the box's centre is at (10, 3),
// its local x side (2 long after scaling) runs along world y, its local y side (1 long) along x.
TEST_F(Queries, BoxFollowsParentsPositionRotationAndUnevenScale) {
    auto* parent = at("parent", {10, 0});
    parent->transform()->setLocalRotationZ(90);
    parent->transform()->setLocalScale({2, 1, 1});
    auto* child = GameObject::create("child", parent);
    child->transform()->setLocalPosition({1, 0, 0});
    auto* box = child->addComponent<BoxCollider2D>();
    box->setOffset({0.5f, 0});

    struct Probe {
        Vector2 p;
        bool inside;
    };
    const std::vector<Probe> probes = {
        {{10, 3}, true},     {{10, 3.9f}, true},  {{10, 4.1f}, false}, {{10, 2.1f}, true},
        {{10, 1.9f}, false}, {{10.4f, 3}, true},  {{10.6f, 3}, false}, {{9.6f, 3}, true},
        {{9.4f, 3}, false},
    };
    for (const auto& pr : probes)
        EXPECT_EQ(Physics2D::overlapPoint(pr.p) == box, pr.inside) << pr.p.x << ", " << pr.p.y;

    // Moving the parent moves the box: a query sees it at once, before any step.
    parent->transform()->setPosition(Vector2{0, 0});
    EXPECT_EQ(Physics2D::overlapPoint({0, 3}), box);
    EXPECT_EQ(Physics2D::overlapPoint({10, 3}), nullptr);
}

TEST_F(Queries, CircleGrowsWithTheLargerScale) {
    auto* go = at("c", {0, 0});
    go->transform()->setLocalScale({2, 0.5f, 1});
    auto* c = go->addComponent<CircleCollider2D>();
    c->setRadius(1);
    EXPECT_EQ(Physics2D::overlapPoint({0, 1.9f}), c);
    EXPECT_EQ(Physics2D::overlapPoint({0, 2.1f}), nullptr);
    // A flip (negative scale) mirrors nothing away.
    go->transform()->setLocalScale({-2, 0.5f, 1});
    EXPECT_EQ(Physics2D::overlapPoint({1.9f, 0}), c);
}

TEST_F(Queries, ShapesMasksAndWhatCounts) {
    auto* a = at("a", {0, 0});
    a->addComponent<CircleCollider2D>()->setRadius(0.5f);
    auto* b = at("b", {2, 0});
    b->setLayer(5);
    b->addComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* off = at("off", {1, 0});
    off->addComponent<CircleCollider2D>()->setEnabled(false);
    auto* hidden = at("hidden", {1, 0});
    hidden->addComponent<CircleCollider2D>();
    hidden->setActive(false);

    EXPECT_EQ(names(Physics2D::overlapCircleAll({1, 0}, 1.2f)), (Names{"a", "b"}));
    EXPECT_EQ(names(Physics2D::overlapCircleAll({1, 0}, 1.2f, 1 << 5)), (Names{"b"}));
    EXPECT_EQ(names(Physics2D::overlapCircleAll({1, 0}, 1.2f, ~(1 << 5))), (Names{"a"}));
    EXPECT_EQ(Physics2D::overlapCircle({1, 0}, 0.2f), nullptr);
    EXPECT_EQ(names(Physics2D::overlapBoxAll({1, 0}, {0.8f, 0.2f}, 0)), (Names{}));
    EXPECT_EQ(names(Physics2D::overlapBoxAll({1, 0}, {2.2f, 0.2f}, 0)), (Names{"a", "b"}));
    // The same thin box stood upright reaches neither.
    EXPECT_EQ(names(Physics2D::overlapBoxAll({1, 0}, {2.2f, 0.2f}, 90)), (Names{}));
    EXPECT_EQ(Physics2D::overlapPoint({2.4f, 0.4f})->gameObject(), b);
    EXPECT_EQ(Physics2D::overlapPoint({2.4f, 0.4f}, 1 << 0), nullptr);

    hidden->setActive(true);
    EXPECT_EQ(names(Physics2D::overlapCircleAll({1, 0}, 0.2f)), (Names{"hidden"}));
}

TEST_F(Queries, ZoneScaledUpEntersNewcomersOnly) {
    struct Count : Behaviour {
        std::vector<std::string> enters;
        void onTriggerEnter2D(const Contact2D& c) override { enters.push_back(c.other->gameObject()->name()); }
    };
    auto* zone = at("zone", {0, 0});
    zone->addComponent<CircleCollider2D>()->setIsTrigger(true);  // radius 0.5
    auto* seen = zone->addComponent<Count>();
    at("near", {0.6f, 0})->addComponent<CircleCollider2D>()->setRadius(0.2f);
    at("far", {2.5f, 0})->addComponent<CircleCollider2D>()->setRadius(0.2f);
    frames(1);
    EXPECT_EQ(seen->enters, (Names{"near"}));
    zone->transform()->setLocalScale({5, 5, 1});
    frames(2);
    EXPECT_EQ(seen->enters, (Names{"near", "far"}));
}

TEST_F(Queries, BadValuesAreLoggedAndSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* go = at("c", {0, 0});
    auto* c = go->addComponent<CircleCollider2D>();
    c->setRadius(-1);
    EXPECT_EQ(c->radius(), 0.f);
    c->setRadius(nan);
    EXPECT_EQ(c->radius(), 0.f);
    c->setRadius(1);
    c->setOffset({nan, 0});
    EXPECT_EQ(c->offset(), Vector2(0, 0));
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize({-2, 3});
    EXPECT_EQ(box->size(), Vector2(0, 3));
    EXPECT_TRUE(h.logged("radius -1"));
    EXPECT_TRUE(h.logged("not finite"));

    EXPECT_TRUE(Physics2D::overlapPointAll({nan, 0}).empty());
    EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, -1).empty());
    EXPECT_TRUE(Physics2D::overlapBoxAll({0, 0}, {1, nan}, 0).empty());
    EXPECT_TRUE(h.logged("Physics2D::overlapCircle"));

    Physics2D::ignoreLayerCollision(32, 0);
    EXPECT_TRUE(h.logged("layer 32 is outside 0..31"));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(-1, 0));

    // An object on a layer out of range counts as layer 0.
    go->setLayer(40);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, 1 << 0), c);
    EXPECT_TRUE(h.logged("layer 40 is outside 0..31"));

    // A transform gone non-finite leaves the collider where it was.
    go->transform()->setPosition(Vector2{nan, 0});
    frames(1);
    EXPECT_TRUE(h.logged("transform is not finite"));
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), c);
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
