// Dialogs: what their buttons, the back key and the close run and in which order, their texts, and
// the reuse of an open dialog.
#include <gtest/gtest.h>

#include "Kestrum/UI/Dialog.h"
#include "Kestrum/UI/DialogListener.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

// Googletest builds a fresh fixture for every test, so `calls` starts empty each time. Buttons,
// windows and listeners are handed actions made by `record`, and the order of the strings in
// `calls` is then the order in which those actions ran.
class DialogTest : public UiTest {
protected:
    // Null stands for two cases: no object of that name, or an object without a Dialog. Tests
    // therefore assert on it before use, and also read null after a close as proof that the dialog
    // is gone.
    static Dialog* dialogNamed(std::string_view id) {
        engine::GameObject* go = engine::GameObject::find(id);
        return go ? go->getComponent<Dialog>() : nullptr;
    }
    std::vector<std::string> calls;
    // The text is captured by value, so it outlives this call, while `calls` is reached through
    // the fixture pointer when the action finally runs.
    std::function<void()> record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(DialogTest, ADeferredButtonRunsAfterTheCloseThenTheWindowThenTheListenerClosedAction) {
    auto listener = global->showDialogTwoButton("Title", "Content", "No", "Yes");
    // `setIsCallbackOnClosed(true)` is what moves the button action from the click to the end of
    // the close; without it the action runs at the click.
    listener->setActionOnRightButtonClick(record("button"))
        .setIsCallbackOnClosed(true)
        .setOnClosedListener(record("listener closed"));
    Dialog* dialog = dialogNamed(UiConstants::ID_DIALOG_TWO_BUTTON);
    ASSERT_NE(dialog, nullptr);
    // The window has a closed action of its own, apart from the one held by the listener. Both are
    // filled here so that the log shows which goes first.
    dialog->setOnClosedListener(record("window closed"));
    frames(20);
    tap(part(dialog, "ButtonRight"));
    frames(15);
    EXPECT_TRUE(calls.empty());  // the close wait of an animated window is 0.3 s
    seconds(0.5f);
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces. A one-element list has no such comma and goes without.
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "window closed", "listener closed"}));
    EXPECT_EQ(engine::GameObject::find(UiConstants::ID_DIALOG_TWO_BUTTON), nullptr);  // destroyed on close
}

// Caller A taps a deferred "Yes"; during the close caller B shows the same dialog again. A's action
// belongs to A's showing: it runs when B's showing takes the dialog over, and B's close runs only
// what B asked for, however B ends.
TEST_F(DialogTest, EachShowingOfAReusedDialogRunsOnlyItsOwnDeferredAction) {
    // `afterB` is the whole log at the end of a case, so it begins with A's entry, which was
    // recorded before B did anything.
    struct Case {
        const char* how;
        bool backKey;  // else B taps its own "Yes"
        std::vector<std::string> afterB;
    };
    // With the back key B's deferred action is dropped and the log stays at "A yes"; with B's own
    // button it grows to "A yes", "B yes". The second case needs the first to have destroyed its
    // dialog, since it shows the same id again.
    for (const Case& c : {Case{"back key", true, {"A yes"}}, Case{"B's yes", false, {"A yes", "B yes"}}}) {
        SCOPED_TRACE(c.how);
        calls.clear();
        auto a = global->showDialogTwoButton("Sell?", "A", "No", "Yes");
        a->setActionOnRightButtonClick(record("A yes")).setIsCallbackOnClosed(true);
        Dialog* dialog = dialogNamed(UiConstants::ID_DIALOG_TWO_BUTTON);
        ASSERT_NE(dialog, nullptr);
        frames(20);
        tap(part(dialog, "ButtonRight"));
        // Four frames are well inside the 0.3 s close, so B's request meets a dialog that is
        // closing but still exists.
        frames(4);
        EXPECT_TRUE(calls.empty()) << "deferred to the end of the close";

        auto b = global->showDialogTwoButton("Buy?", "B", "No", "Yes");
        b->setActionOnRightButtonClick(record("B yes")).setIsCallbackOnClosed(true);
        ASSERT_EQ(dialogNamed(UiConstants::ID_DIALOG_TWO_BUTTON), dialog) << "the same copy, reopened";
        // No frame runs between B's request and this check, so it is the showing itself that runs
        // A's pending action, before B has any answer.
        EXPECT_EQ(calls, std::vector<std::string>{"A yes"}) << "A's showing has ended";
        frames(20);
        if (c.backKey) backKey();
        else tap(part(dialog, "ButtonRight"));
        seconds(0.5f);
        EXPECT_EQ(calls, c.afterB);
        EXPECT_EQ(dialogNamed(UiConstants::ID_DIALOG_TWO_BUTTON), nullptr);
    }
}

TEST_F(DialogTest, AnImmediateButtonRunsAtTheClickAndOnlyOnce) {
    auto listener = global->showDialogTwoButton("Title", "Content", "No", "Yes");
    listener->setActionOnLeftButtonClick(record("left")).setOnClosedListener(record("closed"));
    Dialog* dialog = dialogNamed(UiConstants::ID_DIALOG_TWO_BUTTON);
    ASSERT_NE(dialog, nullptr);
    // Calling the handler directly skips the pointer, so the action must already be in the log
    // when the call returns.
    dialog->onClickButtonLeft();
    EXPECT_EQ(calls, std::vector<std::string>{"left"});
    frames(5);
    dialog->onClickButtonLeft();  // during the close: starts the close again, runs nothing more
    // The second click began the close anew, so the wait is counted from there. One "closed" in
    // the log shows that two started closes still end in a single closed action.
    seconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"left", "closed"}));
}

TEST_F(DialogTest, TheBackKeyRunsOnlyTheClosedAction) {
    auto listener = global->showDialogTwoButton("Title", "Content", "No", "Yes");
    listener->setActionOnLeftButtonClick(record("left"))
        .setActionOnRightButtonClick(record("right"))
        .setOnClosedListener(record("closed"));
    frames(2);
    // Both button actions are set and neither may run: the back key closes the dialog without
    // standing in for the left or the right button.
    backKey();
    seconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
}

TEST_F(DialogTest, TheOnlyButtonOfAOneButtonDialogIsItsLeftButton) {
    auto listener = global->showDialogOneButton("Notice", "Something happened.", "OK");
    listener->setActionOnButtonClick(record("ok"));
    Dialog* dialog = dialogNamed(UiConstants::ID_DIALOG_ONE_BUTTON);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textButtonLeft->text(), "OK");
    // This dialog has no right text at all, so code working on any dialog has to test the
    // reference before using it.
    EXPECT_EQ(dialog->textButtonRight.get(), nullptr);
    frames(20);
    tap(part(dialog, "Button"));
    // Deferral was not asked for, so the action is expected straight after the tap, with no wait
    // for the close.
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
}

TEST_F(DialogTest, AnEmptyTitleHidesTheTitleRowUntilAReuseGivesOneAgain) {
    global->showDialogOneButton("", "First", "OK");
    Dialog* dialog = dialogNamed(UiConstants::ID_DIALOG_ONE_BUTTON);
    ASSERT_NE(dialog, nullptr);
    // The title's object is switched off, not just given an empty text, which is why a reuse with
    // a title has to switch it on again.
    EXPECT_FALSE(dialog->textTitle->gameObject()->activeSelf());
    EXPECT_EQ(dialog->textContent->text(), "First");

    // Still open: the same copy takes the new texts and listener.
    auto second = global->showDialogOneButton("Second title", "Second", "Fine");
    EXPECT_EQ(dialogNamed(UiConstants::ID_DIALOG_ONE_BUTTON), dialog);
    EXPECT_TRUE(dialog->textTitle->gameObject()->activeSelf());
    EXPECT_EQ(dialog->textTitle->text(), "Second title");
    EXPECT_EQ(dialog->textContent->text(), "Second");
    // The dialog now answers to the listener of the second call; actions set on an earlier
    // listener would no longer be the ones it holds.
    EXPECT_EQ(dialog->listener(), second);
}

TEST_F(DialogTest, FixedAndTemplateTextsOfTheOfferDialogs) {
    global->showDialogConfirmAdBooster("Double your gold for this night?");
    Dialog* booster = dialogNamed(UiConstants::ID_DIALOG_CONFIRM_AD_BOOSTER);
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->textTitle->text(), UiConstants::AD_BOOSTER_TITLE);
    EXPECT_EQ(booster->textContent->text(), "Double your gold for this night?");
    EXPECT_EQ(booster->textButtonLeft->text(), UiConstants::AD_BOOSTER_BUTTON_LEFT);
    EXPECT_EQ(booster->textButtonRight->text(), UiConstants::AD_BOOSTER_BUTTON_RIGHT);

    // This call takes no texts: the title and button label checked below do not come from the
    // caller, unlike the booster's content above.
    auto pass = global->showDialogBuyPrivilegeMonthlyPass();
    pass->setActionOnRightButtonClick(record("buy"));
    Dialog* offer = dialogNamed(UiConstants::ID_DIALOG_BUY_PRIVILEGE_MONTHLY_PASS);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->listener(), pass);
    EXPECT_EQ(offer->textTitle->text(), "Privilege Pass");
    EXPECT_EQ(offer->textButtonRight->text(), "Buy");
    EXPECT_TRUE(offer->hideOnTouchOut);
    offer->onClickButtonRight();
    EXPECT_EQ(calls, std::vector<std::string>{"buy"});

    global->showDialogBuyValueMonthlyPass();
    Dialog* value = dialogNamed(UiConstants::ID_DIALOG_BUY_VALUE_MONTHLY_PASS);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->textTitle->text(), "Value Pass");
}

TEST_F(DialogTest, ADialogThatCannotOpenStillGivesAListenerToFill) {
    auto listener = CanvasGlobalTestAccess::openDialog(*global, "DialogNowhere");
    // The listener is never null here, so callers can chain their setters without first checking
    // whether the dialog opened. The actions they set simply never run.
    ASSERT_NE(listener, nullptr);
    listener->setActionOnLeftButtonClick(record("left")).setOnClosedListener(record("closed"));
    EXPECT_TRUE(h.logged("DialogNowhere"));
    EXPECT_FALSE(blockerShown());
    seconds(0.5f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
