// The global toast: its timing, a new message replacing the one on screen, the stores' toast seam
// and the template relays.
#include <gtest/gtest.h>

#include "Helper/GameToast.h"
#include "Kestrum/UI/Toast.h"
#include "Kestrum/UI/ToastAgent.h"
#include "Kestrum/UI/ToastMessenger.h"
#include "UiTestSupport.h"
#include "engine/ui/Button.h"

using namespace uitest;

namespace {

class ToastTest : public UiTest {
protected:
    Toast* toast() const { return global->toast.get(); }
    bool shown() const { return toast()->gameObject()->activeSelf(); }
    float alpha() const { return toast()->canvasGroup->alpha(); }
    std::string text() const { return toast()->textMessage->text(); }
};

TEST_F(ToastTest, AToastFadesInHoldsAndFadesOut) {
    EXPECT_FALSE(shown());  // the template starts hidden
    for (const float life : {0.f, 1.5f}) {
        SCOPED_TRACE(life);
        global->showToast("Saved", life);
        EXPECT_TRUE(shown());
        EXPECT_EQ(text(), "Saved");
        seconds(0.25f);
        EXPECT_NEAR(alpha(), 0.5f, 0.05f);
        seconds(0.3f);
        if (life > 0) {
            EXPECT_FLOAT_EQ(alpha(), 1.f);  // a life of 0 holds for one frame only
        }
        // On screen 0.5 + life + 0.3 s in all.
        seconds(life + 0.2f);
        EXPECT_TRUE(shown());
        EXPECT_LT(alpha(), 1.f);
        seconds(0.1f);
        EXPECT_FALSE(shown());
        EXPECT_FLOAT_EQ(alpha(), 0.f);
    }
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndStartsOver) {
    global->showToast("First", 1.f);
    seconds(0.2f);
    global->showToast("Second", 1.f);
    EXPECT_EQ(text(), "Second");
    EXPECT_LT(alpha(), 0.1f);  // the fade starts again from 0
    seconds(1.7f);             // the first would have faded out by now
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "Second");
    seconds(0.2f);
    EXPECT_FALSE(shown());
}

TEST_F(ToastTest, TheStoresToastsGoToTheCanvasAndAreDroppedWhenItIsGone) {
    GameToast::show("Not enough gold", 1.5f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "Not enough gold");
    engine::destroy(global->gameObject());
    frames(1);
    EXPECT_FALSE(GameToast::hasHandler());
    GameToast::show("Nobody hears this", 1.5f);  // logged, nothing else
    EXPECT_TRUE(h.logged("Nobody hears this"));
}

TEST_F(ToastTest, TemplateRelaysShowThroughTheCanvasAndDoNothingWithoutIt) {
    engine::GameObject* go = UiBuild::element("ToastButton", local->gameObject(), {200, 100});
    UiBuild::image(go, "UI/Button");
    auto* button = go->addComponent<engine::Button>();
    auto* messenger = go->addComponent<ToastMessenger>();
    auto* agent = go->addComponent<ToastAgent>();
    engine::bindClick(button, {std::string(UiConstants::ACTION_TOAST_MESSENGER), "From a button"});
    frames(1);
    button->press();
    EXPECT_EQ(text(), "From a button");
    agent->show("From the agent");
    EXPECT_EQ(text(), "From the agent");

    engine::destroy(global->gameObject());
    frames(1);
    ASSERT_EQ(CanvasGlobal::instance(), nullptr);
    messenger->showToast("Lost");
    agent->show("Lost too");
    button->press();
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
