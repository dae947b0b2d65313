// World progress bars: clamping, padding, the sliver at zero, and the trailing fill's catch-up.
#include <cmath>

#include "Kestrum/UI/ProgressBarNonCanvasSliced.h"
#include "Kestrum/UI/ProgressBarNonCanvasSlicedTweening.h"
#include "support/Headless.h"

namespace {

// Builds world-space bars out of sliced sprites, sets values on them and measures the widths of
// the fills. The plain bar follows its value at once; the tweening one adds a second fill that
// stays at the old level for a while and then shrinks to the new one. This helper makes one 4 x
// 0.2 sprite, and tests later check that its height stays untouched.
engine::SpriteRenderer* slicedRenderer(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::create(name, parent);
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite("World/HpBar/Fill");
    r->setDrawMode(engine::SpriteDrawMode::Sliced);
    r->setSize({4, 0.2f});
    return r;
}

class ProgressBarTest : public vessim::test::HeadlessTest {
protected:
    // Works for both bar types. It writes the width field directly and does not call setWidth, so
    // the background keeps its 4 units until a test does.
    template <class Bar>
    Bar* makeBar(float width, float padding) {
        auto* go = engine::GameObject::create("Bar");
        auto* bar = go->addComponent<Bar>();
        bar->background = slicedRenderer(go, "Background");
        bar->fill = slicedRenderer(go, "Fill");
        bar->width = width;
        bar->fillWidthPadding = padding;
        return bar;
    }
};

// The fill is width times value less the padding on both sides, and never under 0.015: 4 x 0.5 -
// 0.2 = 1.8, while 0 would give -0.2 and is raised to 0.015. NaN needs its own row because
// ordinary comparisons with it are false, so a simple clamp can let it through.
TEST_F(ProgressBarTest, ValueIsClampedAndTheFillKeepsItsPaddingAndASliver) {
    auto* bar = makeBar<ProgressBarNonCanvasSliced>(4, 0.1f);
    struct Case {
        float in, stored, fillWidth;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1.8f}, {1.5f, 1.f, 3.8f}, {-1.f, 0.f, 0.015f}, {0.f, 0.f, 0.015f}, {NAN, 0.f, 0.015f},
    };
    for (const Case& c : cases) {
        bar->setValue(c.in);
        EXPECT_FLOAT_EQ(bar->value(), c.stored) << "setValue(" << c.in << ")";
        EXPECT_NEAR(bar->fillSizeX(), c.fillWidth, 1e-5f) << "setValue(" << c.in << ")";
        EXPECT_FLOAT_EQ(bar->fill->size().y, 0.2f) << "the height stays";
    }
}

// setWidth draws the fill full, 4 - 0.2 = 3.8, whatever value was set before, so a caller has to
// set the value again afterwards. The last check shows that the new width is used: 4 x 0.5 - 0.2 =
// 1.8.
TEST_F(ProgressBarTest, SetWidthSizesFrameAndShowsTheFillFull) {
    auto* bar = makeBar<ProgressBarNonCanvasSliced>(2, 0.1f);
    bar->setValue(0.25f);
    bar->setWidth(4);
    EXPECT_FLOAT_EQ(bar->background->size().x, 4);
    EXPECT_NEAR(bar->fillSizeX(), 3.8f, 1e-5f);
    bar->setValue(0.5f);
    EXPECT_NEAR(bar->fillSizeX(), 1.8f, 1e-5f);
}

// With no padding, widths are 4 times the value. Counted from the first loss, the second comes at
// 0.3 s and restarts the 0.5 s wait, so the shrink runs from 0.8 to 1.0 s; the checks fall at
// 0.75, 0.9 and 1.1 s.
TEST_F(ProgressBarTest, TrailingFillShowsTheWholeLossOfAQuickSeriesThenCatchesUp) {
    auto* bar = makeBar<ProgressBarNonCanvasSlicedTweening>(4, 0);
    // Attached before setWidth, so that call can size the trailing fill too.
    bar->tweeningFill = slicedRenderer(bar->gameObject(), "Trailing");
    bar->setWidth(4);
    bar->setValue(1.f);
    seconds(2.f);  // past the re-anchoring interval, counted from the end of that catch-up
    ASSERT_NEAR(bar->tweeningFillSizeX(), 4.f, 1e-4f);

    bar->setValue(0.6f);  // re-anchored at the old level, 1.0
    EXPECT_NEAR(bar->fillSizeX(), 2.4f, 1e-4f);
    seconds(0.3f);
    bar->setValue(0.4f);  // within 1 s: not re-anchored, and the catch-up starts again
    EXPECT_NEAR(bar->fillSizeX(), 1.6f, 1e-4f);
    EXPECT_NEAR(bar->tweeningFillSizeX(), 4.f, 1e-4f);

    seconds(0.45f);  // the first catch-up would have begun by now; the second waits 0.5 s
    EXPECT_NEAR(bar->tweeningFillSizeX(), 4.f, 1e-4f);
    seconds(0.15f);  // 0.1 s into a 0.2 s shrink
    const float mid = bar->tweeningFillSizeX();
    EXPECT_GT(mid, 1.6f);
    EXPECT_LT(mid, 4.f);
    seconds(0.2f);
    EXPECT_NEAR(bar->tweeningFillSizeX(), 1.6f, 1e-4f);
}

// A zero duration must still land on the target, 4 x 0.5 = 2; a progress computed as 0 / 0 would
// fail the final check. The 0.55 s covers the wait before the catch-up, which is not shortened.
TEST_F(ProgressBarTest, ACatchUpOfZeroDurationEndsInOneStep) {
    auto* bar = makeBar<ProgressBarNonCanvasSlicedTweening>(4, 0);
    bar->tweeningFill = slicedRenderer(bar->gameObject(), "Trailing");
    bar->setWidth(4);
    bar->setTweeningTimer(0, 1);
    seconds(1.5f);
    bar->setValue(0.5f);
    seconds(0.55f);
    EXPECT_NEAR(bar->tweeningFillSizeX(), 2.f, 1e-4f);
}

}  // namespace
