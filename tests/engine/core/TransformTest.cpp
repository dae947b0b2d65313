// World values of transforms in a hierarchy follow every change of a local value, of a parent's,
// and of the parent itself (a transform keeps its local map between changes).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/Headless.h"

using namespace engine;

namespace {

class TransformTest : public vessim::test::HeadlessTest {};

// The world position of `local` under `t`, composed from the local values alone with plain
// trigonometry: scale (mirrored by a half turn about x or y), turn about z, move, then the parent's.
Vector2 reference(const Transform* t, Vector2 local) {
    // On entry to each round, local is in the space of t, and on leaving it in the space of t's
    // parent, so a null t returns the point unchanged. With the starting values below, the leaf's
    // origin goes (0,0) to (1,1) under leaf, to (3,1) under mid, and root's quarter turn and move
    // make it (9,3).
    for (; t; t = t->parent()) {
        const Vector3 s = t->localScale(), e = t->localEulerAngles(), p = t->localPosition();
        float sx = s.x, sy = s.y;
        // std::remainder brings the angle into -180 to 180, so 180, -180 and 540 all count as a
        // half turn. The sign flips before the z turn is applied; flipping afterwards would mirror
        // the turn as well.
        if (std::fabs(std::remainder(e.y, 360.f)) > 90.f) sx = -sx;
        if (std::fabs(std::remainder(e.x, 360.f)) > 90.f) sy = -sy;
        const float r = e.z * Mathf::Deg2Rad;
        const Vector2 scaled{local.x * sx, local.y * sy};
        local = {scaled.x * std::cos(r) - scaled.y * std::sin(r) + p.x, scaled.x * std::sin(r) + scaled.y * std::cos(r) + p.y};
    }
    return local;
}

// Adds nothing to Transform; it is a distinct type for replaceTransform to install.
struct Marked : Transform {};

TEST_F(TransformTest, WorldValuesFollowEveryChange) {
    GameObject* root = GameObject::create("root");
    GameObject* mid = GameObject::create("mid", root);
    GameObject* leaf = GameObject::create("leaf", mid);
    GameObject* other = GameObject::create("other");
    other->transform()->setPosition({-3, 4, 0});
    other->transform()->setLocalRotationZ(30);
    root->transform()->setPosition({10, 0, 0});
    root->transform()->setLocalRotationZ(90);
    mid->transform()->setLocalPosition({2, 0, 0});
    leaf->transform()->setLocalPosition({1, 1, 0});

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Taken once, before the steps run. Steps after the replacement ask mid for its transform
    // again, because m still holds the earlier pointer.
    Transform* const m = mid->transform();
    // The steps build on each other: each starts from the state the previous one left, so
    // reordering them changes what is tested.
    const std::vector<Step> steps = {
        {"as built", [] {}},
        {"leaf moved", [&] { leaf->transform()->setLocalPosition({0, 3, 0}); }},
        {"leaf turned", [&] { leaf->transform()->setLocalRotationZ(45); }},
        {"leaf scaled", [&] { leaf->transform()->setLocalScale({2, 0.5f, 1}); }},
        {"leaf mirrored", [&] { leaf->transform()->setLocalEulerAngles({0, 180, 10}); }},
        {"mid moved", [&] { m->setLocalPosition({-1, 2, 0}); }},
        {"mid turned", [&] { m->setLocalRotationZ(-60); }},
        {"mid scaled", [&] { m->setLocalScale({3, 3, 1}); }},
        {"root placed in the world", [&] { root->transform()->setPosition({0, -5, 0}); }},
        {"root turned in the world", [&] { root->transform()->setRotationZ(200); }},
        {"leaf placed in the world", [&] { leaf->transform()->setPosition({7, 7, 0}); }},
        {"mid under another parent, world kept", [&] { m->setParent(other->transform(), true); }},
        {"mid back, local kept", [&] { m->setParent(root->transform(), false); }},
        {"mid at the top", [&] { m->setParent(nullptr, true); }},
        {"mid's transform replaced", [&] { mid->replaceTransform<Marked>(); }},
        {"mid under root again", [&] { mid->transform()->setParent(root->transform(), false); }},
        {"root turned again", [&] { root->transform()->setLocalRotationZ(15); }},
    };
    for (const Step& step : steps) {
        step.change();
        const Transform* t = leaf->transform();
        // The origin shows just the move; {1, 2} also shows turn, scale and mirroring. Reading
        // after each step gives a kept map the chance to go stale before the next change.
        for (const Vector2 local : {Vector2{0, 0}, Vector2{1, 2}}) {
            const Vector2 want = reference(t, local);
            const Vector3 got = t->transformPoint({local.x, local.y, 0});
            EXPECT_NEAR(got.x, want.x, 1e-3f) << step.what;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << step.what;
        }
        const Vector3 at = t->position();
        const Vector2 want = reference(t, {0, 0});
        EXPECT_NEAR(at.x, want.x, 1e-3f) << step.what;
        EXPECT_NEAR(at.y, want.y, 1e-3f) << step.what;
    }
}

}  // namespace
