/*
 * Fills two references from the object's hierarchy; textPriceEnergy is left as it is.
 */
#include "Kestrum/UI/ButtonItemPrice.h"

void ButtonItemPrice::reset() {
    textPriceGold = gameObject()->getComponentInChildren<engine::Text>(true);
    button = getComponent<engine::Button>();
}
