// The stand-in figure on the null backend: where it is drawn and how its state shows.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/Headless.h"

using namespace engine;
using Kind = DrawCommand::Kind;

namespace {

class SkeletonDraw : public vessim::test::HeadlessTest {
protected:
    SkeletonDraw() {
        render::install(render::createNull(1080, 1920));
        auto* go = GameObject::create("Main Camera");
        go->setTag(Camera::kMainCameraTag);
        go->transform()->setPosition({0, 0, -10});
        go->addComponent<Camera>()->setOrthographicSize(5);  // 192 pixels per unit
    }
    const std::vector<DrawCommand>& drawn() { return static_cast<NullBackend*>(render::installed())->lastFrame(); }
    // The state badge: the circle in the animation's colour.
    const DrawCommand* badge(const std::string& animation) {
        for (const auto& c : drawn())
            if (c.kind == Kind::Circle && c.color == skeleton_detail::stateColor(animation)) return &c;
        return nullptr;
    }
    int count(Kind k) {
        int n = 0;
        for (const auto& c : drawn()) n += c.kind == k;
        return n;
    }
};

}  // namespace

TEST_F(SkeletonDraw, WorldFigureShowsItsAnimationByColour) {
    auto* go = GameObject::create("hero");
    go->transform()->setPosition({1.f, 0.f, 0.f});
    auto* s = go->addComponent<SkeletonAnimation>();
    ASSERT_TRUE(go->getComponent<SkeletonRenderer>());  // the world runtime brings its renderer
    s->setSkeletonName("example");
    s->setAnimation(0, "run", true);
    frames(1);
    EXPECT_GE(count(Kind::Line), 5);
    const DrawCommand* cue = badge("run");
    ASSERT_TRUE(cue);
    // Over the chest, at the object's place: 192 pixels right of the screen's centre, above it.
    EXPECT_NEAR(cue->rect.center().x, 540.f + 192.f, 1.f);
    EXPECT_GT(cue->rect.center().y, 960.f);  // the painter counts y upwards
    EXPECT_EQ(count(Kind::Text), 0) << "no animation name is written for a player to read";

    s->setAnimation(0, "attack", false);
    frames(1);
    ASSERT_TRUE(badge("attack"));
    EXPECT_FALSE(badge("run"));
    EXPECT_NE(skeleton_detail::stateColor("attack"), skeleton_detail::stateColor("run"));

    // Switched off, the renderer draws nothing; the animation goes on.
    go->getComponent<SkeletonRenderer>()->setEnabled(false);
    frames(1);
    EXPECT_FALSE(badge("attack"));
}

TEST_F(SkeletonDraw, UiFigureIsDrawnOnItsCanvas) {
    auto* root = GameObject::create("Canvas");
    root->addComponent<Canvas>();
    auto* go = GameObject::create("preview", root);
    auto* s = go->addComponent<SkeletonGraphic>();
    ASSERT_TRUE(go->getComponent<SkeletonCanvasView>());
    go->getComponent<SkeletonCanvasView>()->rectTransform()->setSizeDelta({300, 400});
    s->setSkeletonName("example");
    s->setAnimation(0, "idle", true);
    frames(1);
    ASSERT_TRUE(badge("idle"));
    EXPECT_GE(count(Kind::Line), 5);
}
