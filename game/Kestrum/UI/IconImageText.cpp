/*
 * Forwards a sprite and a text to the two parts, ignoring a part that is not set; reset looks both
 * up again.
 */
#include "Kestrum/UI/IconImageText.h"

void IconImageText::setIconSprite(const engine::Sprite& sprite) {
    if (engine::Image* img = icon.get()) img->setSprite(sprite);
}

void IconImageText::setText(const std::string& content) {
    if (engine::Text* t = textContent.get()) t->setText(content);
}

void IconImageText::reset() {
    icon = getComponent<engine::Image>();
    textContent = gameObject()->getComponentInChildren<engine::Text>(true);
}
