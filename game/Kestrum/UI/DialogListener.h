#pragma once
// What a dialog's buttons and its close do, filled by the caller of a dialog show operation. Each
// setter returns the listener, so calls chain. A button action runs at the click (before the
// close), or with isCallbackOnClosed at the end of the close sequence; either way at most once.
// onClosedListener runs every time the dialog reaches Closed.
#include <functional>

class DialogListener {
public:
    std::function<void()> actionOnLeftButtonClick;
    std::function<void()> actionOnRightButtonClick;
    std::function<void()> onClosedListener;
    bool isCallbackOnClosed = false;

    DialogListener& setActionOnLeftButtonClick(std::function<void()> action);
    // The only button of a one-button dialog is its left one.
    DialogListener& setActionOnButtonClick(std::function<void()> action);
    DialogListener& setActionOnRightButtonClick(std::function<void()> action);
    DialogListener& setOnClosedListener(std::function<void()> action);
    DialogListener& setIsCallbackOnClosed(bool value);
};
