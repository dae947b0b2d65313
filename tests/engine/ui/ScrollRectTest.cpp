// The scroll view: positions, inertia, springs, listeners, and subclasses that take over its steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

class ScrollRectTest : public vessim::test::HeadlessTest {
protected:
    uitest::Pointer pointer{h};

    // A 600 x 800 view of a 600 x 2400 column whose top starts at the view's top.
    template <class View = ScrollRect>
    View* makeList(GameObject* parent = nullptr) {
        if (!parent) parent = uitest::makeCanvas()->gameObject();
        GameObject* viewGo = uitest::makeBox(parent, "View", {0, 0}, {600, 800});
        viewGo->addComponent<RectMask2D>();
        auto* view = viewGo->template addComponent<View>();
        GameObject* contentGo = createUiObject("Content", viewGo);
        content = RectTransform::of(contentGo);
        content->setAnchors({0.5f, 1}, {0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({600, 2400});
        view->setContent(content);
        view->setHorizontal(false);
        return view;
    }
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionReadsAndPlacesTheContent) {
    ScrollRect* view = makeList();
    frames(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f);  // the top is shown
    view->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);
    view->setNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0);  // no horizontal room: nothing moves
}

TEST_F(ScrollRectTest, AReleasedFlingGlidesAndSlowsDown) {
    ScrollRect* view = makeList();
    view->setMovementType(ScrollRect::MovementType::Clamped);
    frames(1);
    view->setVelocity({0, 1000});
    frames(1);
    const float afterOne = content->anchoredPosition().y;
    EXPECT_NEAR(afterOne, 1000 * std::pow(0.135f, 1 / 60.f) / 60, 0.01f);
    EXPECT_LT(view->velocity().y, 1000);
    seconds(5);
    EXPECT_EQ(view->velocity().y, 0);
    const float rest = content->anchoredPosition().y;
    EXPECT_GT(rest, 400);  // 1000 / ln(1 / 0.135) = about 500 in all
    EXPECT_LT(rest, 520);
    // Without inertia a released view stands still.
    view->setInertia(false);
    view->setVelocity({0, 1000});
    frames(1);
    EXPECT_EQ(content->anchoredPosition().y, rest);
    EXPECT_EQ(view->velocity().y, 0);

    // A drag with inertia leaves a velocity that carries on after the release.
    view->setInertia(true);
    const Vector2 c = uitest::screenCentre(view->gameObject());
    pointer.down(c);
    for (int i = 1; i <= 6; ++i) pointer.move(c + Vector2{0, 30.f * static_cast<float>(i)});
    EXPECT_GT(view->velocity().y, 500);
    pointer.up(c + Vector2{0, 180});
    const float released = content->anchoredPosition().y;
    frames(10);
    EXPECT_GT(content->anchoredPosition().y, released + 20);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStops) {
    ScrollRect* view = makeList();
    view->setInertia(false);
    frames(1);
    const Vector2 c = uitest::screenCentre(view->gameObject());
    // Pulled down past the top: it gives less than the finger moves, then springs back.
    pointer.down(c);
    pointer.move(c + Vector2{0, -20});
    pointer.move(c + Vector2{0, -320});
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -10);
    EXPECT_GT(pulled, -300);
    pointer.up(c + Vector2{0, -320});
    seconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    view->setMovementType(ScrollRect::MovementType::Clamped);
    pointer.drag(c, c + Vector2{0, -300});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ValueChangedListenersHearMovesAndCanBeReplaced) {
    ScrollRect* view = makeList();
    std::vector<float> old, fresh;
    view->onValueChanged().add([&](Vector2 p) { old.push_back(p.y); });
    frames(2);
    EXPECT_EQ(old.size(), 1u);  // once at the start, then only on change
    view->setVerticalNormalizedPosition(0.5f);
    frames(1);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_NEAR(old.back(), 0.5f, 1e-4f);
    view->resetOnValueChanged();
    view->onValueChanged().add([&](Vector2 p) { fresh.push_back(p.y); });
    view->setVerticalNormalizedPosition(0.25f);
    frames(1);
    EXPECT_EQ(old.size(), 2u);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NEAR(fresh[0], 0.25f, 1e-4f);
}

// A view that takes over the enable and disable steps and gates the drag, as the game's own
// scroll view base does.
class GatedScrollRect : public ScrollRect {
public:
    bool allowDrag = true;
    int begins = 0;
    void onBeginDrag(PointerEventData& e) override {
        if (!allowDrag) return;
        ++begins;
        ScrollRect::onBeginDrag(e);
    }
    void onDrag(PointerEventData& e) override {
        if (allowDrag) ScrollRect::onDrag(e);
    }
    void onEndDrag(PointerEventData& e) override {
        if (allowDrag) ScrollRect::onEndDrag(e);
    }

protected:
    void onEnable() override {}
    void onDisable() override {}
};

TEST_F(ScrollRectTest, SubclassWithoutBaseEnableStepsStillScrollsAndCanGateDrags) {
    auto* view = makeList<GatedScrollRect>();
    view->setInertia(false);
    frames(1);
    view->gameObject()->setActive(false);
    view->gameObject()->setActive(true);
    const Vector2 c = uitest::screenCentre(view->gameObject());
    pointer.drag(c, c + Vector2{0, 250});
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);  // from where the drag began
    view->setVerticalNormalizedPosition(0);
    frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f);
    view->allowDrag = false;
    pointer.drag(c, c + Vector2{0, -250});
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f);
    // A switched-off view takes no drag.
    view->allowDrag = true;
    view->setEnabled(false);
    pointer.drag(c, c + Vector2{0, -250});
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-3f);
    EXPECT_EQ(view->begins, 1);
}

// Sits on an inner view and hands the gesture to the outer one.
class Forwarder : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<ScrollRect> target;
    void onBeginDrag(PointerEventData& e) override { target->onBeginDrag(e); }
    void onDrag(PointerEventData& e) override { target->onDrag(e); }
    void onEndDrag(PointerEventData& e) override { target->onEndDrag(e); }
};

TEST_F(ScrollRectTest, OneComponentCanDriveAnotherViewsDrag) {
    ScrollRect* outer = makeList();
    outer->setInertia(false);
    RectTransform* outerContent = content;
    GameObject* pad = uitest::makeBox(uitest::makeCanvas("Top")->gameObject(), "Pad", {0, 0}, {200, 200});
    pad->addComponent<Forwarder>()->target = outer;
    frames(1);
    pointer.drag({540, 960}, {540, 1160});
    EXPECT_NEAR(outerContent->anchoredPosition().y, 160, 1e-3f);
}

}  // namespace
