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
    listener_ = std::move(listener);
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                     const std::string& buttonRight, std::shared_ptr<DialogListener> listener) {
    setText(title, content, buttonLeft, std::move(listener));
    setLabel(textButtonRight.get(), buttonRight);
}

void Dialog::setListener(std::shared_ptr<DialogListener> listener) { listener_ = std::move(listener); }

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
