/*
 * Switches which of two buttons is active, or turns both off; an unset button is skipped, and
 * setText writes to both so that a later switch shows the same text.
 */
#include "Kestrum/UI/ButtonTextNode.h"

void ButtonTextNode::setPositive(bool isPositive) {
    if (ButtonText* b = buttonPositive.get()) b->setActive(isPositive);
    if (ButtonText* b = buttonNegative.get()) b->setActive(!isPositive);
}

void ButtonTextNode::setText(const std::string& text) {
    if (ButtonText* b = buttonPositive.get()) b->setText(text);
    if (ButtonText* b = buttonNegative.get()) b->setText(text);
}

void ButtonTextNode::setInactive() {
    if (ButtonText* b = buttonPositive.get()) b->setActive(false);
    if (ButtonText* b = buttonNegative.get()) b->setActive(false);
}
