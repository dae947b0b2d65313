/*
 * Switches the freeze effect on and moves it to the strike.
 */
#include "Game/Brakkan/FreezeImpact.h"

void FreezeImpact::activateAtPosition(engine::Vector3 pos) {
    gameObject()->setActive(true);
    transform()->setPosition(pos);
}
