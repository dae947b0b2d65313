// The stand-in figure on the null backend: where it is drawn and how its state shows.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonCanvasView.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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

// The stand-in stands in only for a thing without a drawing: a picture on the figure's object, on
// its parent or beside it (a child of the same parent) hides it, in the world and on a canvas; a
// switched-off picture, a picture under another parent or a sprite-less renderer does not.
TEST_F(SkeletonDraw, NoStandInFigureOverOrBesideAPicture) {
    enum class Where { None, Own, Parent, Sibling, Cousin };
    struct Case {
        const char* name;
        Where where;
        bool pictureOn;
        bool withSprite;
        bool figureDrawn;
    };
    const Case cases[] = {
        {"alone", Where::None, true, true, true},
        {"a picture on its own object", Where::Own, true, true, false},
        {"a picture on its parent", Where::Parent, true, true, false},
        {"a picture beside it", Where::Sibling, true, true, false},
        {"a switched-off picture beside it", Where::Sibling, false, true, true},
        {"a renderer with no sprite beside it", Where::Sibling, true, false, true},
        {"a picture under another parent", Where::Cousin, true, true, true},
    };
    const Sprite drawing(std::make_shared<SpriteData>());
    for (const bool canvas : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (canvas ? " (canvas)" : " (world)"));
            GameObject* top = GameObject::create("top");
            if (canvas) top->addComponent<Canvas>();
            GameObject* parent = GameObject::create("parent", top);
            GameObject* figure = GameObject::create("figure", parent);
            GameObject* other = GameObject::create("other", top);
            GameObject* holder = c.where == Where::Own       ? figure
                                 : c.where == Where::Parent  ? parent
                                 : c.where == Where::Sibling ? GameObject::create("picture", parent)
                                 : c.where == Where::Cousin  ? GameObject::create("picture", other)
                                                             : nullptr;
            Skeleton* s = nullptr;
            if (canvas) {
                s = figure->addComponent<SkeletonGraphic>();
                figure->getComponent<SkeletonCanvasView>()->rectTransform()->setSizeDelta({300, 400});
            } else {
                s = figure->addComponent<SkeletonAnimation>();
            }
            s->setSkeletonName("example");
            s->setAnimation(0, "run", true);
            if (holder) {
                if (canvas) {
                    auto* image = holder->addComponent<Image>();
                    if (c.withSprite) image->setSprite(drawing);
                    image->setEnabled(c.pictureOn);
                } else {
                    auto* picture = holder->addComponent<SpriteRenderer>();
                    if (c.withSprite) picture->setSprite(drawing);
                    picture->setEnabled(c.pictureOn);
                }
            }
            frames(1);
            EXPECT_EQ(badge("run") != nullptr, c.figureDrawn);
            EXPECT_EQ(skeleton_detail::pictured(*figure), !c.figureDrawn);
            destroyImmediate(top);
        }
    }
}
