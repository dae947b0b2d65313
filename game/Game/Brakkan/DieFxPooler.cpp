/*
 * Takes a death effect from the pool, places it, then switches it on.
 */
#include "Game/Brakkan/DieFxPooler.h"

void DieFxPooler::showFxAtPosition(engine::Vector3 pos) {
    if (engine::GameObject* fx = pullObject(false)) {
        fx->transform()->setPosition(pos);
        fx->setActive(true);
    }
}
