/*
 * Computes the tint of a button state and fades graphics to it, skipping references whose graphic
 * is gone.
 */
#include "Kestrum/UI/ButtonTint.h"

namespace ButtonTint {

engine::Color stateColor(const engine::ColorBlock& block, engine::SelectionState state) {
    engine::Color c;
    switch (state) {
        case engine::SelectionState::Normal: c = block.normalColor; break;
        case engine::SelectionState::Highlighted: c = block.highlightedColor; break;
        case engine::SelectionState::Pressed: c = block.pressedColor; break;
        case engine::SelectionState::Selected: c = block.selectedColor; break;
        case engine::SelectionState::Disabled: c = block.disabledColor; break;
        default: c = engine::Color::black(); break;
    }
    const float k = block.colorMultiplier;
    // Alpha is scaled with the colour and nothing is clamped here: at a multiplier of 2, a channel
    // of 0.4 becomes 0.8 and one of 0.8 becomes 1.6.
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

void fadeTo(const std::vector<engine::Ref<engine::Graphic>>& graphics, engine::Color color, float duration) {
    for (const auto& ref : graphics)
        if (engine::Graphic* g = ref.get()) g->crossFadeColor(color, duration, true, true);
}

}  // namespace ButtonTint
