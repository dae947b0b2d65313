/*
 * Passes a touch-down to the current tower-defence window; without one nothing happens.
 */
#include "Game/Home/Windows/TalentTdTouchZone.h"

#include "Game/Home/Windows/PopupTalentTowerDefense.h"

void TalentTdTouchZone::onPointerDown(engine::PointerEventData&) {
    if (PopupTalentTowerDefense* tree = PopupTalentTowerDefense::instance()) tree->onTouchDown();
}
