// Text layout with fixed-advance metrics (0.5 x size a character, 0.55 x in bold, 1.2 x size a
// line): rich text, wrapping, alignment and link hit tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

class TextTest : public vessim::test::HeadlessTest {
protected:
    Text* makeText(const std::string& s, float size, Vector2 box = {400, 200}) {
        if (!canvas) canvas = uitest::makeCanvas();
        GameObject* go = createUiObject("Text", canvas->gameObject());
        RectTransform::of(go)->setSizeDelta(box);
        auto* t = go->addComponent<Text>();
        t->setFontSize(size);
        t->setText(s);
        return t;
    }
    Canvas* canvas = nullptr;
};

std::vector<std::string> pieceTexts(const Text* t) {
    std::vector<std::string> out;
    for (const TextPiece& p : t->layout().pieces) out.push_back(p.text);
    return out;
}

struct RichCase {
    const char* markup;
    std::vector<std::string> pieces;
    float width;
    int characters;
};

TEST_F(TextTest, RichTextTable) {
    const RichCase cases[] = {
        {"plain", {"plain"}, 50, 5},
        {"ab <b>cd</b>", {"ab ", "cd"}, 20 + 10 + 22, 5},
        {"<size=40>X</size>y", {"X", "y"}, 20 + 10, 2},
        {"<size=150%>X</size>", {"X"}, 15, 1},
        {"<color=#FF0000>red</color> ok", {"red", " ok"}, 60, 6},
        {"<foo>bar", {"<foo>bar"}, 80, 8},              // unknown tags are shown
        {"<color=nope>x", {"<color=nope>x"}, 130, 13},   // so are malformed ones
        {"a<b", {"a<b"}, 30, 3},
        {"<b>open", {"open"}, 44, 4},                    // an unclosed tag lasts to the end
    };
    for (const RichCase& c : cases) {
        Text* t = makeText(c.markup, 20, {2000, 200});
        EXPECT_EQ(pieceTexts(t), c.pieces) << c.markup;
        EXPECT_NEAR(t->preferredWidth(), c.width, 1e-3f) << c.markup;
        EXPECT_EQ(t->characterCount(), c.characters) << c.markup;
    }
    Text* colored = makeText("<color=#FF000080>r</color>g", 20);
    ASSERT_EQ(colored->layout().pieces.size(), 2u);
    EXPECT_TRUE(colored->layout().pieces[0].hasColor);
    EXPECT_NEAR(colored->layout().pieces[0].color.a, 128.f / 255, 1e-4f);
    EXPECT_FALSE(colored->layout().pieces[1].hasColor);
    // With rich text off the tags are plain text.
    Text* raw = makeText("<b>x</b>", 20);
    raw->setRichText(false);
    EXPECT_EQ(pieceTexts(raw), (std::vector<std::string>{"<b>x</b>"}));
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksWordsThatDoNotFit) {
    Text* t = makeText("aaa bbb ccc", 20, {75, 300});
    EXPECT_EQ(pieceTexts(t), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_NEAR(t->preferredHeight(), 48, 1e-3f);
    EXPECT_NEAR(t->preferredWidth(), 110, 1e-3f);  // the unwrapped width
    Text* longWord = makeText("abcdefghij", 20, {45, 300});
    EXPECT_EQ(pieceTexts(longWord), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    Text* lines = makeText("one\n\nthree", 20, {400, 300});
    EXPECT_NEAR(lines->preferredHeight(), 3 * 24, 1e-3f);
    longWord->setWrapping(false);
    EXPECT_EQ(pieceTexts(longWord), (std::vector<std::string>{"abcdefghij"}));
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        Rect box;  // of "ab" at size 20 in a 200 x 100 element centred on its pivot
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-100, 26, 20, 24}},
        {TextAnchor::MiddleCenter, {-10, -12, 20, 24}},
        {TextAnchor::LowerRight, {80, -50, 20, 24}},
    };
    for (const Case& c : cases) {
        Text* t = makeText("ab", 20, {200, 100});
        t->setAlignment(c.anchor);
        const Rect b = t->layout().pieces.at(0).box;
        EXPECT_NEAR(b.x, c.box.x, 1e-3f);
        EXPECT_NEAR(b.y, c.box.y, 1e-3f);
        EXPECT_NEAR(b.width, c.box.width, 1e-3f);
        EXPECT_NEAR(b.height, c.box.height, 1e-3f);
    }
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint) {
    Text* t = makeText("Read <link=\"terms\">the terms</link> or <link=faq>help</link>", 20, {1000, 24});
    ASSERT_EQ(t->links().size(), 2u);
    EXPECT_EQ(t->links()[0].id, "terms");
    EXPECT_EQ(t->links()[0].text, "the terms");
    EXPECT_EQ(t->links()[1].id, "faq");
    // Left edge at screen x 40 (540 - 500), one line centred on y 960; 10 px a character.
    EXPECT_EQ(t->findLinkAt({40 + 5 * 10 + 5, 960}, nullptr), 0);   // inside "the terms"
    EXPECT_EQ(t->findLinkAt({40 + 2 * 10, 960}, nullptr), -1);      // on "Read"
    EXPECT_EQ(t->findLinkAt({40 + 18 * 10 + 5, 960}, nullptr), 1);  // inside "help"
    EXPECT_EQ(t->findLinkAt({40 + 5 * 10 + 5, 1100}, nullptr), -1); // above the line

    // Through a canvas camera the same point maps the same way.
    GameObject* camGo = GameObject::create("UICamera");
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(9.6f);
    canvas->setWorldCamera(cam);
    frames(1);
    EXPECT_EQ(t->findLinkAt({40 + 5 * 10 + 5, 960}, cam), 0);
}

TEST_F(TextTest, TypewriterRevealsOverTimeAndSkipShowsAll) {
    Text* t = makeText("Hello world", 20);
    auto* tw = t->gameObject()->addComponent<TypewriterText>();
    tw->setCharactersPerSecond(10);
    int shown = 0;
    tw->onAllShown().add([&] { ++shown; });
    tw->play();
    frames(1);
    EXPECT_EQ(t->maxVisibleCharacters(), 0);
    seconds(0.55f);
    EXPECT_EQ(t->maxVisibleCharacters(), 5);
    EXPECT_TRUE(tw->isRevealing());
    seconds(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(t->maxVisibleCharacters(), -1);
    EXPECT_FALSE(tw->isRevealing());

    tw->showText("Second line");
    frames(2);
    EXPECT_TRUE(tw->isRevealing());
    tw->skip();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(t->maxVisibleCharacters(), -1);
    tw->skip();  // nothing left to show: no second event
    EXPECT_EQ(shown, 2);
}

}  // namespace

// Best fit shrinks a text that overflows its box (in 2-point steps, not below its minimum) and
// leaves one that fits as it is; the layout follows a later change of text or box.
TEST(TextBestFit, ShrinksToTheBoxDownToItsMinimum) {
    vessim::test::Headless h;
    Canvas* canvas = uitest::makeCanvas();
    struct Case {
        const char* text;
        Vector2 box;
        bool fit;
        float minSize;
        bool wrap;
        float width;  // of the laid-out block, at 0.5 x size a character
    };
    const Case cases[] = {
        {"abcdefghij", {100, 30}, false, 24, false, 200},  // off: overflows at its size
        {"abcdefghij", {100, 30}, true, 10, false, 100},   // shrinks to 20 points
        {"abcdefghij", {100, 30}, true, 30, false, 150},   // stops at its minimum, still too wide
        {"abcde", {100, 60}, true, 10, false, 100},        // fits at 40 points: unchanged
        {"abcdefghij", {100, 10}, true, 4, false, 40},     // the height decides: 8 points, 9.6 high
        {"abcdefghij", {100, 60}, true, 10, true, 96},     // wrapped: two lines of 8 at 24 points
    };
    for (const Case& c : cases) {
        GameObject* go = createUiObject("Text", canvas->gameObject());
        RectTransform::of(go)->setSizeDelta(c.box);
        auto* t = go->addComponent<Text>();
        t->setWrapping(c.wrap);
        t->setFontSize(40);
        t->setBestFit(c.fit, c.minSize);
        t->setText(c.text);
        EXPECT_NEAR(t->layout().size.x, c.width, 1e-3f) << c.text << " in " << c.box.x << "x" << c.box.y;
    }

    GameObject* go = createUiObject("Text", canvas->gameObject());
    RectTransform::of(go)->setSizeDelta({100, 60});
    auto* t = go->addComponent<Text>();
    t->setWrapping(false);
    t->setFontSize(40);
    t->setBestFit(true, 10);
    t->setText("abcde");
    EXPECT_NEAR(t->layout().size.x, 100, 1e-3f);
    t->setText("abcdefghij");
    EXPECT_NEAR(t->layout().size.x, 100, 1e-3f) << "a longer text shrinks";
    RectTransform::of(go)->setSizeDelta({400, 60});
    EXPECT_NEAR(t->layout().size.x, 200, 1e-3f) << "a wider box gives the size back";
}
