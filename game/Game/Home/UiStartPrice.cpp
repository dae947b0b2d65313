/*
 * Writes the stamina cost of the selected stage into the label, on enabling and on each mode
 * change heard while enabled.
 */
#include "Game/Home/UiStartPrice.h"

#include "Game/Home/HomeTexts.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/TUtils.h"

void UiStartPrice::onEnable() {
    EventRegister::StartEventListener<OnGameModeChangedEvent>(this);
    // Catches up with selections made while the component was disabled and not listening.
    refresh();
}

void UiStartPrice::onDisable() { EventRegister::StopEventListener<OnGameModeChangedEvent>(this); }

void UiStartPrice::refresh() {
    if (engine::Text* t = textCost.get())
        t->setText(TUtils::FormatString(HomeTexts::FORMAT_STAMINA_COST, StaminaHelper::getStaminaCost(StageHelper::selectingStageIndex())));
}
