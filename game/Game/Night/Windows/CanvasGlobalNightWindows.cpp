// The canvas's openers of the citadel night's own windows. Each opener
// registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "Helper/AirdropKind.h"

Popup* CanvasGlobal::showPopupReady() {
    PopupReady::registerTemplate();
    return openPopup<PopupReady>();
}

// Opened by the controller's lose sequence once its delay is over.
Popup* CanvasGlobal::showPopupPlayerLose() {
    PopupPlayerLose::registerTemplate();
    return openPopup<PopupPlayerLose>();
}

// Opened by onPlayerDie as soon as the last hunted survivor is down, with no delay.
Popup* CanvasGlobal::showPopupReaperWin() {
    PopupReaperWin::registerTemplate();
    return openPopup<PopupReaperWin>();
}

// Opened by onBossDie when the user's own monster falls, also without a delay.
Popup* CanvasGlobal::showPopupReaperLose() {
    PopupReaperLose::registerTemplate();
    return openPopup<PopupReaperLose>();
}

// The reason can only be set on the opened window, so it follows openPopup; if none opened, it is
// dropped and the caller gets null.
Popup* CanvasGlobal::showPopupPlayerWin(WinningReason winningReason) {
    PopupPlayerWin::registerTemplate();
    auto* window = openPopup<PopupPlayerWin>();
    if (window) window->setWinningReason(winningReason);
    return window;
}
