/*
 * Writes a detail row's text, or nothing without a label.
 */
#include "Game/Brakkan/Windows/ILvTalentBinder.h"

#include "engine/ui/Text.h"

void ILvTalentBinder::setTextContent(const std::string& content) {
    if (engine::Text* t = textContent.get()) t->setText(content);
}
