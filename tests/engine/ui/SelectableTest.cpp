// Buttons, toggles and sliders: states, colour tints and their hooks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

// Drives buttons, toggles and sliders with a simulated pointer and checks their state, their
// events and the colour their graphics are drawn with. A state change starts a cross-fade on the
// target graphic, so tests run enough frames for the fade to end before comparing colours, or none
// where the change must be immediate. The drawn colour is kept apart from the graphic's own
// colour, and the fade works only on the former. Listeners and the subclass's hooks record into
// vectors and counters, so the order and number of calls are checked as well as the end result.
class SelectableTest : public vessim::test::HeadlessTest {
protected:
    uitest::Pointer pointer{h};
};

void expectColor(Color got, Color want, const char* what = "") {
    EXPECT_NEAR(got.r, want.r, 1e-3f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-3f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-3f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-3f) << what;
}

// A button that also tints an extra graphic from its own colour block, through the two hooks.
class TintingButton : public Button {
public:
    // May be empty, so both hooks test it before use.
    Ref<Graphic> extra;
    ColorBlock extraColors;
    // Grows on each call of the hook, repeats of the same state included.
    std::vector<SelectionState> states;
    int clears = 0;

protected:
    // The base call fades the button's own target. Without it only the extra graphic would react.
    void doStateTransition(SelectionState state, bool instant) override {
        Button::doStateTransition(state, instant);
        states.push_back(state);
        // States other than Pressed share the normal colour, so the extra graphic does not show
        // Highlighted, Selected or Disabled.
        const Color c = state == SelectionState::Pressed ? extraColors.pressedColor : extraColors.normalColor;
        // An instant transition becomes a fade of length 0. The two flags make the fade ignore the
        // time scale and include alpha.
        if (Graphic* g = extra.get()) g->crossFadeColor(c, instant ? 0.f : extraColors.fadeDuration, true, true);
    }
    // The base call resets the button's own target, and the extra graphic is reset here in the
    // same way so that no tint stays behind.
    void instantClearState() override {
        Button::instantClearState();
        ++clears;
        if (Graphic* g = extra.get()) g->crossFadeColor(Color::white(), 0, true, true);
    }
};

TEST_F(SelectableTest, ColourBlockFollowsThePressInUnscaledTime) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Button", {0, 0}, {300, 100});
    auto* button = go->addComponent<Button>();
    ColorBlock cb;
    cb.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    cb.colorMultiplier = 1.5f;
    cb.fadeDuration = 0.1f;
    button->setColors(cb);
    Graphic* g = button->targetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isFading());  // a new colour block fades in like any change of state
    // Seven frames of 1/60 s are about 0.117 s, just past the 0.1 s fade.
    frames(7);
    // The multiplier applies to alpha too, and the result is not cut off at 1: white times 1.5 is
    // 1.5 in all four channels.
    expectColor(g->rendererColor(), {1.5f, 1.5f, 1.5f, 1.5f}, "normal x multiplier");
    EXPECT_EQ(g->color(), Color::white());  // the game's own colour is never touched

    Time::setTimeScale(0);  // UI fades run in unscaled time
    pointer.down(uitest::screenCentre(go));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(g->isFading());
    frames(7);  // > 0.1 s
    // 0.5 * 1.5 = 0.75 for the colour and 1 * 1.5 for alpha. Had the fade used scaled time, it
    // would still be at its starting colour.
    expectColor(g->rendererColor(), {0.75f, 0.75f, 0.75f, 1.5f}, "pressed x multiplier");
    pointer.up(uitest::screenCentre(go));
    // The press also selected the button, so the release leads to Selected and not back to Normal.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    frames(7);
    expectColor(g->rendererColor(), Color(0.9607843f, 0.9607843f, 0.9607843f, 1) * Color(1.5f, 1.5f, 1.5f, 1.5f), "selected");
    // The time scale is shared by the whole engine, so it is put back before the test goes on.
    Time::setTimeScale(1);

    // Pressing elsewhere takes the selection away.
    pointer.tap({5, 5});
    // The button covers x 390 to 690 and y 910 to 1010, so a tap at (5, 5) misses it.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST_F(SelectableTest, InteractableFlagAndCanvasGroupsDisableAButton) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* panel = createUiObject("Panel", canvas->gameObject());
    auto* group = panel->addComponent<CanvasGroup>();
    GameObject* go = uitest::makeBox(panel, "Button", {0, 0}, {300, 100});
    auto* button = go->addComponent<Button>();
    int clicks = 0;
    button->onClick().add([&] { ++clicks; });
    frames(1);
    const Vector2 at = uitest::screenCentre(go);

    button->setInteractable(false);
    pointer.tap(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    frames(10);
    expectColor(button->targetGraphic()->rendererColor(), ColorBlock{}.disabledColor, "disabled");

    // The button's own flag is on again from here, so only the group can be what disables it in
    // the checks that follow.
    button->setInteractable(true);
    group->setInteractable(false);  // noticed within the frame, without a call on the button
    frames(10);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    expectColor(button->targetGraphic()->rendererColor(), ColorBlock{}.disabledColor, "disabled by group");
    pointer.tap(at);
    EXPECT_EQ(clicks, 0);
    group->setInteractable(true);
    // No frames are run explicitly after the group is switched back on, so a single tap has to be
    // enough to count as a click.
    pointer.tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, SubclassHooksSeeEveryTransitionAndTheInstantClear) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Button", {0, 0}, {300, 100});
    GameObject* icon = uitest::makeBox(go, "Icon", {0, 0}, {50, 50}, false);
    auto* button = go->addComponent<TintingButton>();
    button->extra = icon->getComponent<Image>();
    button->extraColors.pressedColor = {1, 0, 0, 1};
    frames(1);
    // Drops whatever was recorded while the button was starting up, so that the list below begins
    // with the press.
    button->states.clear();
    pointer.down(uitest::screenCentre(go));
    frames(10);
    // The extra graphic turns red while the button's own target follows its own block.
    expectColor(icon->getComponent<Image>()->rendererColor(), {1, 0, 0, 1}, "extra pressed");
    // The two graphics end in different colours from one press, which shows that the two colour
    // blocks do not mix.
    expectColor(go->getComponent<Image>()->rendererColor(), ColorBlock{}.pressedColor, "own pressed");
    pointer.up(uitest::screenCentre(go));
    // Under the finger, selected by the press, pressed; on release selected (and the finger leaving
    // the button asks again).
    EXPECT_EQ(button->states, (std::vector<SelectionState>{SelectionState::Highlighted, SelectionState::Selected,
                                                           SelectionState::Pressed, SelectionState::Selected,
                                                           SelectionState::Selected}));
    // Switching the button off clears at once: white, no fade.
    button->setEnabled(false);
    // The counter is not reset earlier in the test, so 1 also means that neither start-up nor the
    // press ran a clear.
    EXPECT_EQ(button->clears, 1);
    // Read without running a frame and compared exactly, so even a very short fade would fail
    // here.
    EXPECT_EQ(icon->getComponent<Image>()->rendererColor(), Color::white());
    EXPECT_EQ(go->getComponent<Image>()->rendererColor(), Color::white());
    EXPECT_FALSE(go->getComponent<Image>()->isFading());
}

TEST_F(SelectableTest, CrossFadeChoosesItsChannelsAndTime) {
    Canvas* canvas = uitest::makeCanvas();
    auto* img = uitest::makeBox(canvas->gameObject(), "Img", {0, 0}, {10, 10})->getComponent<Image>();
    // The first flag is false, so this fade runs in scaled time, unlike the fades of the buttons
    // above.
    img->crossFadeColor({0, 0, 0, 0}, 1, false, /*useAlpha*/ false);
    Time::setTimeScale(0);
    // Thirty frames are half a second, so a fade that ignored the time scale would be half done by
    // now.
    frames(30);
    EXPECT_EQ(img->rendererColor(), Color::white());  // scaled time stands still
    Time::setTimeScale(1);
    seconds(0.5f);
    // Half of the 1 s fade from white to black gives 0.5. The target alpha of 0 is ignored, so
    // alpha stays 1.
    expectColor(img->rendererColor(), {0.5f, 0.5f, 0.5f, 1}, "half way, alpha kept");
    // A duration of 0 applies without a frame. It also ends the unfinished colour fade, which
    // leaves red, green and blue at 0.5.
    img->crossFadeAlpha(0.2f, 0, true);
    expectColor(img->rendererColor(), {0.5f, 0.5f, 0.5f, 0.2f}, "alpha only, at once");
    EXPECT_FALSE(img->isFading());
    // On an inactive object the colour is taken at once.
    img->gameObject()->setActive(false);
    // The 5 s duration is ignored here, and the colour can be read back on the next line.
    img->crossFadeColor({1, 0, 0, 1}, 5, true, true);
    EXPECT_EQ(img->rendererColor(), (Color{1, 0, 0, 1}));
}

TEST_F(SelectableTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Toggle", {0, 0}, {100, 100});
    GameObject* check = uitest::makeBox(go, "Check", {0, 0}, {60, 60}, false);
    auto* toggle = go->addComponent<Toggle>();
    toggle->setGraphic(check->getComponent<Image>());
    std::vector<bool> heard;
    toggle->onValueChanged().add([&](bool on) { heard.push_back(on); });
    frames(1);
    pointer.tap(uitest::screenCentre(go));
    frames(10);
    // The toggle was not set beforehand, so ending up off after one tap shows that it starts on.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_NEAR(check->getComponent<Image>()->rendererColor().a, 0, 1e-4f);
    // Turns the toggle on silently, so the setIsOn(true) after it changes nothing and stays silent
    // too. The only event heard is the one from the tap.
    toggle->setIsOnWithoutNotify(true);
    toggle->setIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(SelectableTest, SliderFollowsThePointerAndClampsItsValue) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = createUiObject("Slider", canvas->gameObject());
    RectTransform::of(go)->setSizeDelta({400, 40});
    go->addComponent<Image>();
    GameObject* fillArea = createUiObject("FillArea", go);
    auto* area = RectTransform::of(fillArea);
    area->setAnchors({0, 0}, {1, 1});
    // Zero margins make the area as wide as the slider, 400, from screen x 340 to 740. The pointer
    // values below are fractions of that width.
    area->setSizeDelta({0, 0});
    GameObject* fill = createUiObject("Fill", fillArea);
    fill->addComponent<Image>();
    auto* slider = go->addComponent<Slider>();
    slider->setFillRect(RectTransform::of(fill));
    slider->setMinValue(0);
    slider->setMaxValue(10);
    std::vector<float> heard;
    slider->onValueChanged().add([&](float v) { heard.push_back(v); });
    frames(1);

    slider->setValue(25);
    EXPECT_EQ(slider->value(), 10);
    // NaN fails every comparison, so an ordinary clamp could let it through. It has to end as 0,
    // and listeners hear that as a change from 10.
    slider->setValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0);
    slider->setValue(2.5f);
    // The fill shows the value through its anchor: 2.5 of the range 0 to 10 is a quarter of the
    // area's width.
    EXPECT_EQ(RectTransform::of(fill)->anchorMax(), (Vector2{0.25f, 1}));

    // A press at three quarters sets the value there at once; a drag follows without a threshold.
    pointer.down({540 + 100, 960});
    // The press is at x 640, so (640 - 340) / 400 = 0.75 of the range, or 7.5.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    pointer.move({540 - 195, 960});
    // At x 345 the fraction is 5 / 400 = 0.0125, which gives 0.125.
    EXPECT_NEAR(slider->value(), 0.125f, 1e-3f);
    pointer.up({540 - 195, 960});
    // Switching to whole numbers rounds the current value at once, 0.125 to 0, and that counts as
    // a change.
    slider->setWholeNumbers(true);
    EXPECT_EQ(slider->value(), 0);
    // Listeners get the value after clamping, 10 and not 25. The release at the last drag position
    // adds no entry, so the final 0 comes from the rounding.
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 2.5f, 7.5f, 0.125f, 0}));
}

}  // namespace
