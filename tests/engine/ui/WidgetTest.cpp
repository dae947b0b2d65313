// Text field, joystick, circular list and named actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CircularScrollList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

// Drives UI widgets with simulated touch, key and text input on the headless screen and checks the
// state and events that come out. The tests build a canvas with boxes, feed input through the
// shared pointer or straight into Input, and let frames run before reading the result. Canvas
// units are pixels, so expected offsets can be worked out by hand. The list tests extend the same
// fixture and gather the ids from movement-ended events, so they see how often a movement finished
// as well as where.
class WidgetTest : public vessim::test::HeadlessTest {
protected:
    uitest::Pointer pointer{h};
};

TEST_F(WidgetTest, InputFieldTakesTypedTextUpToItsLimit) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Field", {0, 0}, {600, 100});
    GameObject* label = createUiObject("Label", go);
    auto* field = go->addComponent<InputField>();
    field->setTextComponent(label->addComponent<Text>());
    GameObject* hint = createUiObject("Hint", go);
    field->setPlaceholder(hint->addComponent<Text>());
    field->setCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged().add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit().add([&](const std::string& s) { ends.push_back(s); });
    frames(1);
    EXPECT_TRUE(hint->getComponent<Text>()->enabled());

    pointer.tap(uitest::screenCentre(go));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    // Three characters but four bytes in UTF-8. The limit of 5 counts characters: a byte count
    // would stop after "Zoëa", while "Zoëab" is expected.
    Input::feedText("Zoë");
    frames(1);
    Input::feedText("abc\n");  // cut at five characters; line breaks are not typed
    frames(1);
    EXPECT_EQ(field->text(), "Zoëab");
    Input::feedKeyDown(KeyCode::Backspace);
    frames(1);
    EXPECT_EQ(field->text(), "Zoëa");
    // Return ends the edit and keeps the text; it gives an end event but no further change event.
    Input::feedKeyDown(KeyCode::Return);
    frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    // One change per fed text and one for the backspace, each with the whole text, not the part
    // added.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëab", "Zoëa"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoëa"}));
    EXPECT_EQ(label->getComponent<Text>()->text(), "Zoëa");

    // Pressing elsewhere also ends the edit; typing after it changes nothing.
    pointer.tap(uitest::screenCentre(go));
    // The field covers x 240 to 840 and y 910 to 1010, so this point is well outside it.
    pointer.tap({5, 5});
    Input::feedText("x");
    frames(1);
    // The second edit changed nothing, yet its end is still reported.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(field->text(), "Zoëa");
    field->setText("");
    EXPECT_TRUE(hint->getComponent<Text>()->enabled());
}

TEST_F(WidgetTest, JoystickGivesADirectionOfAtMostOne) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* area = uitest::makeBox(canvas->gameObject(), "Area", {0, 0}, {1000, 1000});
    GameObject* base = createUiObject("Base", area);
    // The base is 200 wide, so its radius is 100 and an offset of 50 reads as 0.5.
    RectTransform::of(base)->setSizeDelta({200, 200});
    GameObject* knob = createUiObject("Knob", base);
    auto* stick = area->addComponent<Joystick>();
    stick->setBackground(RectTransform::of(base));
    stick->setHandle(RectTransform::of(knob));
    // Measured as a share of the radius: 0.1 is 10 units, so the 5 unit offset below reads as
    // zero.
    stick->setDeadZone(0.1f);
    frames(1);

    pointer.down({540, 960});
    pointer.move({540 + 50, 960});
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(RectTransform::of(knob)->anchoredPosition(), (Vector2{50, 0}));
    pointer.move({540, 960 + 400});  // far past the rim: length 1
    EXPECT_NEAR(stick->vertical(), 1, 1e-4f);
    EXPECT_NEAR(stick->direction().magnitude(), 1, 1e-4f);
    pointer.move({540 + 5, 960});  // inside the dead zone
    EXPECT_EQ(stick->direction(), (Vector2{0, 0}));
    pointer.move({540 + 60, 960 + 60});
    // Changed while the finger is still down: the vertical part must read zero without another
    // move.
    stick->setAxisOptions(Joystick::AxisOptions::Horizontal);
    EXPECT_EQ(stick->vertical(), 0);
    pointer.up({540 + 60, 960 + 60});
    EXPECT_EQ(stick->direction(), (Vector2{0, 0}));
    EXPECT_EQ(RectTransform::of(knob)->anchoredPosition(), (Vector2{0, 0}));

    // A floating stick puts its base where the finger lands and hides it when released.
    stick->setAxisOptions(Joystick::AxisOptions::Both);
    stick->setFloating(true);
    EXPECT_FALSE(base->activeSelf());
    // Off the centre but still inside the area, which spans x 40 to 1040 and y 460 to 1460.
    pointer.down({540 - 300, 960 - 200});
    EXPECT_TRUE(base->activeSelf());
    EXPECT_NEAR(base->transform()->position().x, 540 - 300, 1e-3f);
    pointer.move({540 - 300, 960 - 100});
    EXPECT_NEAR(stick->vertical(), 1, 1e-4f);
    pointer.up({540 - 300, 960 - 100});
    EXPECT_FALSE(base->activeSelf());
}

// A box that records what it is told.
class Box : public CircularListBox {
public:
    std::vector<int> shown;
    // Starts at a value no test expects, so a ratio of 0 proves that onBoxMoved was called.
    float ratio = 9;
    void updateDisplayContent(int id) override { shown.push_back(id); }
    void onBoxMoved(float r) override { ratio = r; }
};

class CircularListTest : public WidgetTest {
protected:
    CircularScrollList* makeList(int boxes, int count, bool loop, int focus) {
        Canvas* canvas = uitest::makeCanvas();
        GameObject* go = uitest::makeBox(canvas->gameObject(), "List", {0, 0}, {600, 1000});
        list = go->addComponent<CircularScrollList>();
        list->setBoxSpacing(200);
        list->setLoop(loop);
        std::vector<CircularListBox*> bs;
        for (int i = 0; i < boxes; ++i) {
            GameObject* b = uitest::makeBox(go, "Box" + std::to_string(i), {0, 0}, {400, 150});
            bs.push_back(b->addComponent<Box>());
        }
        list->setBoxes(bs);
        list->setContent(count, focus);
        // Added after the content is set, so ended holds only movements that the test itself
        // starts.
        list->onMovementEnded().add([this](int id) { ended.push_back(id); });
        return list;
    }
    // In box order, not screen order, with -1 for a hidden box. Needs makeList to have set list
    // first.
    std::vector<int> shownIds() const {
        std::vector<int> out;
        for (const auto& b : list->boxes())
            out.push_back(b->gameObject()->activeSelf() ? b->contentId() : -1);
        return out;
    }
    CircularScrollList* list = nullptr;
    std::vector<int> ended;
};

TEST_F(CircularListTest, BoxesAreRecycledAroundTheFocus) {
    makeList(5, 20, false, 0);
    // Five boxes cover the focus and two on each side; before the first entry they are hidden.
    EXPECT_EQ(shownIds(), (std::vector<int>{0, 1, 2, -1, -1}));
    EXPECT_EQ(list->focusingContentId(), 0);
    list->selectContentId(7, false);
    // A box keeps its entry's remainder by five: box 0 goes from 0 to 5, box 2 from 2 to 7, and
    // box 3, hidden at position -2, takes 8.
    EXPECT_EQ(shownIds(), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(ended, (std::vector<int>{7}));
    auto* focus = static_cast<Box*>(list->focusingBox());
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->contentId(), 7);
    EXPECT_EQ(focus->ratio, 0);
    EXPECT_EQ(RectTransform::of(focus->gameObject())->anchoredPosition(), (Vector2{0, 0}));
    auto* below = static_cast<Box*>(list->boxes()[3].get());  // entry 8 stands one spacing lower
    EXPECT_EQ(RectTransform::of(below->gameObject())->anchoredPosition(), (Vector2{0, -200}));
    // 200 / 500 = 0.4, where 500 is half the list's height and also half the span of five boxes.
    EXPECT_NEAR(below->ratio, 0.4f, 1e-4f);
    // Selecting the focused entry again does nothing.
    list->selectContentId(7, true);
    frames(30);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(CircularListTest, DraggingMovesGlidesAndSettlesOnAnEntry) {
    makeList(5, 20, false, 5);
    frames(1);
    // Dragging up by two spacings brings higher entries to the centre.
    pointer.down({540, 960});
    for (int i = 1; i <= 8; ++i) pointer.move({540, 960 + 50.f * static_cast<float>(i)});
    EXPECT_TRUE(list->isMoving());
    pointer.up({540, 960 + 400});
    seconds(3);
    EXPECT_FALSE(list->isMoving());
    ASSERT_EQ(ended.size(), 1u);
    // The drag alone goes 400 / 200 = 2 entries, from 5 to 7; the glide after release may add
    // more, so only the lower bound is fixed.
    EXPECT_GT(ended[0], 6);
    EXPECT_EQ(ended[0], list->focusingContentId());
    // The end stops a list that does not loop.
    list->selectContentId(19, true);
    seconds(1);
    // A pull of 940 units, more than four spacings, with nothing after entry 19.
    pointer.drag({540, 960}, {540, 1900}, 8);
    seconds(3);
    EXPECT_EQ(list->focusingContentId(), 19);
}

TEST_F(CircularListTest, ALoopingListGoesRoundTheShorterWay) {
    makeList(5, 6, true, 0);
    EXPECT_EQ(shownIds(), (std::vector<int>{0, 1, 2, 4, 5}));  // boxes 3 and 4 show the entries before 0
    list->selectContentId(5, true);
    seconds(0.15f);
    EXPECT_EQ(list->focusingContentId(), 5);  // half way already: one step back, not five forward
    EXPECT_TRUE(list->isMoving());
    seconds(1);
    // One event for the whole movement, given when it stops, not when the focus changed half way.
    EXPECT_EQ(ended, (std::vector<int>{5}));
    int clicked = -1;
    list->onBoxClicked().add([&](CircularListBox* b) { clicked = b->contentId(); });
    pointer.tap({540, 960});
    EXPECT_EQ(clicked, 5);
}

TEST_F(WidgetTest, NamedActionsRunFromBindingsWithTheirArgument) {
    std::vector<std::string> calls;
    UiActions::registerAction("Test.record", [&](GameObject* sender, const std::string& arg) {
        calls.push_back(sender->name() + ":" + arg);
    });
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Play", {0, 0}, {300, 100});
    auto* button = go->addComponent<Button>();
    // A binding is an object or a bare name; the bare form passes an empty argument, hence "Play:"
    // below.
    const auto bindings = nlohmann::json::parse(R"([{"action": "Test.record", "argument": "stage 3"}, "Test.record", "Test.missing"])")
                              .get<std::vector<ActionBinding>>();
    bindClick(button, bindings);
    frames(1);
    pointer.tap(uitest::screenCentre(go));
    EXPECT_EQ(calls, (std::vector<std::string>{"Play:stage 3", "Play:"}));
    EXPECT_TRUE(h.logged("unknown UI action 'Test.missing'"));
    // An action that throws is logged; the caller goes on.
    UiActions::registerAction("Test.throw", [](GameObject*, const std::string&) { throw std::runtime_error("boom"); });
    EXPECT_FALSE(UiActions::invoke("Test.throw", go));
    EXPECT_EQ(h.exceptions(), 1);
    // The action holds a reference to the local calls, so it must be gone before this test
    // returns.
    UiActions::unregisterAction("Test.record");
    UiActions::unregisterAction("Test.throw");
}

}  // namespace
