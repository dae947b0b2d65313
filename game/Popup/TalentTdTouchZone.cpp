/*
 * Passes a press on to the talent window's instance, if there is one.
 */
#include "Popup/TalentTdTouchZone.h"

#include "Popup/PopupTalentTowerDefense.h"

void TalentTdTouchZone::onPointerDown(engine::PointerEventData&) {
    if (PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance()) tree->onTouchDown();
}
