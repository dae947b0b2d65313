// The stand-in art's labels: readable at phone size, scaled with the icon, shrunk, split or cut
// to fit it, and left out only where the icon cannot carry readable text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpritePaint.h"
#include "engine/render/TextMetrics.h"

using namespace engine;

namespace {

// Keeps the text calls (the last one is the label itself, over its shadow).
class TextPainter final : public Painter {
public:
    explicit TextPainter(Vector2 frame) : frame_(frame) {}
    void fillRect(const Rect&, Color, float, std::optional<Vector2>) override {}
    void fillRoundedRect(const Rect&, float, Color, float, std::optional<Vector2>) override {}
    void fillCircle(Vector2, float, Color) override {}
    void fillPolygon(std::span<const Vector2>, Color) override {}
    void drawLine(Vector2, Vector2, float, Color) override {}
    void drawText(std::string_view utf8, const Rect& box, const TextStyle& style) override {
        texts.push_back({std::string(utf8), box, style.pixelSize});
    }
    void drawImage(const Sprite&, const Rect&, const ImageStyle&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    Vector2 size() const override { return frame_; }

    struct Call {
        std::string text;
        Rect box;
        float size = 0;
    };
    std::vector<Call> texts;

private:
    Vector2 frame_;
};

Sprite labelled(const std::string& label, const std::string& glyph = "") {
    auto d = std::make_shared<SpriteData>();
    d->shape = SpriteShape::RoundedRectangle;
    d->size = {128, 128};
    d->radius = 20;
    d->label = label;
    d->glyph = glyph;
    return Sprite(d);
}

// The label as painted into a square icon of `side` pixels in a frame of `frame` pixels.
std::optional<TextPainter::Call> paintedLabel(const std::string& label, float side, Vector2 frame, const std::string& glyph = "") {
    TextPainter p(frame);
    paintSprite(p, labelled(label, glyph), {0, 0, side, side}, {});
    if (p.texts.empty() || p.texts.back().text == glyph) return std::nullopt;
    return p.texts.back();
}

constexpr Vector2 kPhone{1080, 1920};
constexpr Vector2 kHalfPhone{585, 1266};
constexpr Vector2 kTablet{768, 1024};

TEST(SpritePaintTest, TheSmallestLabelSizeFollowsTheFrameAsTheCanvasesScale) {
    EXPECT_FLOAT_EQ(minimumLabelSize(kPhone), kMinimumLabelReferenceSize);
    EXPECT_FLOAT_EQ(minimumLabelSize({540, 1200}), kMinimumLabelReferenceSize * 0.5f);
    EXPECT_FLOAT_EQ(minimumLabelSize(kTablet), kMinimumLabelReferenceSize * 1024.f / 1920.f);
}

TEST(SpritePaintTest, ALabelFitsItsIconOnOneLineTwoLinesOrCutShortAndIsNeverUnreadable) {
    struct Case {
        const char* label;
        float side;
        Vector2 frame;
        const char* drawn;  // nullptr: no label drawn
    };
    const Case cases[] = {
        {"H5", 160, kPhone, "H5"},
        // A CamelCase name too long for one readable line goes on two.
        {"ArcaneMissile", 128, kPhone, "Arcane\nMissile"},
        {"ArcaneMissile", 70, kHalfPhone, "Arcane\nMissile"},
        {"Fire Ball", 110, kPhone, "Fire\nBall"},
        // Nowhere to split: cut short at the smallest readable size.
        {"DIAMOND", 64, kPhone, "DIA\u2026"},
        // On a tablet's larger frame the same icon keeps the whole name on one line.
        {"DIAMOND", 64, kTablet, "DIAMOND"},
        // Too small an icon for any readable text.
        {"H5", 20, kPhone, nullptr},
        {"DIAMOND", 30, kPhone, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.side));
        const auto drawn = paintedLabel(c.label, c.side, c.frame);
        if (!c.drawn) {
            EXPECT_FALSE(drawn) << drawn->text;
            continue;
        }
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->text, c.drawn);
        EXPECT_GE(drawn->size, minimumLabelSize(c.frame) - 1e-3f);
        // Inside the icon's box, every line.
        const TextMetrics& m = TextMetrics::current();
        EXPECT_LE(m.measure(drawn->text, drawn->size, true).x, drawn->box.width + 1e-3f);
        EXPECT_LE(m.measure(drawn->text, drawn->size, true).y, drawn->box.height + 1e-3f);
    }
}

TEST(SpritePaintTest, TheLabelGrowsWithTheIconUpToItsCap) {
    float last = 0;
    for (float side : {48.f, 96.f, 160.f, 240.f}) {
        const auto drawn = paintedLabel("H5", side, kPhone);
        ASSERT_TRUE(drawn) << side;
        EXPECT_GT(drawn->size, last) << side;
        last = drawn->size;
    }
    const auto huge = paintedLabel("H5", 1000, kPhone);
    ASSERT_TRUE(huge);
    EXPECT_FLOAT_EQ(huge->size, 72.f);
    // Beside a glyph the label takes the bottom band, still readable.
    const auto withGlyph = paintedLabel("LV3", 96, kPhone, "\u2605");
    ASSERT_TRUE(withGlyph);
    EXPECT_GE(withGlyph->size, minimumLabelSize(kPhone));
    EXPECT_LT(withGlyph->size, paintedLabel("LV3", 96, kPhone)->size);
}

}  // namespace
