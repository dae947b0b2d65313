// The snapping list: its geometry, scales between two items, the current item, snapping after a
// release, and sending it to an index.
#include <vector>

#include "Game/Home/ScrollIntCtrl.h"
#include "UifwTestSupport.h"

namespace {

using uifwtest::makeRect;

// The list is a template over its item component. These tests read only the item's transform,
// scale and sibling order, so the component needs no behaviour of its own.
class ListItem : public engine::Behaviour {
public:
    const char* typeName() const override { return "ListItem"; }
};

constexpr const char* kItemTemplate = "Test/ScrollIntItem";

void registerItem() {
    uifwtest::registerOnce(kItemTemplate, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::createUiObject("Item", parent);
        // The width of 200 is the slot size behind the numbers in these tests: the scroll range,
        // the drag distances and the 60 units of glide all follow from it.
        engine::RectTransform::of(go)->setSizeDelta({200, 300});
        go->addComponent<ListItem>();
        return go;
    });
}

using List = ScrollIntCtrl<ListItem>;

// A list 600 wide, laid out as the list expects.
List* makeList() {
    registerItem();
    engine::RectTransform* root = makeRect("List", nullptr, {600, 400}, {0, 0.5f});
    engine::RectTransform* content = makeRect("Content", root->gameObject(), {0, 400}, {0, 0.5f});
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    engine::RectTransform* child = makeRect("Items", content->gameObject(), {0, 0}, {0, 0.5f});
    child->setAnchors({0, 0.5f}, {0, 0.5f});
    auto* list = root->gameObject()->addComponent<List>();
    list->setContent(content);
    list->setVertical(false);
    list->setMovementType(engine::ScrollRect::MovementType::Unrestricted);
    list->mScrollChild = child;
    // The scales are set here, ahead of Init, because a later SetScale does not reach the items.
    // The current item gets 1.5 and an item a full slot away gets 1.
    list->SetScale(1.f, 1.5f);
    return list;
}

class ScrollIntCtrlTest : public vessim::test::HeadlessTest {};

TEST_F(ScrollIntCtrlTest, FiveItemsOf200InA600View) {
    List* list = makeList();
    std::vector<int> filled;
    int ends = 0;
    list->OnUpdateOne = [&](int index, ListItem* item) {
        // ASSERT_NE returns from the lambda only, not from the test. A null item is then left out
        // of filled, so the comparison after Init fails as well.
        ASSERT_NE(item, nullptr);
        filled.push_back(index);
    };
    list->OnScrollEnd = [&](int index, ListItem*) {
        EXPECT_EQ(index, 0);
        ++ends;
    };
    list->Init(kItemTemplate, 5);
    // No frame has run yet, so the fill and the first OnScrollEnd both happen inside Init. The two
    // callbacks therefore have to be set before it.
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ends, 1);
    // The padding is half the 600 view, which lets the first and last items reach the middle. The
    // scroll width is (5 - 1) * 200 = 800, and the content is 800 + 2 * 300 = 1400.
    EXPECT_FLOAT_EQ(list->sidePadding, 300);
    EXPECT_FLOAT_EQ(list->scrollWidth, 800);
    EXPECT_FLOAT_EQ(list->content()->rect().width, 1400);
    // Item 2 of 5 sits at 2 / 4 = 0.5, and one slot is 1 / 4 = 0.25 of the normalized range.
    EXPECT_FLOAT_EQ(list->listData[2].normalize, 0.5f);
    EXPECT_FLOAT_EQ(list->listData[2].normalize_range, 0.25f);
    EXPECT_FLOAT_EQ(list->getItem(0)->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(list->getItem(1)->transform()->localScale().x, 1.f);
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
}

TEST_F(ScrollIntCtrlTest, HalfASlotBetweenTwoItemsScalesBothAlikeAndKeepsTheLowerCurrent) {
    List* list = makeList();
    list->Init(kItemTemplate, 5);
    // Moving to item 2 first makes the later check mean something: updateScales must bring the
    // current index back to 0 by itself.
    list->GotoInt(2, false);
    EXPECT_EQ(list->getCurrentIndex(), 2);
    // Half of the 0.25 slot is 0.125, so items 0 and 1 are equally far away and both get 1 + 0.5 *
    // 0.5 = 1.25. The tie goes to the lower index.
    list->setHorizontalNormalizedPosition(0.125f);
    list->updateScales();
    EXPECT_FLOAT_EQ(list->getItem(0)->transform()->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(list->getItem(1)->transform()->localScale().x, 1.25f);
    EXPECT_EQ(list->getCurrentIndex(), 0);
    EXPECT_EQ(list->getItem(0)->transform()->getSiblingIndex(), 4) << "the current item is drawn on top";
}

TEST_F(ScrollIntCtrlTest, OneItemStaysAtFullScale) {
    List* list = makeList();
    list->Init(kItemTemplate, 1);
    // With one item there are no gaps to divide by, so both values must come out as 0 rather than
    // as the result of a division by zero.
    EXPECT_FLOAT_EQ(list->listData[0].normalize, 0);
    EXPECT_FLOAT_EQ(list->listData[0].normalize_range, 0);
    EXPECT_FLOAT_EQ(list->getItem(0)->transform()->localScale().x, 1.5f);
}

TEST_F(ScrollIntCtrlTest, ASecondInitAndALateSetScaleChangeNothing) {
    List* list = makeList();
    list->Init(kItemTemplate, 3);
    list->SetScale(0.5f, 3.f);
    list->Init(kItemTemplate, 7);
    EXPECT_EQ(list->itemCount, 3);
    EXPECT_EQ(list->listData.size(), 3u);
    // The maximum scale is held per item from the first Init, which is why the 3 passed afterwards
    // does not show up here.
    EXPECT_FLOAT_EQ(list->listData[0].maxScale, 1.5f);
}

TEST_F(ScrollIntCtrlTest, GotoIntIgnoresOutOfRangeAndAnimatesToTheTarget) {
    List* list = makeList();
    std::vector<int> ends;
    list->Init(kItemTemplate, 5);
    // Set after Init, so the report that Init makes for index 0 is not in the list.
    list->OnScrollEnd = [&](int index, ListItem*) { ends.push_back(index); };
    list->GotoInt(-1, true);
    list->GotoInt(5, false);
    EXPECT_TRUE(ends.empty());

    list->GotoInt(0, true);  // to the current index: still reports
    seconds(0.6f);
    EXPECT_EQ(ends, std::vector<int>{0});

    list->GotoInt(3, true);
    seconds(0.25f);
    // Items 2 and 3 lie at 0.5 and 0.75, so the current index changes at their midpoint, 0.625.
    // Comparing the two conditions holds wherever the ease happens to be after 0.25 s.
    EXPECT_EQ(list->getCurrentIndex() == 3, list->horizontalNormalizedPosition() > 0.625f);
    seconds(0.4f);
    EXPECT_EQ(ends, (std::vector<int>{0, 3}));
    EXPECT_EQ(list->getCurrentIndex(), 3);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(list->getItem(3)->transform()->localScale().x, 1.5f);
}

TEST_F(ScrollIntCtrlTest, AReleaseSnapsOntoTheNearestItemWithAnOvershoot) {
    List* list = makeList();
    list->Init(kItemTemplate, 5);
    int ends = 0;
    list->OnScrollEnd = [&](int, ListItem*) { ++ends; };
    // A drag that ends 0.3 of a slot past item 1 and stands still.
    engine::PointerEventData press = uifwtest::dragEvent({540, 960}, {0, 0});
    list->onBeginDrag(press);
    // The content can travel 1400 - 600 = 800, so 260 units give 0.325. Item 1 is at 200 units,
    // which leaves 60 to glide back, or 0.3 of a 200 slot.
    engine::PointerEventData step = uifwtest::dragEvent({540.f - 260.f, 960}, {-5, 0});
    list->onDrag(step);
    list->onEndDrag(step);
    list->setVelocity({0, 0});
    // The release only marks the snap as pending. The next frame carries it out and reports the
    // end, before the visible glide has finished.
    EXPECT_TRUE(list->isSnapPending);
    frames(1);
    EXPECT_FALSE(list->isSnapPending);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(list->getCurrentIndex(), 1);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.25f, 1e-4f);
    // The content jumped onto item 1; the items glide the 60 units back, pass by 10 and settle.
    // (the glide has made its first step of this frame)
    EXPECT_GT(list->mScrollChild->localPosition().x, -60.f);
    EXPECT_LT(list->mScrollChild->localPosition().x, -40.f);
    seconds(0.18f);
    EXPECT_NEAR(list->mScrollChild->localPosition().x, 10.f, 1.f);
    seconds(0.3f);
    EXPECT_NEAR(list->mScrollChild->localPosition().x, 0.f, 1e-3f);
}

}  // namespace
