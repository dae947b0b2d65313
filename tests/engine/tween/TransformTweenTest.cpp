/*
 * Checks the tweens that act on a Transform: moves, scaling, jumps, punches and shakes. Each test
 * places the fixture's object, starts a tween on it, steps TweenSystem by exact times and reads
 * the transform back. Most set a linear ease, so that a time on the clock maps directly to a point
 * on the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class TransformTweenTest : public vessim::test::HeadlessTest {
protected:
    GameObject* go = GameObject::create("item");
    // Initialised from go, so go has to be declared first.
    Transform* t = go->transform();
    static void step(float dt) { TweenSystem::update(dt, dt); }
};

TEST_F(TransformTweenTest, MovesInLocalAndWorldSpaceKeepTheOtherAxes) {
    auto* parent = GameObject::create("parent");
    parent->transform()->setPosition({100, 50, 0});
    parent->transform()->setLocalScale({2, 2, 1});
    t->setParent(parent->transform(), false);
    t->setLocalPosition({1, 2, 3});
    Tween::localMoveX(t, 5, 1).setEase(Ease::Linear);
    step(1);
    EXPECT_EQ(t->localPosition(), Vector3(5, 2, 3));
    // Under this parent, world y 60 is local y (60 - 50) / 2 = 5. A setter that mixed up the two
    // spaces would miss the target.
    Tween::moveY(t, 60, 1);
    step(1);
    EXPECT_NEAR(t->position().y, 60, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4f);
    Tween::move(t, {0, 0, 3}, 1);
    step(1);
    EXPECT_NEAR(t->position().x, 0, 1e-3f);
    EXPECT_NEAR(t->position().y, 0, 1e-3f);
    Tween::localMove(t, {7, 8, 9}, 0.5f);
    // The delay lets localMove finish first. The relative end is then taken from y = 8 and gives
    // 9; taken at creation it would start from another height.
    Tween::localMoveY(t, 1, 0.5f).setRelative().setDelay(0.5f);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(t->localPosition(), Vector3(7, 9, 9));
}

TEST_F(TransformTweenTest, ScaleGoesUniformFromAnyScale) {
    t->setLocalScale({0.5f, 2, 1});
    Tween::scale(t, 1, 0.5f).setEase(Ease::Linear);
    step(0.25f);
    // Each axis goes to 1 from its own start: 0.5 is at 0.75 half way, and 2 is at 1.5.
    EXPECT_EQ(t->localScale(), Vector3(0.75f, 1.5f, 1));
    step(0.25f);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
}

TEST_F(TransformTweenTest, JumpHopsOnTheWayAndLandsOnTheTarget) {
    t->setPosition({0, 0, 0});
    Tween::jump(t, {4, -1, 0}, 2, 1, 1).setEase(Ease::Linear);
    step(0.5f);
    EXPECT_NEAR(t->position().x, 2, 1e-5f);
    // The hop is added to the straight path: half way down to -1 is -0.5, plus the jump height of
    // 2 gives 1.5.
    EXPECT_NEAR(t->position().y, -0.5f + 2, 1e-5f);  // the top of the one hop
    step(0.5f);
    EXPECT_EQ(t->position(), Vector3(4, -1, 0));

    t->setPosition({0, 0, 0});
    // Two hops in 1 s take 0.5 s each. Samples every 0.125 s therefore meet the first top at index
    // 1 and the first landing at index 3.
    Tween::jump(t, {0, 0, 0}, 3, 2, 1).setEase(Ease::Linear);
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        step(0.125f);
        heights.push_back(t->position().y);
    }
    EXPECT_NEAR(heights[1], 3, 1e-5f);  // first top
    EXPECT_NEAR(heights[3], 0, 1e-5f);  // between the hops
    EXPECT_GT(heights[0], 1.5f);        // eases out towards the top
}

TEST_F(TransformTweenTest, PunchSwingsBackShrinkingAndReturnsHome) {
    t->setLocalPosition({10, 0, 0});
    // With 10 swings in 1 s, a swing's peak falls on every tenth of a second: +1 at 0.1 s, then
    // -0.9 at 0.2 s.
    Tween::punchPosition(t, {1, 0, 0}, 1, 10, 1).setEase(Ease::Linear);
    step(0.1f);
    EXPECT_NEAR(t->localPosition().x, 11, 1e-4f);  // the kick
    step(0.1f);
    EXPECT_NEAR(t->localPosition().x, 9.1f, 1e-4f);  // back past home, a little less far
    step(0.8f);
    EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));

    Tween::punchPosition(t, {0, 2, 0}, 1, 10, 0).setEase(Ease::Linear);
    step(0.2f);
    EXPECT_NEAR(t->localPosition().y, 0, 1e-4f);  // no elasticity: no swing past home
}

TEST_F(TransformTweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    t->setLocalPosition({3, 4, 5});
    Tween s = Tween::shakePosition(t, 1, 0.5f, 20, 90, false, true);
    float furthest = 0;
    // Runs until the tween ends itself, so the offset is also checked on the step that finishes
    // it.
    while (s.isActive()) {
        step(1.f / 60.f);
        const Vector3 off = t->localPosition() - Vector3(3, 4, 5);
        EXPECT_EQ(off.z, 0);
        furthest = std::max(furthest, off.magnitude());
    }
    EXPECT_LE(furthest, 0.5f + 1e-4f);
    // A shake that never moved would pass the upper bound, so some real movement is required as
    // well.
    EXPECT_GT(furthest, 0.2f);
    EXPECT_EQ(t->localPosition(), Vector3(3, 4, 5));
}

TEST_F(TransformTweenTest, SnappingGivesWholeUnits) {
    Tween::punchPosition(t, {3.3f, 0, 0}, 1, 4, 1, true).setEase(Ease::Linear);
    for (int i = 0; i < 10; ++i) {
        step(0.1f);
        // Checked after each step, since the values on the way must be whole too, not just the
        // last one.
        EXPECT_EQ(t->localPosition().x, std::round(t->localPosition().x));
    }
}

TEST_F(TransformTweenTest, MissingTransformGivesNoTween) {
    // A null transform yields an inactive handle and registers nothing, which the count at the end
    // confirms.
    EXPECT_FALSE(Tween::localMoveX(nullptr, 1, 1).isActive());
    EXPECT_FALSE(Tween::shakePosition(nullptr, 1).isActive());
    EXPECT_FALSE(Tween::jump(nullptr, {}, 1, 1, 1).isActive());
    EXPECT_EQ(TweenSystem::activeCount(), 0);
}

}  // namespace
