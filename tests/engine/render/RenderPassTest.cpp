// The render pass on the null backend: what is drawn, in which order, and where.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/Headless.h"

using namespace engine;
using Kind = DrawCommand::Kind;

namespace {

// Runs whole frames on the null backend and checks the commands it recorded: their order, place
// and size, and what was left out. The constructor installs the backend and a main camera at the
// origin, so a unit is 192 pixels and the world origin lands on (540, 960). Tests set up renderers
// or queued functions, call frames() and then read lastFrame(), which holds just the latest frame.
// A change therefore shows only after another frame.
class RenderPassTest : public vessim::test::HeadlessTest {
protected:
    RenderPassTest() {
        render::install(render::createNull(1080, 1920));
        auto* go = GameObject::create("Main Camera");
        go->setTag(Camera::kMainCameraTag);
        go->transform()->setPosition({0, 0, -10});
        cam = go->addComponent<Camera>();
        cam->setOrthographicSize(5);  // 192 pixels per unit on 1080 x 1920
    }
    // The cast holds only while a null backend is installed. After a restart a test must install
    // one again before calling this.
    NullBackend& backend() { return *static_cast<NullBackend*>(render::installed()); }
    // The path comes back as the text of the recorded image command, which is how the order tests
    // tell sprites apart; the object's name plays no part there.
    SpriteRenderer* sprite(const char* name, Vector3 pos, const char* path = "UI/White") {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(Sprite::named(path));
        return r;
    }
    // Lists images and texts in the order drawn and skips other kinds of command, such as filled
    // shapes.
    std::vector<std::string> imageOrder() {
        std::vector<std::string> out;
        for (const auto& c : backend().lastFrame())
            if (c.kind == Kind::Image || c.kind == Kind::Text) out.push_back(c.kind == Kind::Text ? "text:" + c.text : c.text);
        return out;
    }
    Camera* cam = nullptr;
};

TEST_F(RenderPassTest, WorldSortsByQueueThenLayerThenOrderThenDepthThenCreation) {
    SortingLayers::define({"Background", "Default", "Foreground"});
    sprite("a", {0, 0, 0}, "A/1");
    sprite("b", {0, 0, 0}, "B/1")->setSortingLayerName("Foreground");
    sprite("c", {0, 0, 0}, "C/1")->setSortingLayerName("Background");
    auto* d = sprite("d", {0, 0, 0}, "D/1");
    d->setSortingOrder(-5);
    auto* e = sprite("e", {0, 0, 0}, "E/1");
    // The queue is set on this renderer's own material, so the other sprites keep theirs.
    e->material().renderQueue = 2000;  // an earlier queue draws first whatever its layer
    e->setSortingLayerName("Foreground");
    // The camera stands at z = -10 and looks towards larger z. This sprite is thus 13 units away
    // against 10 for the others, and farther ones are drawn first.
    sprite("f", {0, 0, 3}, "F/1");   // farther than a, same layer and order
    sprite("g", {0, 0, 0}, "G/1");   // same keys as a, created later
    frames(1);
    // E leads by its queue and C by its layer. Within Default come D with order -5, then F by
    // depth, then A and G by creation; B in Foreground is last.
    EXPECT_EQ(imageOrder(), (std::vector<std::string>{"E/1", "C/1", "D/1", "F/1", "A/1", "G/1", "B/1"}));

    d->setSortingOrder(10);  // changes take effect on the next frame
    // With order 10, D now follows everything else in Default but still comes before the
    // Foreground layer.
    frames(1);
    EXPECT_EQ(imageOrder(), (std::vector<std::string>{"E/1", "C/1", "F/1", "A/1", "G/1", "D/1", "B/1"}));
}

TEST_F(RenderPassTest, OnlyEnabledRenderersOfActiveObjectsInTheCullingMaskAreDrawn) {
    auto* a = sprite("a", {0, 0, 0}, "A/1");
    auto* b = sprite("b", {0, 0, 0}, "B/1");
    auto* c = sprite("c", {0, 0, 0}, "C/1");
    // At size 5 the view reaches only 2.8125 units to each side, so x = 50 is never seen.
    auto* off = sprite("off", {50, 0, 0}, "Off/1");  // far outside the view
    (void)off;
    b->setEnabled(false);
    c->gameObject()->setLayer(5);
    // Clears bit 5 and leaves all others set, so the camera skips just the layer given to c.
    cam->setCullingMask(~(1u << 5));
    frames(1);
    EXPECT_EQ(imageOrder(), (std::vector<std::string>{"A/1"}));
    // Switching off the object hides its renderer although the renderer itself stays enabled.
    a->gameObject()->setActive(false);
    b->setEnabled(true);
    frames(1);
    EXPECT_EQ(imageOrder(), (std::vector<std::string>{"B/1"}));
    destroy(b->gameObject());
    frames(2);
    EXPECT_TRUE(imageOrder().empty());
}

TEST_F(RenderPassTest, SpritesLandWhereTheCameraSeesThem) {
    // UI/White is 32 x 32 pixels: 0.32 units, 61.44 screen pixels at 192 pixels per unit.
    auto* s = sprite("s", {1, 2, 0});
    frames(1);
    ASSERT_EQ(backend().lastFrame().size(), 1u);
    Rect r = backend().lastFrame()[0].rect;
    EXPECT_NEAR(r.center().x, 540 + 192, 1e-2f);
    EXPECT_NEAR(r.center().y, 960 + 384, 1e-2f);
    EXPECT_NEAR(r.width, 61.44f, 1e-2f);

    struct Case {
        Vector3 scale;
        float rotation;
        SpriteDrawMode mode;
        Vector2 size;
        Vector2 expectSize;
        float expectRotation;
        bool expectFlip = false;
    };
    // Sizes follow from units * scale * 192. The sliced sprite of 2 x 0.5 units gives 384 x 96,
    // and half of that at scale 0.5. Simple mode uses the sprite's own 0.32 units, so a scale of 2
    // across gives 122.88.
    const Case cases[] = {
        {{2, 1, 1}, 0, SpriteDrawMode::Simple, {}, {122.88f, 61.44f}, 0},
        {{1, 1, 1}, 30, SpriteDrawMode::Simple, {}, {61.44f, 61.44f}, 30},
        {{-1, 1, 1}, 0, SpriteDrawMode::Simple, {}, {61.44f, 61.44f}, 0, true},  // a negative scale mirrors
        {{1, -1, 1}, 0, SpriteDrawMode::Simple, {}, {61.44f, 61.44f}, 180, true},  // upside down = turned and mirrored
        {{1, 1, 1}, 0, SpriteDrawMode::Sliced, {2, 0.5f}, {384, 96}, 0},
        {{0.5f, 0.5f, 1}, 0, SpriteDrawMode::Sliced, {2, 0.5f}, {192, 48}, 0},
    };
    for (const Case& c : cases) {
        s->transform()->setLocalScale(c.scale);
        s->transform()->setLocalRotationZ(c.rotation);
        // Going through Simple first makes every Sliced case enter its mode afresh, with nothing
        // left over from the case before.
        s->setDrawMode(SpriteDrawMode::Simple);
        s->setDrawMode(c.mode);
        if (c.mode == SpriteDrawMode::Sliced) s->setSize(c.size);
        frames(1);
        ASSERT_EQ(backend().lastFrame().size(), 1u);
        const DrawCommand& d = backend().lastFrame()[0];
        EXPECT_NEAR(d.rect.width, c.expectSize.x, 1e-2f);
        EXPECT_NEAR(d.rect.height, c.expectSize.y, 1e-2f);
        // Adding 360 before the remainder folds a negative angle into 0 to 360, so -180 and 180
        // compare as equal.
        EXPECT_NEAR(std::fmod(d.rotation + 360, 360), c.expectRotation, 1e-3f);
        // The object stays at x = 1, so its centre is at 540 + 192 = 732 whatever the scale, turn
        // or mode.
        EXPECT_NEAR(d.rect.center().x, 732, 1e-2f);
        EXPECT_EQ(d.flipX, c.expectFlip);
    }
}

TEST_F(RenderPassTest, CanvasStagesDrawAfterTheWorldInOrder) {
    sprite("w", {0, 0, 0}, "World/1");
    std::vector<std::string> calls;
    // The returned function runs later, during the frame. It refers to the list, which outlives it
    // here, but copies the pointer, because the parameter is gone once note() returns.
    auto note = [&](const char* what) { return [&calls, what](Painter&) { calls.push_back(what); }; };
    RenderQueue::add(RenderStage::GlobalCanvas, 0, note("global"));
    const auto late = RenderQueue::add(RenderStage::SceneCanvas, 5, note("scene5"));
    RenderQueue::add(RenderStage::SceneCanvas, 0, note("scene0"));
    // Same stage and order as the one before, so the order of adding decides and this one runs
    // second.
    RenderQueue::add(RenderStage::SceneCanvas, 0, [&](Painter& p) {
        calls.push_back("scene0b");
        p.drawText("hello", {0, 0, 100, 40}, {});
    });
    // Added last but run first: the stage counts before the order of adding.
    RenderQueue::add(RenderStage::World, 0, note("worldfn"));
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"worldfn", "scene0", "scene0b", "scene5", "global"}));
    EXPECT_EQ(imageOrder(), (std::vector<std::string>{"World/1", "text:hello"}));

    calls.clear();
    // The handle from add() moves an entry that is already queued; -1 puts it ahead of the two
    // with order 0 but not ahead of the World stage.
    RenderQueue::setOrder(late, -1);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"worldfn", "scene5", "scene0", "scene0b", "global"}));
    calls.clear();
    RenderQueue::remove(late);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"worldfn", "scene0", "scene0b", "global"}));
}

TEST_F(RenderPassTest, AFailingDrawIsLoggedAndTheFrameGoesOn) {
    // The exception must stop only this function. The later stage still has to run and the frame
    // still has to count as drawn.
    RenderQueue::add(RenderStage::SceneCanvas, 0, [](Painter&) { throw std::runtime_error("canvas broke"); });
    bool later = false;
    RenderQueue::add(RenderStage::GlobalCanvas, 0, [&](Painter&) { later = true; });
    frames(1);
    EXPECT_TRUE(later);
    EXPECT_TRUE(h.logged("canvas broke"));
    EXPECT_EQ(backend().framesDrawn(), 1);
}

TEST_F(RenderPassTest, ShutdownForgetsTheBackendAndTheCanvases) {
    bool drawn = false;
    RenderQueue::add(RenderStage::SceneCanvas, 0, [&](Painter&) { drawn = true; });
    // The restart must drop both the backend and the queued function. Otherwise the function would
    // run in the frame below and set the flag.
    h.restart();
    EXPECT_EQ(render::installed(), nullptr);
    render::install(render::createNull());
    frames(1);
    EXPECT_FALSE(drawn);
    // The count is 1 because this is a new backend, which has drawn just the frame above.
    EXPECT_EQ(backend().framesDrawn(), 1);
}

TEST_F(RenderPassTest, WorldTextScalesWithTheCameraAndFollowsItsAlignment) {
    auto* go = GameObject::create("dmg");
    go->transform()->setPosition({0, 1, 0});
    auto* t = go->addComponent<TextRenderer>();
    t->setText("125");
    t->setFontSize(5);  // half a world unit: 96 pixels
    // Without the shadow the text is a single command, which the size check below relies on.
    t->setShadow(false);
    frames(1);
    ASSERT_EQ(backend().lastFrame().size(), 1u);
    const DrawCommand& c = backend().lastFrame()[0];
    EXPECT_EQ(c.text, "125");
    EXPECT_NEAR(c.rect.center().x, 540, 1e-3f);
    EXPECT_NEAR(c.rect.center().y, 960 + 192, 1e-3f);
    // Fully transparent text gives no command at all, rather than one that can't be seen.
    t->setAlpha(0);
    frames(1);
    EXPECT_TRUE(backend().lastFrame().empty());
}

TEST_F(RenderPassTest, LineMarksSlideWithTheTextureOffset) {
    auto* go = GameObject::create("beam");
    auto* line = go->addComponent<LineRenderer>();
    line->setPositionCount(2);
    line->setPosition(0, {-1, 0, 0});
    line->setPosition(1, {1, 0, 0});
    line->setPosition(7, {9, 9, 9});  // out of range: ignored
    // Reading past the end gives a zero vector, which also shows that the write above did not
    // lengthen the line.
    EXPECT_EQ(line->getPosition(7), Vector3());
    auto shared = std::make_shared<Material>();
    // A scale of 4 puts four marks along the line; over 384 pixels each takes 96.
    shared->mainTextureScale = {4, 1};
    line->setSharedMaterial(shared);
    // Command 0 is the line's body, so the marks start at index 1. Their left edges are enough to
    // measure a slide.
    auto marks = [&] {
        std::vector<float> xs;
        const auto& cmds = backend().lastFrame();
        for (size_t i = 1; i < cmds.size(); ++i) xs.push_back(cmds[i].rect.xMin());
        return xs;
    };
    frames(1);
    ASSERT_FALSE(backend().lastFrame().empty());
    EXPECT_NEAR(backend().lastFrame()[0].rect.width, 384, 1e-2f);  // the body: 2 units
    const auto before = marks();
    EXPECT_EQ(before.size(), 4u);
    // A negative offset moves the marks towards the end of the line: half of 96 is 48 pixels to
    // the right. The change is made on the shared material, without touching the line.
    shared->mainTextureOffset = {-0.5f, 0};  // half a mark along the line
    frames(1);
    const auto after = marks();
    ASSERT_FALSE(after.empty());
    EXPECT_NEAR(after[0] - before[0], 48, 1e-2f);  // 384 / 4 / 2
    // The shared material is shared: a second line sees the same offset.
    auto* other = GameObject::create("beam2")->addComponent<LineRenderer>();
    other->setSharedMaterial(shared);
    EXPECT_EQ(&other->activeMaterial(), shared.get());
    // Asking for a renderer's own material copies it away from the shared one.
    line->material().mainTextureOffset = {0, 0};
    // The zero written through material() went to the line's own copy, so the shared material
    // keeps its -0.5.
    EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, -0.5f);
}

}  // namespace

namespace {

TEST_F(RenderPassTest, TheNullBackendFollowsTheScreen) {
    EXPECT_EQ(render::screenSize(), Vector2(1080, 1920));
    // The new size has to reach the backend and the camera by itself. The visible height stays 10
    // units, so 2340 pixels give 234 per unit and the middle moves to 1170.
    Screen::setSize(1080, 2340);  // a taller phone
    sprite("s", {0, 0, 0});
    frames(1);
    EXPECT_EQ(backend().outputSize(), Vector2(1080, 2340));
    ASSERT_EQ(backend().lastFrame().size(), 1u);
    EXPECT_NEAR(backend().lastFrame()[0].rect.center().y, 1170, 1e-2f);
    EXPECT_NEAR(cam->pixelsPerUnit(), 234, 1e-3f);
    // It also works the other way: a newly installed backend brings its own size and replaces the
    // one set above.
    render::install(render::createNull(720, 1280));
    EXPECT_EQ(render::screenSize(), Vector2(720, 1280));
}

}  // namespace
