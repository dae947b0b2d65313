/*
 * Stores the caller's callbacks and the flag for when the button actions run; each setter replaces
 * the earlier value.
 */
#include "Kestrum/UI/DialogListener.h"

#include <utility>

DialogListener& DialogListener::setActionOnLeftButtonClick(std::function<void()> action) {
    actionOnLeftButtonClick = std::move(action);
    return *this;
}

// Writes the same slot as setActionOnLeftButtonClick, so whichever of the two is called last wins.
DialogListener& DialogListener::setActionOnButtonClick(std::function<void()> action) {
    return setActionOnLeftButtonClick(std::move(action));
}

DialogListener& DialogListener::setActionOnRightButtonClick(std::function<void()> action) {
    actionOnRightButtonClick = std::move(action);
    return *this;
}

DialogListener& DialogListener::setOnClosedListener(std::function<void()> action) {
    onClosedListener = std::move(action);
    return *this;
}

DialogListener& DialogListener::setIsCallbackOnClosed(bool value) {
    isCallbackOnClosed = value;
    return *this;
}
