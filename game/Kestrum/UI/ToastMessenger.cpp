/*
 * Passes a template's message to the global canvas with the default toast life.
 */
#include "Kestrum/UI/ToastMessenger.h"

#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"

void ToastMessenger::showToast(const std::string& message) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, UiConstants::TOAST_LIFE_DEFAULT);
}
