/*
 * Reads the balance from StaminaHelper, gives that store refreshAll as its refresh hook, and sends
 * a tap to the global canvas, if there is one.
 */
#include "Kestrum/UI/UiResourceStamina.h"

#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

int32_t UiResourceStamina::getValue() { return StaminaHelper::stamina(); }

void UiResourceStamina::onClick() { if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina(); }

void UiResourceStamina::connectStore() { StaminaHelper::setCounterRefresh(&InstanceStack<UiResourceStamina>::refreshAll); }
