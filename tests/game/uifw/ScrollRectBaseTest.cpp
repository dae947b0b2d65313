// The game's scroll view: paging targets, the page chosen at a release (flicks, slow releases,
// locks), the drag gate, the Goto ease, and the inner-list hand-over of MainUIScrollRectInsideCtrl.
#include <optional>
#include <vector>

#include "Kestrum/UI/MainUIScrollRectInsideCtrl.h"
#include "Kestrum/UI/ScrollRectBase.h"
#include "UifwTestSupport.h"

namespace {

using uifwtest::dragEvent;
using uifwtest::makeRect;

// A horizontal paging view of `pages` pages of 1080.
struct PagedView {
    ScrollRectBase* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* cell = nullptr;

    explicit PagedView(int pages, bool horizontal = true) {
        engine::RectTransform* root = makeRect("Pages", nullptr, {1080, 400}, {0, 0.5f});
        content = makeRect("Content", root->gameObject(), {0, 0}, {0, 0.5f});
        // The anchors stretch the content over the view, so its sizeDelta is the width beyond the
        // view's 1080 and not the full width.
        content->setAnchors({0, 0}, {1, 1});
        cell = makeRect("Cell", nullptr, {1080, 400});
        view = root->gameObject()->addComponent<ScrollRectBase>();
        view->setContent(content);
        view->setHorizontal(horizontal);
        view->setVertical(!horizontal);
        view->setMovementType(engine::ScrollRect::MovementType::Clamped);
        view->setInertia(false);
        // SetWhole comes last, after the content, the axis and the movement type are in place. The
        // cell gives the page size, here 1080 along the horizontal axis.
        view->SetWhole(cell, pages);
    }
};

class ScrollRectBaseTest : public vessim::test::HeadlessTest {};

TEST_F(ScrollRectBaseTest, PagingSizesTheContentAndPutsAPageAtItsPosition) {
    PagedView v(5);
    // Five pages need four steps of 1080, so the scroll distance is 4 * 1080 = 4320. With the
    // view's own 1080 the content is 5400 wide.
    EXPECT_FLOAT_EQ(v.view->AllWidth, 4320);
    EXPECT_FLOAT_EQ(v.content->sizeDelta().x, 4320);
    v.view->SetPage(2, false, nullptr);
    // Page 2 of 0 to 4 lies at 2 / 4 = 0.5 of the scroll range.
    EXPECT_FLOAT_EQ(v.view->PageTarget, 0.5f);
    EXPECT_NEAR(v.view->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectBaseTest, WithOnePageThePageTargetIsZero) {
    PagedView v(1);
    // The range is 0 with a single page, so the target must be a plain 0 and not the result of 0 /
    // 0.
    v.view->SetPage(0, false, nullptr);
    EXPECT_FLOAT_EQ(v.view->AllWidth, 0);
    EXPECT_FLOAT_EQ(v.view->PageTarget, 0);
}

TEST_F(ScrollRectBaseTest, AnimatedPageEasesThereAndReportsOnceOnArrival) {
    PagedView v(5);
    v.view->SetPage(0, false, nullptr);
    frames(2);
    int finished = 0;
    v.view->SetPage(3, true, [&] { ++finished; });
    frames(5);
    // After five frames the ease must be under way but short of page 3, whose position is 3 / 4 =
    // 0.75. These bounds rule out both a jump and a standstill, and the callback must still be
    // waiting.
    EXPECT_GT(v.view->horizontalNormalizedPosition(), 0.1f);
    EXPECT_LT(v.view->horizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(finished, 0);
    seconds(3);
    // The exact comparison shows that the ease ends on the target itself and does not stop merely
    // close to it.
    EXPECT_FLOAT_EQ(v.view->horizontalNormalizedPosition(), 0.75f);
    EXPECT_TRUE(v.view->PageSettled);
    EXPECT_EQ(finished, 1);
}

// A release on page 1 of 5 after dragging to `position`, the last step being `stepX`.
struct ReleaseCase {
    float stepX;
    float position;
    // An empty optional means that SetLocks is not called at all, which is a different case from a
    // list with every page unlocked.
    std::optional<std::vector<bool>> locks;
    int expectedPage;
};

TEST_F(ScrollRectBaseTest, AReleaseChoosesThePageByItsSpeedAndTheLocks) {
    // An entry of true marks a locked page, so only page 2 is closed here.
    const std::vector<bool> page2Locked{false, false, true, false, false};
    const ReleaseCase cases[] = {
        {-25, 0.3f, page2Locked, 3},   // a flick forward skips the locked page
        {-25, 0.3f, std::nullopt, 2},  // the next page without locks
        {25, 0.2f, std::nullopt, 0},   // a flick to the right goes back
        {-5, 0.55f, std::nullopt, 2},  // slow: the page under the position
        {-5, 0.55f, page2Locked, 1},   // slow onto a locked page: stays
        {-5, 0.05f, std::nullopt, 0},
    };
    for (const ReleaseCase& c : cases) {
        PagedView v(5);
        // The locks go in before the release, because that is when the page is chosen. Every case
        // starts from page 1, which is unlocked in both setups.
        if (c.locks) v.view->SetLocks(*c.locks);
        v.view->SetPage(1, false, nullptr);
        frames(2);
        // No page has the number -1, so a release that reports nothing cannot pass for one that
        // reports page 0.
        int reported = -1;
        v.view->EndDragItem = [&](int page) { reported = page; };
        // Drag the content from page 1 (0.25) to the position, then release.
        const engine::Vector2 press{540, 960};
        engine::PointerEventData begin = dragEvent(press, {0, 0});
        v.view->onBeginDrag(begin);
        // Content moves against the scroll position, hence the minus sign. For 0.55 the drag is
        // -(0.55 - 0.25) * 4320 = -1296 units, and for 0.2 it is +216.
        const float dx = -(c.position - 0.25f) * 4320.f;
        // The position sets where the content ends up and stepX sets the speed seen at the
        // release. The two are independent here, so a slow release can still lie far from page 1.
        engine::PointerEventData step = dragEvent(press + engine::Vector2{dx, 0}, {c.stepX, 0});
        v.view->onDrag(step);
        // LastValueX has to reflect the dragged position before the release. The assertion after
        // this frame confirms it, so a wrong page cannot be blamed on the setup.
        frames(1);
        ASSERT_NEAR(v.view->LastValueX, c.position, 1e-3f);
        v.view->onEndDrag(step);
        // A slow release at 0.55 is 0.55 * 4 = 2.2 pages in, which rounds to page 2. At 0.05 it is
        // 0.2, which rounds to page 0.
        EXPECT_EQ(v.view->CurrentPage, c.expectedPage) << "step " << c.stepX << " at " << c.position;
        EXPECT_EQ(reported, c.expectedPage);
        seconds(2);
        EXPECT_NEAR(v.view->horizontalNormalizedPosition(), c.expectedPage * 0.25f, 1e-4f);
        engine::destroy(v.view->gameObject());
        // The cell was made without a parent, so destroying the view does not take it along. Both
        // go, so that no case leaves objects behind for the next one.
        engine::destroy(v.cell->gameObject());
        frames(1);
    }
}

TEST_F(ScrollRectBaseTest, AFlickPastTheLastUnlockedPageStays) {
    PagedView v(3);
    // Page 0 is the sole unlocked page, so the search must come back to it from either starting
    // page and never return a locked index or one outside 0 to 2.
    v.view->SetLocks({false, true, true});
    EXPECT_EQ(v.view->FindNextUnlockedPage(0, false), 0);
    EXPECT_EQ(v.view->FindNextUnlockedPage(0, true), 0);
    EXPECT_EQ(v.view->FindNextUnlockedPage(1, true), 0);
}

TEST_F(ScrollRectBaseTest, TheDragGateKeepsDragsFromTheViewAndItsActions) {
    PagedView v(5);
    v.view->SetPage(1, false, nullptr);
    frames(2);
    int begins = 0;
    v.view->BeginDrag = [&](engine::PointerEventData&) { ++begins; };
    const engine::Vector2 press{540, 960};
    engine::PointerEventData e = dragEvent(press, {0, 0});

    v.view->setUseDrag(false);
    v.view->onBeginDrag(e);
    EXPECT_EQ(begins, 0);
    EXPECT_FALSE(v.view->Dragging);

    v.view->setUseDrag(true);
    // The forced flag wins over setUseDrag(true): UseDrag() reads false until it is cleared. The
    // choice made through setUseDrag is kept, so clearing the flag alone lets the next drag
    // through.
    v.view->DragDisableForce = true;
    EXPECT_FALSE(v.view->UseDrag());
    v.view->onBeginDrag(e);
    EXPECT_EQ(begins, 0);

    v.view->DragDisableForce = false;
    v.view->onBeginDrag(e);
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(v.view->Dragging);
    v.view->setUseDrag(false);  // during the drag: the paging drag ends
    EXPECT_FALSE(v.view->Dragging);
    // If it still counted, this step would move the view by 500 / 4320, about 0.12. The tolerance
    // of 1e-4 around page 1 would show even a small part of that.
    engine::PointerEventData step = dragEvent(press + engine::Vector2{-500, 0}, {-30, 0});
    v.view->onDrag(step);
    frames(1);
    EXPECT_NEAR(v.view->horizontalNormalizedPosition(), 0.25f, 1e-4f) << "the content did not move";
}

TEST_F(ScrollRectBaseTest, GotoCoversAFifthOfTheRemainingDistanceEachFrame) {
    engine::RectTransform* root = makeRect("List", nullptr, {600, 1000});
    engine::RectTransform* content = makeRect("Content", root->gameObject(), {600, 3000});
    auto* view = root->gameObject()->addComponent<ScrollRectBase>();
    view->setContent(content);
    view->setHorizontal(false);
    // Unrestricted movement keeps the view from pulling the content back into its bounds, which
    // the jump to -40 at the end relies on.
    view->setMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // The jump to 0 fixes the starting point, so the distances of the eased Goto can be worked out
    // exactly.
    view->Goto(0, false);
    view->Goto(100, true);
    frames(1);
    // The first frame covers 100 / 5 = 20. The second covers a fifth of the remaining 80, which is
    // 16, and reaches 36.
    EXPECT_NEAR(content->anchoredPosition().y, 20, 1e-3f);
    frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 36, 1e-3f);
    frames(30);
    EXPECT_FALSE(view->GotoActive);
    // Steps that are a fraction of the rest never quite arrive, so the ease has to stop at some
    // small distance. The tolerance of 3 leaves room for that.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 3);
    view->Goto(-40, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -40);
}

// An inner vertical list inside the horizontal pages.
struct NestedViews {
    ScrollRectBase* outer = nullptr;
    ScrollRectBase* inner = nullptr;
    MainUIScrollRectInsideCtrl* ctrl = nullptr;
    int outerDrags = 0, innerDrags = 0;

    NestedViews() {
        // PagedView holds plain pointers and destroys nothing, so the views outlive this local
        // helper.
        PagedView pages(3);
        outer = pages.view;
        engine::RectTransform* list = makeRect("List", outer->gameObject(), {600, 400});
        engine::RectTransform* listContent = makeRect("ListContent", list->gameObject(), {600, 2000});
        inner = list->gameObject()->addComponent<ScrollRectBase>();
        inner->setContent(listContent);
        inner->setHorizontal(false);
        inner->bUseScrollEvent = false;  // only the forwarding drives it
        ctrl = list->gameObject()->addComponent<MainUIScrollRectInsideCtrl>();
        ctrl->anotherScrollRect = outer;
        // Both actions capture this, so a NestedViews must stay where it was constructed and must
        // not be copied or moved while its views can still be dragged.
        outer->Drag = [this](engine::PointerEventData&) { ++outerDrags; };
        inner->Drag = [this](engine::PointerEventData&) { ++innerDrags; };
    }
};

TEST_F(ScrollRectBaseTest, TheFirstStepOfADragDecidesWhichViewTakesIt) {
    NestedViews n;
    // The controller has its own scroll view only after a frame has run, and the drag calls below
    // depend on it.
    frames(1);
    ASSERT_EQ(n.ctrl->ownScrollRect.get(), n.inner);
    // The angle is measured from straight up: for {10, 2} it is atan(10 / 2) = 78.69 degrees, well
    // towards horizontal. The later step {2, 10} gives about 11.3 degrees.
    EXPECT_NEAR(MainUIScrollRectInsideCtrl::angleFromUp({10, 2}), 78.69f, 0.01f);

    engine::PointerEventData e = dragEvent({540, 960}, {10, 2});
    n.ctrl->onBeginDrag(e);
    n.ctrl->onDrag(e);
    EXPECT_EQ(n.outerDrags, 1) << "a mostly horizontal step goes to the pages";
    EXPECT_EQ(n.innerDrags, 0);
    // The view that lost the gesture is disabled until the drag ends, so it cannot react to the
    // same finger.
    EXPECT_FALSE(n.inner->enabled());
    // This step is purely vertical on purpose. Judged afresh it would go to the list, so it shows
    // that the direction is decided once per gesture.
    engine::PointerEventData later = dragEvent({540, 960}, {0, 20});
    n.ctrl->onDrag(later);
    EXPECT_EQ(n.outerDrags, 2) << "the gesture stays with the view that took it";
    n.ctrl->onEndDrag(later);
    EXPECT_TRUE(n.inner->enabled());
    EXPECT_TRUE(n.outer->enabled());
    // Ending the drag enables both views and reopens the decision. Without that, the vertical
    // gesture below would still go to the pages.
    EXPECT_TRUE(n.ctrl->isDirectionPending);

    engine::PointerEventData vertical = dragEvent({540, 960}, {2, 10});
    n.ctrl->onBeginDrag(vertical);
    n.ctrl->onDrag(vertical);
    EXPECT_EQ(n.innerDrags, 1) << "a mostly vertical step stays in the list";
    EXPECT_EQ(n.outerDrags, 2);
    EXPECT_FALSE(n.outer->enabled());
    n.ctrl->onEndDrag(vertical);
    EXPECT_TRUE(n.outer->enabled());
}

}  // namespace
