/*
 * Holds the run before asking for the popup, then pairs that hold with one release: from the close
 * listener, or at once if no popup came.
 */
#include "Game/Day/MetaSpellPreview.h"

#include "Game/Day/GameController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/Popup.h"

void MetaSpellPreview::onClick() {
    GameController* controller = GameController::instance();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!controller || !canvas) return;
    controller->holdForWindow();
    Popup* window = canvas->showPopupSpellPreview();
    if (!window) {
        // Nothing opened: nothing would release the hold.
        controller->releaseWindowHold();
        return;
    }
    window->setOnClosedListener([] {
        // Looked up afresh, as the controller may be gone by closing time.
        if (GameController* c = GameController::instance()) c->releaseWindowHold();
    });
}
