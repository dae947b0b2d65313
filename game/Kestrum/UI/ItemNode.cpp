/*
 * Keeps no state but the positive object's own active flag, so a toggle after setInactive finds
 * that flag off and shows the positive object.
 */
#include "Kestrum/UI/ItemNode.h"

#include "Kestrum/UI/UiWidgets.h"

void ItemNode::setPositive(bool isPositive) {
    UiWidgets::setShown(itemPositive, isPositive);
    UiWidgets::setShown(itemNegative, !isPositive);
}

bool ItemNode::isPositive() const {
    const engine::GameObject* go = itemPositive.get();
    return go && go->activeSelf();
}

void ItemNode::setInactive() {
    UiWidgets::setShown(itemPositive, false);
    UiWidgets::setShown(itemNegative, false);
}

void ItemNode::reset() {
    itemPositive = gameObject();
    itemNegative = UiWidgets::nextSibling(gameObject(), 1);
}
