/*
 * Each object is compared with the requested state on its own, so no earlier state has to be
 * remembered: State2 hides item1, shows item2 and hides item3.
 */
#include "Kestrum/UI/ItemNode3.h"

#include "Kestrum/UI/UiWidgets.h"

void ItemNode3::setState(ItemNode3State state) {
    UiWidgets::setShown(item1, state == ItemNode3State::State1);
    UiWidgets::setShown(item2, state == ItemNode3State::State2);
    UiWidgets::setShown(item3, state == ItemNode3State::State3);
}

void ItemNode3::setInactive() {
    UiWidgets::setShown(item1, false);
    UiWidgets::setShown(item2, false);
    UiWidgets::setShown(item3, false);
}

void ItemNode3::reset() {
    item1 = gameObject();
    item2 = UiWidgets::nextSibling(gameObject(), 1);
    item3 = UiWidgets::nextSibling(gameObject(), 2);
}
