/*
 * Drives fades and colour tweens on UI components by hand and checks their values at chosen
 * moments. The tests build components on plain game objects, start tweens on them, then move time
 * forward through step(), so progress depends on the seconds passed in and not on a clock. Linear
 * easing keeps the expected values simple fractions.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class UiTweenTest : public vessim::test::HeadlessTest {
protected:
    static void step(float dt) { TweenSystem::update(dt, dt); }
};

TEST_F(UiTweenTest, FadesGroupsImagesAndTextsKeepingTheirColour) {
    auto* go = GameObject::create("toast");
    auto* group = go->addComponent<CanvasGroup>();
    auto* image = GameObject::create("icon", go)->addComponent<Image>();
    auto* text = GameObject::create("label", go)->addComponent<Text>();
    group->setAlpha(0);
    image->setColor({1, 0.5f, 0.25f, 1});
    text->setColor({0.2f, 0.4f, 0.6f, 0});
    // After 0.25 s this half-second fade is half done, so alpha is 0.5, while the one-second image
    // fade has gone from 1 to 0.75.
    UiTween::fade(group, 1, 0.5f).setEase(Ease::Linear);
    UiTween::fade(image, 0, 1).setEase(Ease::Linear);
    UiTween::fade(text, 1, 1).setEase(Ease::Linear);
    step(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    // One second has passed in total, twice the group's duration, so its alpha must stop at 1.
    step(0.75f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0.25f, 0));
    EXPECT_EQ(text->color(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(UiTweenTest, ColourTweenIncludesAlphaAndTheElementIsTheTarget) {
    auto* image = GameObject::create("bar")->addComponent<Image>();
    image->setColor(Color::black().withAlpha(0));
    UiTween::color(image, {1, 1, 1, 1}, 1).setEase(Ease::Linear);
    step(0.5f);
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Tween::kill(image), 1);
    EXPECT_FALSE(UiTween::fade(static_cast<CanvasGroup*>(nullptr), 1, 1).isActive());
    EXPECT_FALSE(UiTween::color(nullptr, {}, 1).isActive());
}

TEST_F(UiTweenTest, FadeOfADestroyedGroupIsDropped) {
    auto* go = GameObject::create("panel");
    auto* group = go->addComponent<CanvasGroup>();
    bool done = false;
    Tween t = UiTween::fade(group, 0, 1).onComplete([&] { done = true; });
    destroyImmediate(go);
    // Two seconds would outlast the one-second fade, so a surviving tween would have completed
    // here.
    step(2);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(done);
}

}  // namespace
