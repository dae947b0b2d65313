/*
 * Passes a touch-down on to its tree while that exists.
 */
#include "Game/Home/TalentTreeTouchZone.h"

#include "Game/Home/TalentTreeVessim.h"

void TalentTreeTouchZone::onPointerDown(engine::PointerEventData&) {
    if (TalentTreeVessim* tree = host.get()) tree->onTouchDown();
}
