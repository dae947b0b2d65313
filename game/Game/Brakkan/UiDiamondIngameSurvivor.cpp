/*
 * Writes the running controller's earned gold to the label, or 0 without a controller.
 */
#include "Game/Brakkan/UiDiamondIngameSurvivor.h"

#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/Utility/UiHelper.h"

void UiDiamondIngameSurvivor::refresh() {
    const SurvivorController* c = SurvivorController::instance();
    if (engine::Text* t = textAmount.get()) t->setText(UiHelper::formatNumberLong(c ? c->goldEarned() : 0, "", ""));
}
