/*
 * Sets the count's text before FxWow::show() starts the animation and takes the completion action.
 */
#include "Game/Shared/FxWowCombo.h"

#include <string>

void FxWowCombo::show(int32_t combo, std::function<void()> onComplete) {
    if (engine::Text* text = textComboCount.get()) text->setText(combo < 2 ? std::string() : std::to_string(combo));
    FxWow::show(std::move(onComplete));
}
