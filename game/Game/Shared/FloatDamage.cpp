/*
 * Writes amounts into a world text; show() also sets the colour on each call, and without a text
 * renderer neither method does anything.
 */
#include "Game/Shared/FloatDamage.h"

#include <string>

void FloatDamage::show(int32_t amount, engine::Color color) {
    engine::TextRenderer* text = textAmount.get();
    if (!text) return;
    text->setColor(color);
    text->setText(std::to_string(amount));
}

void FloatDamage::showheal(int32_t amount) {
    if (engine::TextRenderer* text = textAmount.get()) text->setText(std::to_string(amount));
}
