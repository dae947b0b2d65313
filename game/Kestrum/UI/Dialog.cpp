#include "Kestrum/UI/Dialog.h"

#include <utility>

namespace {

void setLabel(engine::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void Dialog::setText(const std::string& title, const std::string& content, const std::string& button,
                     std::shared_ptr<DialogListener> listener) {
    // The title row is hidden, not removed: a reused dialog may get a title again.
    if (engine::Text* titleLabel = textTitle.get()) {
        titleLabel->gameObject()->setActive(!title.empty());
        if (!title.empty()) titleLabel->setText(title);
    }
    setLabel(textContent.get(), content);
    setLabel(textButtonLeft.get(), button);
    setListener(std::move(listener));
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                     const std::string& buttonRight, std::shared_ptr<DialogListener> listener) {
    setText(title, content, buttonLeft, std::move(listener));
    setLabel(textButtonRight.get(), buttonRight);
}

void Dialog::setListener(std::shared_ptr<DialogListener> listener) {
    if (listener == listener_) return;
    // A new showing of a dialog still closing from a deferred click: the click's action belongs to
    // the showing that was clicked. It runs now, as its close has ended early, and never as part
    // of the new showing's close (where a back key would run it, or the new click would drop it).
    std::function<void()> earlier = takePendingOnClosed();
    listener_ = std::move(listener);
    if (earlier) earlier();
}

void Dialog::onClickButtonLeft() { onClickButton(&DialogListener::actionOnLeftButtonClick); }

void Dialog::onClickButtonRight() { onClickButton(&DialogListener::actionOnRightButtonClick); }

void Dialog::onClickButton(std::function<void()> DialogListener::*action) {
    const std::shared_ptr<DialogListener> listener = listener_;
    // Runs the button's action once and forgets it.
    auto runAction = [listener, action] {
        if (!listener || !((*listener).*action)) return;
        auto run = std::move((*listener).*action);
        (*listener).*action = nullptr;
        run();
    };
    if (listener && !listener->isCallbackOnClosed) runAction();
    // Deferred: the action runs after the close wait, as this close's own action.
    Close([listener, runAction] {
        if (listener && listener->isCallbackOnClosed) runAction();
    });
}

void Dialog::onPopupAction(PopupState action) {
    if (action != PopupState::Closed || !listener_) return;
    if (const auto closed = listener_->onClosedListener) closed();
}
