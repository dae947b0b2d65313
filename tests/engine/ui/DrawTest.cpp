// What canvases draw, in which order, through the recording renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/NullBackend.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "UiTestUtil.h"

using namespace engine;
using K = DrawCommand::Kind;

namespace {

class DrawTest : public vessim::test::HeadlessTest {
protected:
    // The null backend must be in place before a frame runs, because drawn() casts whatever
    // backend is installed to NullBackend.
    void SetUp() override { render::install(render::createNull()); }
    // Runs one frame and hands back the commands recorded for it, so a test builds its whole scene
    // first and calls this afterwards.
    const std::vector<DrawCommand>& drawn() {
        frames(1);
        return static_cast<NullBackend*>(render::installed())->lastFrame();
    }
    Image* box(GameObject* parent, const char* name, Vector2 pos, Vector2 size, Color c) {
        auto* img = uitest::makeBox(parent, name, pos, size)->getComponent<Image>();
        img->setColor(c);
        return img;
    }
};

// Compares with a tolerance of a hundredth of a pixel, since the rectangles come out of float
// transforms.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-2f);
    EXPECT_NEAR(got.y, want.y, 1e-2f);
    EXPECT_NEAR(got.width, want.width, 1e-2f);
    EXPECT_NEAR(got.height, want.height, 1e-2f);
}

TEST_F(DrawTest, SceneCanvasesFirstThenTheGlobalOneEachInHierarchyOrder) {
    Canvas* global = uitest::makeCanvas("Global");
    dontDestroyOnLoad(global->gameObject());
    box(global->gameObject(), "Toast", {0, 0}, {50, 50}, {0, 0, 1, 1});
    Canvas* scene = uitest::makeCanvas("Scene");
    // The scene canvas is created later and given order 10, yet its commands must still come
    // before those of the persistent canvas.
    scene->setSortingOrder(10);
    Image* back = box(scene->gameObject(), "Back", {0, 0}, {100, 100}, {1, 0, 0, 1});
    GameObject* label = createUiObject("Label", back->gameObject());
    label->addComponent<Text>()->setText("Hi");
    const auto& cmds = drawn();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, K::Rect);  // an image without sprite is a plain rectangle of its colour
    EXPECT_EQ(cmds[0].color, (Color{1, 0, 0, 1}));
    // The rectangle is in screen pixels from its lower left corner: the centre is (540, 960), and
    // half of 100 off each axis gives (490, 910).
    expectRect(cmds[0].rect, {490, 910, 100, 100});
    EXPECT_EQ(cmds[1].kind, K::Text);
    EXPECT_EQ(cmds[1].text, "Hi");
    EXPECT_EQ(cmds[2].color, (Color{0, 0, 1, 1}));  // the global canvas above the scene's
}

TEST_F(DrawTest, GroupAlphaTintsAndMasksClip) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* panel = createUiObject("Panel", canvas->gameObject());
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    Image* img = box(panel, "Img", {0, 0}, {100, 100}, {1, 1, 1, 0.8f});
    // Colours multiply per channel: alpha is 0.8 from the image times 0.5 from the group, which
    // gives 0.4, and red is 1 times 0.5.
    img->setRendererColor({0.5f, 1, 1, 1});  // a selectable's tint multiplies in too
    GameObject* maskGo = createUiObject("Mask", canvas->gameObject());
    RectTransform::of(maskGo)->setSizeDelta({200, 200});
    // The padding reads left, bottom, right, top. The 200 x 200 mask therefore shrinks to 200 - 10
    // - 30 = 160 wide and 200 - 20 - 40 = 140 high.
    maskGo->addComponent<RectMask2D>()->setPadding({10, 20, 30, 40});
    box(maskGo, "Inside", {0, 0}, {400, 400}, {0, 1, 0, 1});
    // Hidden things draw nothing: alpha 0, a disabled graphic, an inactive object.
    box(canvas->gameObject(), "Clear", {0, 0}, {10, 10}, {1, 1, 1, 0});
    box(canvas->gameObject(), "Off", {0, 0}, {10, 10}, {1, 1, 1, 1})->setEnabled(false);
    box(canvas->gameObject(), "Gone", {0, 0}, {10, 10}, {1, 1, 1, 1})->gameObject()->setActive(false);
    const auto& cmds = drawn();
    // One rectangle for the panel's image, then the clip push, the masked box and the clip pop.
    // The three hidden boxes add nothing.
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_NEAR(cmds[0].color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(cmds[0].color.r, 0.5f, 1e-4f);
    EXPECT_EQ(cmds[1].kind, K::PushClip);
    expectRect(cmds[1].rect, {540 - 100 + 10, 960 - 100 + 20, 160, 140});
    EXPECT_EQ(cmds[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(cmds[3].kind, K::PopClip);
}

TEST_F(DrawTest, FilledImagesShowPartOfTheirRectangle) {
    Canvas* canvas = uitest::makeCanvas();
    Image* bar = box(canvas->gameObject(), "Bar", {0, 0}, {200, 20}, {1, 1, 0, 1});
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    bar->setFillAmount(0.25f);
    bar->setFillOrigin(1);  // from the right
    Image* pie = box(canvas->gameObject(), "Pie", {0, 300}, {100, 100}, {1, 1, 1, 1});
    pie->setType(Image::Type::Filled);
    pie->setFillAmount(0.5f);  // radial 360 from the bottom, clockwise: the left half
    Image* empty = box(canvas->gameObject(), "Empty", {0, 0}, {100, 100}, {1, 1, 1, 1});
    empty->setType(Image::Type::Filled);
    // A negative amount is clamped to 0, and an image filled to 0 adds no command to the frame.
    empty->setFillAmount(-3);
    EXPECT_EQ(empty->fillAmount(), 0);
    const auto& cmds = drawn();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].kind, K::PushClip);
    // The bar spans x 440 to 640. A quarter of 200 is 50, and filling from the right leaves 590 to
    // 640 visible.
    expectRect(cmds[0].rect, {540 + 50, 950, 50, 20});
    // The rectangle itself keeps its full width; the clip around it does the cutting.
    expectRect(cmds[1].rect, {440, 950, 200, 20});
    EXPECT_EQ(cmds[2].kind, K::PopClip);
    EXPECT_EQ(cmds[3].kind, K::Polygon);
    // The pie is centred at y 960 + 300 = 1260, so its box starts at (490, 1210), and the left
    // half is 50 wide.
    expectRect(cmds[3].rect, {490, 1210, 50, 100});
}

TEST_F(DrawTest, SpritesByPathAndATypewriterCutText) {
    Canvas* canvas = uitest::makeCanvas();
    Image* icon = box(canvas->gameObject(), "Icon", {0, 0}, {10, 10}, {1, 1, 1, 1});
    icon->setSprite("No/Such/Sprite");
    icon->setNativeSize();
    GameObject* label = createUiObject("Label", canvas->gameObject());
    RectTransform::of(label)->setSizeDelta({600, 100});
    auto* text = label->addComponent<Text>();
    text->setText("Hello <b>world</b>");
    // Markup does not count towards the limit: "Hello " uses six of the eight characters, which
    // leaves two for the bold run. The change of style splits the text into two commands.
    text->setMaxVisibleCharacters(8);
    const auto& cmds = drawn();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, K::Image);  // a missing sprite still draws (the renderer's placeholder)
    EXPECT_EQ(cmds[1].text, "Hello ");
    EXPECT_EQ(cmds[2].text, "wo");
}

}  // namespace
