// The sprite table: entries, families, palette colours, placeholders and bad data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Palette.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Exercises the sprite table from the outside: a test feeds JSON to the static SpriteLibrary, as
// text or as files under a temporary asset root, then reads the result back through Sprite,
// Resources and Palette. Lookups come in two kinds, and the tests lean on the difference:
// Sprite::find gives an empty result for a path without a usable entry, while Sprite::named still
// hands out a placeholder. Bad data is checked twice, by the entry being absent and by the message
// in the log. The table and the asset root outlive a single test, so a test that changes them has
// to put them back.
class SpriteLibraryTest : public vessim::test::HeadlessTest {
protected:
    // The loaded table is static state, so without this reload the next test would start with this
    // test's sprites. A derived destructor runs before its base's, so the headless environment
    // still exists while the files are read.
    ~SpriteLibraryTest() override { SpriteLibrary::reload(); }
    // The second argument names the source of the text; it is what messages about the table begin
    // with.
    void load(const char* json) { SpriteLibrary::loadFromText(json, "test sprites"); }
};

const char* kTable = R"({
  "palette": { "hero": "#E8A33D", "half": "#FFFFFF80" },
  "sprites": {
    "UI/Button": { "shape": "roundedRectangle", "color": "hero", "size": [320, 110], "radius": 30, "label": "OK" },
    "UI/Star": { "shape": "polygon", "color": "#FF0000", "points": [[0, 0], [1, 0], [0.5, 1]] },
    "Icons/Hero/*": { "shape": "circle", "color": "hero", "size": [160, 160], "label": "H{last}" },
    "Icons/Hero/7": { "shape": "rectangle", "color": "half" }
  }
})";

TEST_F(SpriteLibraryTest, EntriesReadWithPaletteColoursAndDefaults) {
    load(kTable);
    auto b = Resources::load<Sprite>("UI/Button");
    ASSERT_TRUE(b);
    const SpriteData* d = b->data();
    EXPECT_EQ(d->shape, SpriteShape::RoundedRectangle);
    EXPECT_EQ(d->color, Color::rgb(0xE8, 0xA3, 0x3D));
    EXPECT_EQ(b->rect(), Rect(0, 0, 320, 110));
    EXPECT_FLOAT_EQ(d->radius, 30);
    EXPECT_EQ(d->label, "OK");
    EXPECT_EQ(b->worldSize(), Vector2(3.2f, 1.1f));  // 100 pixels per unit
    EXPECT_EQ(Sprite::named("UI/Button"), *b);       // one entry, one identity

    auto star = Sprite::find("UI/Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->data()->points.size(), 3u);
    // The star's entry gives no size, so this is the default of 100 x 100 pixels; its points are
    // fractions of that box and do not set the size.
    EXPECT_EQ(star->rect().size(), Vector2(100, 100));
    // The last two digits of an eight-digit colour are alpha: 0x80 is 128.
    EXPECT_EQ(Palette::get("half"), Color::rgb(255, 255, 255, 128));
}

TEST_F(SpriteLibraryTest, FamiliesServeEveryPathBelowThemUnlessAnEntryExists) {
    load(kTable);
    // Shape and label are compared only when found is true; in the other rows they are fillers.
    struct Case {
        const char* path;
        bool found;
        SpriteShape shape;
        const char* label;
    };
    const Case cases[] = {
        {"Icons/Hero/3", true, SpriteShape::Circle, "H3"},
        {"Icons/Hero/12", true, SpriteShape::Circle, "H12"},
        {"Icons/Hero/Sub/4", true, SpriteShape::Circle, "H4"},  // the nearest family above
        {"Icons/Hero/7", true, SpriteShape::Rectangle, ""},     // its own entry wins
        {"Icons/Hero", false, SpriteShape::Rectangle, ""},      // the family's folder itself is no member
        {"Icons/Boss/1", false, SpriteShape::Rectangle, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto s = Sprite::find(c.path);
        // A mismatch leaves the test here, so the lines below never dereference an empty result;
        // the continue then covers the rows that expect none.
        ASSERT_EQ(s.has_value(), c.found);
        if (!s) continue;
        EXPECT_EQ(s->data()->shape, c.shape);
        // {last} stands for the last segment of the requested path, however deep it lies:
        // "Icons/Hero/Sub/4" gives "H4", not "HSub/4".
        EXPECT_EQ(s->data()->label, c.label);
        // A family member carries the path it was asked for, not the family's key with the star.
        EXPECT_EQ(s->name(), c.path);
        EXPECT_FALSE(s->isMissing());
    }
}

TEST_F(SpriteLibraryTest, MissingPathsGetAPlaceholderLoggedOnce) {
    load(kTable);
    EXPECT_FALSE(Resources::load<Sprite>("Nope/Thing"));
    Sprite a = Sprite::named("Nope/Thing");
    Sprite b = Sprite::named("Nope/Thing");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a.isMissing());
    // The placeholder is labelled with the last segment of the path, so a missing sprite can be
    // recognised on screen.
    EXPECT_EQ(a.data()->label, "Thing");
    EXPECT_EQ(a, b);
    int warnings = 0;
    // The comparison adds 0 or 1 per log line, so a line that mentions the path twice still counts
    // once.
    for (const auto& l : h.logLines()) warnings += l.find("Nope/Thing") != std::string::npos;
    // One line in total for a failed load and two calls of named.
    EXPECT_EQ(warnings, 1);
    // Paths that could leave the asset folder are never looked up.
    EXPECT_FALSE(Sprite::find("../etc/passwd"));
    EXPECT_TRUE(Sprite::named("../etc/passwd").isMissing());
}

TEST_F(SpriteLibraryTest, BadEntriesAreReportedByKeyAndFieldAndSkipped) {
    // One sound entry sits among the faulty ones to show that a bad neighbour does not cost it.
    // The faults include a zero width, a polygon of two points and a width of 1e300, which is
    // valid JSON but far beyond the range of a float.
    load(R"({
      "palette": { "ok": "#112233", "bad": "red" },
      "sprites": {
        "A/Good": { "shape": "circle", "color": "ok" },
        "A/Shape": { "shape": "hexagon" },
        "A/Colour": { "color": "nosuch" },
        "A/Size": { "size": [0, 10] },
        "A/Poly": { "shape": "polygon", "points": [[0, 0], [1, 1]] },
        "A/Type": { "radius": "big" },
        "A/Huge": { "size": [1e300, 5] },
        "A/NotObject": 5
      }
    })");
    EXPECT_TRUE(Sprite::find("A/Good"));
    for (const char* key : {"A/Shape", "A/Colour", "A/Size", "A/Poly", "A/Type", "A/Huge", "A/NotObject"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Sprite::find(key));
        // The quotes are part of the text looked for, so the message must name the whole key.
        EXPECT_TRUE(h.logged(std::string("'") + key + "'"));
    }
    EXPECT_TRUE(h.logged("palette.bad"));
    EXPECT_FALSE(Palette::find("bad"));
}

TEST_F(SpriteLibraryTest, AFileThatIsNotJsonLeavesOnlyPlaceholders) {
    load("{ \"sprites\": { ");
    EXPECT_TRUE(h.logged("not valid JSON"));
    // The game's own table has this key, as the next test asserts, so it would be found here if
    // that table were still being served.
    EXPECT_FALSE(Sprite::find("UI/Button"));
    EXPECT_TRUE(Sprite::named("UI/Button").isMissing());
}

TEST_F(SpriteLibraryTest, TheGamesOwnTableIsClean) {
    SpriteLibrary::reload();
    // This must come first: if the table had not been read at all, a log without complaints would
    // prove nothing.
    ASSERT_TRUE(Sprite::find("UI/Button")) << "assets/sprites.json was not read";
    for (const auto& l : h.logLines()) {
        // Messages start with the name of their table, so a complaint about the main table or one
        // in the folder would contain one of these two texts.
        EXPECT_EQ(l.find("sprites.json"), std::string::npos) << l;
        EXPECT_EQ(l.find("sprites/"), std::string::npos) << l;
    }
    EXPECT_TRUE(Sprite::find("Icons/Hero/3"));
    EXPECT_TRUE(Palette::find("gold"));
}

// Each area of the game keeps its own table in sprites/<name>.json beside the main one: they are read
// after it in name order, so a later file replaces an entry of an earlier one, and a broken file
// costs only its own sprites.
TEST_F(SpriteLibraryTest, TablesOfTheSpriteFolderAddToTheMainTableInNameOrder) {
    const std::filesystem::path saved = Resources::assetRoot();
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("vessim-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sprites");
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // reload reads it. It does not create folders, hence create_directories above.
    auto write = [&](const std::filesystem::path& file, const char* text) { std::ofstream(root / file) << text; };
    // "Shared/X" is in three tables with blue 1, 2 and 3, so its colour tells which file won. The
    // b file is written before the a file, so that name order differs from the order of creation.
    write("sprites.json", R"({"palette": {"wall": "#101010"}, "sprites": {"Main/A": {"color": "wall"}, "Shared/X": {"color": "#000001"}}})");
    write("sprites/b-night.json", R"({"palette": {"door": "#203040"}, "sprites": {"Night/Door": {"color": "door"}, "Shared/X": {"color": "#000003"}}})");
    write("sprites/a-day.json", R"({"sprites": {"Day/Enemy": {"color": "wall"}, "Shared/X": {"color": "#000002"}}})");
    write("sprites/broken.json", R"({"sprites": {)");
    write("sprites/notes.txt", "not a table");
    Resources::setAssetRoot(root);
    SpriteLibrary::reload();

    EXPECT_TRUE(Sprite::find("Main/A"));
    ASSERT_TRUE(Sprite::find("Day/Enemy"));
    EXPECT_EQ(Sprite::find("Day/Enemy")->data()->color, Color::rgb(16, 16, 16)) << "a folder table uses the main palette";
    ASSERT_TRUE(Sprite::find("Night/Door"));
    // "door" is defined only in the night table's own palette: 0x20, 0x30, 0x40 are 32, 48, 64.
    EXPECT_EQ(Sprite::find("Night/Door")->data()->color, Color::rgb(32, 48, 64));
    EXPECT_EQ(Sprite::find("Shared/X")->data()->color, Color::rgb(0, 0, 3)) << "the last file in name order wins";
    EXPECT_TRUE(h.logged("sprites/broken.json: not valid JSON"));

    // The root goes back before the reload, so that the reload reads the real assets; only then is
    // the temporary folder deleted.
    Resources::setAssetRoot(saved);
    SpriteLibrary::reload();
    std::filesystem::remove_all(root);
}

// Layered sprites: shared parts take the colour they are given ("$" and its shades), and each
// layer's offset, rotation and scale land in the sprite's own pixels.
const char* kLayered = R"({
  "palette": { "ruby": "#C02040", "jade": "#20A060", "outline": "#101018" },
  "parts": {
    "cut": [ { "shape": "circle", "color": "$" },
             { "shape": "polygon", "color": "$dark", "points": [[0, 0], [1, 0], [0.5, 0.5]] },
             { "shape": "ellipse", "color": "$light", "rect": [0.1, 0.6, 0.3, 0.2] } ],
    "set": [ { "part": "cut", "rect": [0, 0, 0.5, 0.5] } ]
  },
  "sprites": {
    "Gem/Ruby": { "color": "ruby", "size": [200, 100], "layers": [ { "part": "cut", "rect": [0, 0, 0.5, 1] } ] },
    "Gem/Jade": { "size": [200, 100], "layers": [ { "part": "cut", "color": "jade", "rect": [0, 0, 0.5, 1] } ] },
    "Gem/Nested": { "color": "jade", "layers": [ { "part": "set" } ] },
    "Gem/Marked": { "color": "jade", "outline": "ruby", "layers": [ { "shape": "circle", "outline": true }, { "part": "set" } ] },
    "Thing/Moved": { "color": "ruby", "layers": [
        { "shape": "rectangle", "rect": [0, 0, 0.2, 0.4], "offset": [0.5, 0.25], "rotation": 30, "scale": 2 },
        { "shape": "roundedRectangle", "rect": [0, 0, 1, 0.5], "radius": 0.1, "outline": true },
        { "shape": "path", "path": [[0, 0], [1, 0], [0.5, 1, 0, 0]], "outline": "jade", "outlineWidth": 0.1 } ] }
  }
})";

TEST_F(SpriteLibraryTest, LayeredSpritesResolveSharedPartsInTheirOwnColour) {
    load(kLayered);
    const Color ruby = Color::rgb(0xC0, 0x20, 0x40), jade = Color::rgb(0x20, 0xA0, 0x60);
    struct Case {
        const char* key;
        Color base;
        Vector2 circleCentre;
        float circleRadius;
    };
    // The part's unit square is the box the sprite gives it: 100 x 100 pixels on the left half of a
    // 200 x 100 sprite; a quarter of a 100 x 100 sprite through a part that uses the part.
    const Case cases[] = {{"Gem/Ruby", ruby, {50, 50}, 50}, {"Gem/Jade", jade, {50, 50}, 50}, {"Gem/Nested", jade, {25, 25}, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = Sprite::find(c.key);
        ASSERT_TRUE(s);
        const auto& layers = s->data()->layers;
        ASSERT_EQ(layers.size(), 3u);
        EXPECT_EQ(layers[0].kind, SpriteLayer::Kind::Ellipse);
        // "$" takes the sprite's colour in "Gem/Ruby" but the colour of the layer that uses the
        // part in "Gem/Jade", whose sprite has none.
        EXPECT_EQ(layers[0].color, c.base);
        EXPECT_EQ(layers[0].centre, c.circleCentre);
        // For "Gem/Nested", "set" puts "cut" in half the width and height of 100 x 100, a box of
        // 50 x 50, so centre and radius are 25.
        EXPECT_FLOAT_EQ(layers[0].half.x, c.circleRadius);
        // Comparing channel sums checks the direction of the shade without fixing how strong it
        // is.
        EXPECT_LT(layers[1].color.r + layers[1].color.g + layers[1].color.b, c.base.r + c.base.g + c.base.b) << "$dark";
        EXPECT_GT(layers[2].color.r + layers[2].color.g + layers[2].color.b, c.base.r + c.base.g + c.base.b) << "$light";
        EXPECT_EQ(layers[1].color.a, 1.f);
    }

    // A sprite's own outline colour is what its outlined layers draw in.
    auto marked = Sprite::find("Gem/Marked");
    ASSERT_TRUE(marked);
    // The palette also has a colour called "outline"; the sprite's own "outline" goes before it.
    EXPECT_EQ(marked->data()->layers[0].outline, ruby);

    auto moved = Sprite::find("Thing/Moved");
    ASSERT_TRUE(moved);
    const auto& l = moved->data()->layers;
    ASSERT_EQ(l.size(), 3u);
    // Scaled about its own centre (10, 20), then moved by half the width and a quarter of the height.
    EXPECT_EQ(l[0].centre, Vector2(60, 45));
    // 0.2 x 0.4 of 100 pixels is a box of 20 x 40 with halves 10 x 20, doubled by the scale.
    EXPECT_EQ(l[0].half, Vector2(20, 40));
    EXPECT_FLOAT_EQ(l[0].rotation, 30);
    // A layer that asks for no outline has one with zero alpha.
    EXPECT_EQ(l[0].outline.a, 0.f);
    EXPECT_FLOAT_EQ(l[1].corner, 10);
    EXPECT_EQ(l[1].outline, Color::rgb(0x10, 0x10, 0x18)) << "true takes the palette's outline colour";
    EXPECT_NEAR(l[1].outlineWidth, 100.f * 2 / 48, 1e-3) << "about 2 pixels at 48";
    // Two corners and a curve of line pieces back to the start.
    EXPECT_EQ(l[2].kind, SpriteLayer::Kind::Polygon);
    // The curve is cut into 8 pieces: 2 corners plus 8 curve points, less the last one, which
    // falls on the start, make 9.
    ASSERT_EQ(l[2].points.size(), 9u) << "a closing point on the first is dropped";
    // Index 5 is the fourth curve point, t = 4/8. With ends (100, 0) and (0, 0) and control (50,
    // 100), x is 25 + 25 and y is 0.5 x 100, so both are 50.
    EXPECT_NEAR(l[2].points[5].x, 50, 1e-3) << "half way along the curve, pulled towards its control point";
    EXPECT_NEAR(l[2].points[5].y, 50, 1e-3);
    EXPECT_EQ(l[2].outline, jade);
    EXPECT_FLOAT_EQ(l[2].outlineWidth, 10);
}

TEST_F(SpriteLibraryTest, BadLayersAreReportedWithFileSpriteAndLayerAndSkipped) {
    // The part "loop" uses itself, so resolving it must end in an error and not recurse for ever.
    // "L/CurveFirst" opens with a curve, which has no earlier point to start from.
    SpriteLibrary::loadFromText(R"({
      "palette": { "ok": "#112233" },
      "parts": { "loop": [ { "part": "loop" } ], "broken": [ { "shape": "star" } ], "notList": 3 },
      "sprites": {
        "L/Good": { "layers": [ { "shape": "circle", "color": "ok" } ] },
        "L/Shape": { "layers": [ { "shape": "star" } ] },
        "L/Colour": { "layers": [ { "shape": "circle", "color": "nosuch" } ] },
        "L/Part": { "layers": [ { "part": "nosuch" } ] },
        "L/Loop": { "layers": [ { "part": "loop" } ] },
        "L/Broken": { "layers": [ { "part": "broken" } ] },
        "L/CurveFirst": { "layers": [ { "shape": "path", "path": [[0, 0, 1, 1], [1, 0], [0, 1]] } ] },
        "L/TwoPoints": { "layers": [ { "shape": "polygon", "points": [[0, 0], [1, 1]] } ] },
        "L/NoPoints": { "layers": [ { "shape": "polygon" } ] },
        "L/Rect": { "layers": [ { "rect": [0, 0, -1, 1] } ] },
        "L/Scale": { "layers": [ { "scale": 0 } ] },
        "L/Radius": { "layers": [ { "shape": "circle", "radius": -1 } ] },
        "L/Empty": { "layers": [] },
        "L/NotList": { "layers": { "shape": "circle" } },
        "L/NotObject": { "layers": [ 7 ] },
        "L/Width": { "layers": [ { "outline": true, "outlineWidth": "wide" } ] }
      }
    })", "layered sprites");
    EXPECT_TRUE(Sprite::find("L/Good"));
    // Keep this list in step with the table above: a faulty entry missing here would go unchecked.
    const char* bad[] = {"L/Shape", "L/Colour", "L/Part", "L/Loop", "L/Broken", "L/CurveFirst", "L/TwoPoints",
                         "L/NoPoints", "L/Rect", "L/Scale", "L/Radius", "L/Empty", "L/NotList", "L/NotObject", "L/Width"};
    for (const char* key : bad) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Sprite::find(key));
        EXPECT_TRUE(h.logged(std::string("layered sprites: sprite '") + key + "'"));
    }
    EXPECT_TRUE(h.logged("'L/Shape': layers[0]: shape: unknown shape 'star'"));
    // The message follows the nesting: the sprite's layer, the part it uses, then the layer inside
    // that part.
    EXPECT_TRUE(h.logged("'L/Broken': layers[0]: part 'broken': layers[0]: shape: unknown shape 'star'"));
    // No sprite uses this part, so the fault is reported on loading the table, not on use.
    EXPECT_TRUE(h.logged("part 'notList'"));
    EXPECT_TRUE(Sprite::named("L/Shape").isMissing()) << "drawn as the placeholder, never a crash";
}

// A part of any table serves a sprite of any other, whichever is read first.
TEST_F(SpriteLibraryTest, PartsOfOneTableServeSpritesOfAnother) {
    const std::filesystem::path saved = Resources::assetRoot();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("vessim-parts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sprites");
    // The sprite is in the main table, its part in a folder table read afterwards, so layers
    // cannot be resolved against only the parts read so far.
    std::ofstream(root / "sprites.json") << R"({"sprites": {"Main/Uses": {"layers": [{"part": "late/shine"}]}}})";
    std::ofstream(root / "sprites/z.json") << R"({"parts": {"late/shine": [{"shape": "circle", "color": "#FFFFFF80"}]}, "sprites": {}})";
    Resources::setAssetRoot(root);
    SpriteLibrary::reload();
    auto s = Sprite::find("Main/Uses");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->data()->layers.size(), 1u);
    EXPECT_EQ(s->data()->layers[0].color, Color::rgb(255, 255, 255, 128));
    Resources::setAssetRoot(saved);
    SpriteLibrary::reload();
    std::filesystem::remove_all(root);
}

TEST(PaletteParse, HexTextsAndNames) {
    EXPECT_EQ(Palette::parse("#FF8000"), Color::rgb(255, 128, 0));
    // Lower-case digits are accepted, and the fourth pair is alpha: 0x40 is 64.
    EXPECT_EQ(Palette::parse("#ff800040"), Color::rgb(255, 128, 0, 64));
    // Four digits are refused: the accepted forms here have six or eight.
    EXPECT_FALSE(Palette::parse("#FF80"));
    EXPECT_FALSE(Palette::parse("#GG8000"));
    EXPECT_FALSE(Palette::parse(""));
}

}  // namespace
