#pragma once
// A window with a title, a content text and one or two buttons. The caller fills the dialog's
// DialogListener; the buttons run its actions and close the dialog.
#include <memory>
#include <string>
#include <string_view>

#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/UI/Popup.h"
#include "engine/ui/Text.h"

class Dialog : public Popup {
public:
    static constexpr std::string_view TYPE_NAME = "Dialog";

    // ---- Set by the template ----
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;  // a template may leave it out
    engine::Ref<engine::Text> textButtonLeft;
    engine::Ref<engine::Text> textButtonRight;  // two-button templates

    // One-button form. An empty title hides the title row; a later title shows it again.
    void setText(const std::string& title, const std::string& content, const std::string& button,
                 std::shared_ptr<DialogListener> listener);
    // Two-button form.
    void setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                 const std::string& buttonRight, std::shared_ptr<DialogListener> listener);
    // A new listener starts a new showing: a deferred button action of the earlier showing that
    // still waits on its close runs at once, so each showing's actions stay its own.
    void setListener(std::shared_ptr<DialogListener> listener);
    const std::shared_ptr<DialogListener>& listener() const { return listener_; }

    void onClickButtonLeft();
    void onClickButtonRight();
    void onPopupAction(PopupState action) override;

    const char* typeName() const override { return "Dialog"; }

private:
    void onClickButton(std::function<void()> DialogListener::*action);

    std::shared_ptr<DialogListener> listener_;
};
