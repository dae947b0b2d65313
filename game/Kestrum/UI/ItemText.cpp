/*
 * Forwards text and colour to the label when there is one; setActive switches the whole object,
 * with or without a label.
 */
#include "Kestrum/UI/ItemText.h"

void ItemText::setText(const std::string& text) {
    if (engine::Text* t = textContent.get()) t->setText(text);
}

void ItemText::setColor(engine::Color color) {
    if (engine::Text* t = textContent.get()) t->setColor(color);
}

void ItemText::setActive(bool isActive) { gameObject()->setActive(isActive); }

void ItemText::reset() { textContent = gameObject()->getComponentInChildren<engine::Text>(true); }
