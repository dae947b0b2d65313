/*
 * Switches the day run's time scale between normal and fast, and lights the mark for the scale in
 * use. onClick changes the scale on GameController and then calls refresh, which reads it back, so
 * the button keeps no speed of its own. A new game's event also leads to refresh while the button
 * is enabled.
 */
#include "Game/Day/ButtonGameSpeed.h"

#include "Game/Day/DayTexts.h"
#include "Game/Day/GameController.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"

void ButtonGameSpeed::onEnable() { EventRegister::StartEventListener<OnNewGameInitialized>(this); }

void ButtonGameSpeed::onDisable() { EventRegister::StopEventListener<OnNewGameInitialized>(this); }

void ButtonGameSpeed::onClick() {
    GameController* controller = GameController::instance();
    if (!controller) return;
    // Until the stage is passed, a tap shows a toast and puts the scale back to 1.
    if (!StageHelper::isStagePassed(GameMode::Day, STAGE_INDEX_PASSED_TO_ACCELERATE)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(TUtils::FormatString(DayTexts::FORMAT_SPEED_LOCKED, 2), TOAST_SECONDS);
        controller->setTimeScale(1);
    } else if (controller->timeScale() != 1) {
        controller->setTimeScale(1);
    } else {
        controller->setTimeScale(ProductPackageHelper::isPurchasedPrivilegePass() ? SPEED_PRIVILEGE : SPEED_FAST);
    }
    refresh();
}

void ButtonGameSpeed::refresh() {
    GameController* controller = GameController::instance();
    const float scale = controller ? controller->timeScale() : 1.f;
    // Exact comparison works because onClick sets these same constants. Any other scale hides all
    // three marks.
    if (buttonSpeed1) buttonSpeed1->setActive(scale == 1.f);
    if (buttonSpeed2) buttonSpeed2->setActive(scale == SPEED_FAST);
    if (buttonSpeed3) buttonSpeed3->setActive(scale == SPEED_PRIVILEGE);
}
