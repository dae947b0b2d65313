/*
 * Holds the game while a quit dialog is open, and ends the run once it closes if the left button
 * was tapped.
 */
#include "Game/Day/ButtonQuitGameplay.h"

#include "Game/Day/DayTexts.h"
#include "Game/Day/GameController.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"

void ButtonQuitGameplay::onClick() {
    GameController* controller = GameController::instance();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!controller || !canvas) return;
    controller->holdForWindow();
    // Both callbacks outlive onClick, so they share the answer through a heap flag. Closing the
    // dialog in any other way leaves it false, and the run goes on after the hold is released.
    auto willQuit = std::make_shared<bool>(false);
    canvas->showDialogTwoButton(DayTexts::QUIT_TITLE, DayTexts::QUIT_CONTENT, DayTexts::QUIT_LEFT, DayTexts::QUIT_RIGHT)
        ->setActionOnLeftButtonClick([willQuit] { *willQuit = true; })
        .setOnClosedListener([willQuit] {
            GameController* c = GameController::instance();
            if (!c) return;
            if (*willQuit) c->quitGame();
            c->releaseWindowHold();
        });
}
