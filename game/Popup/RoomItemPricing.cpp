/*
 * Both rules count a price of 0 or less as absent, and halves drops the remainder, so 5 gold and 1
 * energy give back 2 and 0.
 */
#include "Popup/RoomItemPricing.h"

PriceButton RoomItemPricing::choosePriceButton(RoomItemPrice price) {
    if (price.gold > 0) return price.energy <= 0 ? PriceButton::Gold : PriceButton::GoldEnergy;
    if (price.energy > 0) return PriceButton::Energy;
    return PriceButton::None;
}

RoomItemPrice RoomItemPricing::halves(RoomItemPrice listed) {
    return {listed.gold > 0 ? listed.gold / 2 : 0, listed.energy > 0 ? listed.energy / 2 : 0};
}
