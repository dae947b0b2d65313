// Layout groups, fitters and layout elements: the child rectangles they produce.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

class LayoutTest : public vessim::test::HeadlessTest {};

// Gives a child's rectangle in its parent's space. rect() is relative to the child's own pivot, so
// the local position is added. With a centred pivot, a 300 x 500 parent runs from -150 to 150 and
// from -250 to 250, y pointing up.
Rect inParent(GameObject* go) {
    auto* rt = RectTransform::of(go);
    const Rect r = rt->rect();
    const Vector3 p = rt->localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// The extra text names the table row or child in a failure, since a loop runs many cases through
// the same four lines.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

GameObject* makeGroupParent(Canvas* canvas, Vector2 size) {
    GameObject* go = createUiObject("Group", canvas->gameObject());
    RectTransform::of(go)->setSizeDelta(size);
    return go;
}

// Gives an item two sizes: the preferred one, which counts when the group controls its children,
// and sizeDelta, which shows when it does not. They differ by default so that a test can tell
// which was used.
GameObject* makeItem(GameObject* parent, Vector2 preferred, Vector2 sizeDelta = {80, 40}) {
    GameObject* go = createUiObject("Item", parent);
    RectTransform::of(go)->setSizeDelta(sizeDelta);
    auto* le = go->addComponent<LayoutElement>();
    le->setPreferredWidth(preferred.x);
    le->setPreferredHeight(preferred.y);
    return go;
}

struct VerticalCase {
    const char* name;
    bool control, expand;
    TextAnchor alignment;
    Rect expected[3];  // in a 300 x 500 parent, padding l10 r20 t30 b40, spacing 5
};

// First row: x is -150 + 10 = -140, and the first item's bottom is 250 - 30 - 50 = 170; the next
// is 5 + 60 lower, at 105. When expanded, the inner height of 430 less the 190 needed leaves 240,
// so each item grows by 80. Centred, half of that 240 moves the block down by 120. At the bottom
// right, the last item rests on -250 + 40 = -210.
const VerticalCase kVerticalCases[] = {
    {"sized by preference, top-left", true, false, TextAnchor::UpperLeft,
     {{-140, 170, 100, 50}, {-140, 105, 100, 60}, {-140, 30, 100, 70}}},
    {"force-expanded", true, true, TextAnchor::UpperLeft,
     {{-140, 90, 270, 130}, {-140, -55, 270, 140}, {-140, -210, 270, 150}}},
    {"centred", true, false, TextAnchor::MiddleCenter,
     {{-55, 50, 100, 50}, {-55, -15, 100, 60}, {-55, -90, 100, 70}}},
    {"own sizes, bottom-right", false, false, TextAnchor::LowerRight,
     {{50, -120, 80, 40}, {50, -165, 80, 40}, {50, -210, 80, 40}}},
};

TEST_F(LayoutTest, VerticalGroupTable) {
    for (const VerticalCase& c : kVerticalCases) {
        Canvas* canvas = uitest::makeCanvas();
        GameObject* parent = makeGroupParent(canvas, {300, 500});
        auto* group = parent->addComponent<VerticalLayoutGroup>();
        group->setPadding({10, 20, 30, 40});
        group->setSpacing(5);
        group->setChildControlWidth(c.control);
        group->setChildControlHeight(c.control);
        group->setChildForceExpandWidth(c.expand);
        group->setChildForceExpandHeight(c.expand);
        group->setChildAlignment(c.alignment);
        // A braced list is evaluated from left to right, so the items become children in this
        // order, which the expected rectangles rely on.
        std::vector<GameObject*> items{makeItem(parent, {100, 50}), makeItem(parent, {100, 60}), makeItem(parent, {100, 70})};
        LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(parent));
        for (int i = 0; i < 3; ++i) expectRect(inParent(items[static_cast<size_t>(i)]), c.expected[i], std::string(c.name) + " #" + std::to_string(i));
        // Removes the whole canvas, so the next row starts without the groups of this one.
        destroyImmediate(canvas->gameObject());
    }
}

TEST_F(LayoutTest, HorizontalGroupSkipsInactiveAndIgnoredChildren) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* parent = makeGroupParent(canvas, {400, 100});
    auto* group = parent->addComponent<HorizontalLayoutGroup>();
    group->setPadding({10, 10, 10, 10});
    group->setSpacing(10);
    group->setChildForceExpandWidth(false);
    GameObject* a = makeItem(parent, {50, 30});
    // Hidden and ignored items are 500 wide, so counting either of them would push the later ones
    // far from their expected places.
    GameObject* hidden = makeItem(parent, {500, 30});
    hidden->setActive(false);
    GameObject* ignored = makeItem(parent, {500, 30});
    ignored->getComponent<LayoutElement>()->setIgnoreLayout(true);
    RectTransform::of(ignored)->setAnchoredPosition({7, 7});
    GameObject* b = makeItem(parent, {60, 30});
    GameObject* c = makeItem(parent, {70, 30});
    frames(1);  // every layout tree is rebuilt once a frame
    // The left edge is -200 + 10 = -190. The next item starts at -190 + 50 + 10 = -130 and the
    // last at -130 + 60 + 10 = -60. The height is 100 less both paddings, 80.
    expectRect(inParent(a), {-190, -40, 50, 80}, "a");
    expectRect(inParent(b), {-130, -40, 60, 80}, "b");
    expectRect(inParent(c), {-60, -40, 70, 80}, "c");
    EXPECT_EQ(RectTransform::of(ignored)->anchoredPosition(), (Vector2{7, 7}));
    // The group reports what it needs: padding, the three widths and two spacings.
    EXPECT_NEAR(group->preferredWidth(), 10 + 50 + 10 + 60 + 10 + 70 + 10, 1e-4f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    GridLayoutGroup::Constraint constraint;
    // Zero means the case leaves the group's constraint count untouched.
    int count;
    // (column, row) of children 0, 4 and 6
    int cells[3][2];
};

TEST_F(LayoutTest, GridGroupTable) {
    // Three cells and two gaps take 320 of the 330 width and a fourth would not fit, so the
    // flexible cases have three columns. Child 4 is then in column 1 of row 1, and child 6 starts
    // row 2. Starting at the lower right mirrors both axes: child 0 goes from (0, 0) to (2, 2).
    const GridCase cases[] = {
        {"as many as fit, upper-left, by rows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::Flexible, 0, {{0, 0}, {1, 1}, {0, 2}}},
        {"lower-right start", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::Flexible, 0, {{2, 2}, {1, 1}, {2, 0}}},
        {"two columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2, {{0, 0}, {0, 2}, {0, 3}}},
        {"two rows, by columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount, 2, {{0, 0}, {2, 0}, {3, 0}}},
    };
    for (const GridCase& c : cases) {
        Canvas* canvas = uitest::makeCanvas();
        GameObject* parent = makeGroupParent(canvas, {330, 400});
        auto* grid = parent->addComponent<GridLayoutGroup>();
        grid->setCellSize({100, 50});
        grid->setSpacing({10, 5});
        grid->setStartCorner(c.corner);
        grid->setStartAxis(c.axis);
        grid->setConstraint(c.constraint);
        if (c.count) grid->setConstraintCount(c.count);
        std::vector<GameObject*> items;
        // Seven cells leave the last row or column partly empty, which shows from which side it is
        // filled.
        for (int i = 0; i < 7; ++i) items.push_back(createUiObject("Cell", parent));
        LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(parent));
        const int which[3] = {0, 4, 6};
        for (int k = 0; k < 3; ++k) {
            // A column step is 100 + 10 and a row step 50 + 5, counted from the parent's upper
            // left corner at (-165, 200). Cell (1, 1) thus starts at x -55 with its top at 145.
            // Column 3 starts at 165, the parent's right edge: a fixed row count lets the grid run
            // over.
            const float x = -165 + 110.f * static_cast<float>(c.cells[k][0]);
            const float top = 200 - 55.f * static_cast<float>(c.cells[k][1]);
            expectRect(inParent(items[static_cast<size_t>(which[k])]), {x, top - 50, 100, 50}, std::string(c.name) + " child " + std::to_string(which[k]));
        }
        destroyImmediate(canvas->gameObject());
    }
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheTextsPreferredSize) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = createUiObject("Label", canvas->gameObject());
    auto* text = go->addComponent<Text>();
    text->setFontSize(40);  // fixed metrics: 20 px a character, 48 px a line
    text->setText("Hello world");
    auto* fitter = go->addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(go));
    // Eleven characters at 20 pixels make 220, on a single line of 48.
    EXPECT_NEAR(RectTransform::of(go)->size().x, 220, 1e-3f);
    EXPECT_NEAR(RectTransform::of(go)->size().y, 48, 1e-3f);

    // With its width fixed the text wraps, and the height follows (widths are settled first).
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // A width of 120 holds six characters, so the two words take a line each: 2 * 48 = 96. The
    // height of 10 is there to be replaced by the fitter.
    RectTransform::of(go)->setSizeDelta({120, 10});
    LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(go));
    EXPECT_NEAR(RectTransform::of(go)->size().y, 96, 1e-3f);
}

TEST_F(LayoutTest, ListContentGrowsWithItsItems) {
    // The usual scroll list: a vertical group whose own height fits its children.
    Canvas* canvas = uitest::makeCanvas();
    GameObject* content = createUiObject("Content", canvas->gameObject());
    auto* rt = RectTransform::of(content);
    // Anchored across the whole top edge with no size of its own, the content takes the canvas
    // width of 1080. With the pivot at the top it grows downwards.
    rt->setAnchors({0, 1}, {1, 1});
    rt->setPivot({0.5f, 1});
    rt->setSizeDelta({0, 0});
    auto* group = content->addComponent<VerticalLayoutGroup>();
    group->setSpacing(10);
    group->setChildForceExpandHeight(false);
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) makeItem(content, {-1, 100});
    frames(1);
    EXPECT_NEAR(rt->size().y, 4 * 100 + 3 * 10, 1e-3f);
    EXPECT_NEAR(rt->size().x, 1080, 1e-3f);
    // Added after the list has already been laid out; no rebuild is asked for, so the frame alone
    // has to pick up the new height.
    makeItem(content, {-1, 100});
    frames(1);
    EXPECT_NEAR(rt->size().y, 5 * 100 + 4 * 10, 1e-3f);
}

// A group inside an entry of another group's list (the entry itself no controller): laid out in the
// frame's rebuild as in an immediate rebuild of the list, and its sizes read fresh after either.
TEST_F(LayoutTest, AGroupInsideAListEntryIsLaidOutWithTheList) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* list = makeGroupParent(canvas, {400, 600});
    auto* outer = list->addComponent<VerticalLayoutGroup>();
    // The outer group places the entry but leaves its size alone, so the row inside has a fixed
    // 300 to work with.
    outer->setChildControlWidth(false);
    outer->setChildControlHeight(false);
    GameObject* entry = makeItem(list, {300, 100}, {300, 100});
    GameObject* row = createUiObject("Row", entry);
    RectTransform::of(row)->setSizeDelta({300, 100});
    auto* inner = row->addComponent<HorizontalLayoutGroup>();
    inner->setSpacing(5);
    inner->setChildControlWidth(true);
    inner->setChildForceExpandWidth(false);
    GameObject* a = makeItem(row, {30, 20});
    GameObject* b = makeItem(row, {50, 20});
    auto* rowRect = RectTransform::of(row);

    frames(1);
    // Axis 0 is the width: 30 + 5 + 50 = 85.
    EXPECT_NEAR(LayoutUtility::preferredSize(rowRect, 0), 85, 1e-3f);
    // The row's left edge is at -150, and the first item and the gap take 30 + 5 before this one
    // starts.
    EXPECT_NEAR(inParent(b).x, -150 + 35, 1e-3f);
    EXPECT_NEAR(inParent(b).width, 50, 1e-3f);

    // Changing a preference deep in the tree must reach the row within one frame: 70 + 5 + 50 =
    // 125, and the second item moves to -150 + 75.
    a->getComponent<LayoutElement>()->setPreferredWidth(70);
    frames(1);
    EXPECT_NEAR(LayoutUtility::preferredSize(rowRect, 0), 125, 1e-3f);
    EXPECT_NEAR(inParent(b).x, -150 + 75, 1e-3f);

    a->getComponent<LayoutElement>()->setPreferredWidth(10);
    // The rebuild starts at the list, two levels above the row. It has to go through the entry,
    // which is no group, to gather the new 10 + 5 + 50 = 65.
    LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(list));
    EXPECT_NEAR(LayoutUtility::preferredSize(rowRect, 0), 65, 1e-3f) << "gathered by the list's own rebuild";
    frames(1);
    EXPECT_NEAR(inParent(b).x, -150 + 15, 1e-3f);
}

}  // namespace
