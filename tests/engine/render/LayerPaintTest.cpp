// Layered sprites as painted: one painter call per layer (its outline first), in the drawing's
// tint and grey state, mirrored and turned with the image, outlines left off where they would blur.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullBackend.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SpritePaint.h"

using namespace engine;
using K = DrawCommand::Kind;

namespace {

// Builds a three-layer sprite in memory, paints it through a recording painter and compares the
// recorded commands with rectangles worked out by hand. The sprite is 100 x 100 with y up, so at a
// drawing size of 100 the layer coordinates are also the painted ones. Only the body has an
// outline, which makes four commands in a fixed order: outline, body, eye, fin. The tests index
// into that order, so a change to the layers shifts their expectations.
SpriteLayer box(Rect r, Color c, float corner = 0) {
    SpriteLayer l;
    l.kind = SpriteLayer::Kind::Box;
    l.centre = r.center();
    l.half = r.size() * 0.5f;
    l.corner = corner;
    l.color = c;
    return l;
}

Sprite layered() {
    auto d = std::make_shared<SpriteData>();
    d->name = "Test/Layered";
    d->size = {100, 100};
    SpriteLayer body = box({0, 0, 100, 50}, Color::rgb(200, 40, 40), 10);
    body.outline = Color::rgb(10, 10, 10);
    body.outlineWidth = 4;
    d->layers.push_back(body);
    SpriteLayer eye;
    eye.kind = SpriteLayer::Kind::Ellipse;
    eye.centre = {25, 75};
    eye.half = {10, 10};
    eye.color = Color::rgb(40, 200, 40);
    d->layers.push_back(eye);
    SpriteLayer fin;
    fin.kind = SpriteLayer::Kind::Polygon;
    fin.points = {{60, 60}, {100, 60}, {100, 100}};
    fin.color = Color::rgb(40, 40, 200);
    d->layers.push_back(fin);
    return Sprite(d);
}

// Each call builds a new sprite and painter, so no commands carry over from one drawing to the
// next.
std::vector<DrawCommand> paint(const Rect& r, const ImageStyle& st = {}) {
    RecordingPainter p({1080, 1920});
    paintSprite(p, layered(), r, st);
    return p.commands;
}

TEST(LayerPaint, EachLayerIsOnePainterCallAfterItsOutline) {
    const auto c = paint({100, 200, 50, 50});  // half the sprite's size
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, K::RoundedRect);
    EXPECT_EQ(c[0].color, Color::rgb(10, 10, 10));
    // Grown by 4 on each side, the 100 x 50 body becomes 108 x 58 starting at (-4, -4). Halved and
    // moved by (100, 200), that is (98, 198, 54, 29).
    EXPECT_EQ(c[0].rect, Rect(98, 198, 54, 29)) << "the outline: the body grown by 4 sprite pixels, at half size";
    EXPECT_EQ(c[1].kind, K::RoundedRect);
    EXPECT_EQ(c[1].rect, Rect(100, 200, 50, 25));
    EXPECT_EQ(c[2].kind, K::Circle);
    // The eye spans 15 to 35 across and 65 to 85 up. Half of (15, 65) is (7.5, 32.5), added to the
    // drawing's corner.
    EXPECT_EQ(c[2].rect, Rect(107.5f, 232.5f, 10, 10));
    EXPECT_EQ(c[3].kind, K::Polygon);
    // A polygon's recorded rectangle is the box around its points, here 40 x 40 from (60, 60)
    // before halving.
    EXPECT_EQ(c[3].rect, Rect(130, 230, 20, 20));
}

TEST(LayerPaint, TintGreyMirrorAndSmallSizesApplyToEveryLayer) {
    ImageStyle grey;
    grey.greyscale = true;
    for (const DrawCommand& d : paint({0, 0, 100, 100}, grey)) {
        EXPECT_FLOAT_EQ(d.color.r, d.color.g);
        EXPECT_FLOAT_EQ(d.color.g, d.color.b);
    }
    ImageStyle tinted;
    tinted.tint = Color(1, 1, 1, 0.5f);
    for (const DrawCommand& d : paint({0, 0, 100, 100}, tinted)) EXPECT_FLOAT_EQ(d.color.a, 0.5f);

    ImageStyle mirrored;
    mirrored.flipX = true;
    const auto m = paint({0, 0, 100, 100}, mirrored);
    ASSERT_EQ(m.size(), 4u);
    // Mirroring maps x to 100 - x, so the span 15 to 35 becomes 65 to 85.
    EXPECT_EQ(m[2].rect, Rect(65, 65, 20, 20)) << "the eye moves to the right";
    EXPECT_EQ(m[3].rect, Rect(0, 60, 40, 40)) << "the fin to the left";

    ImageStyle turned;
    turned.rotation = 90;
    const auto t = paint({0, 0, 100, 100}, turned);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_FLOAT_EQ(t[1].rotation, 90);
    // The eye sits at (-25, 25) from the centre (50, 50). A counter-clockwise quarter turn makes
    // that (-25, -25), which is the point (25, 25).
    EXPECT_NEAR(t[2].rect.center().x, 25, 1e-3) << "the eye turns about the centre with the image";
    EXPECT_NEAR(t[2].rect.center().y, 25, 1e-3);

    // At 12/100 of the sprite's size the outline would be only 0.48 pixels wide, so just the three
    // layers remain.
    EXPECT_EQ(paint({0, 0, 12, 12}).size(), 3u) << "no outline on a 12-pixel drawing";
}

}  // namespace
