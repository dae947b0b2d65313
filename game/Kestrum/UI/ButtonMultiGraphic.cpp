/*
 * Repeats each state change of the base button on the extra graphics, and turns them white when
 * the state is cleared.
 */
#include "Kestrum/UI/ButtonMultiGraphic.h"

#include "Kestrum/UI/ButtonTint.h"

void ButtonMultiGraphic::setActive(bool isActive) { gameObject()->setActive(isActive); }

void ButtonMultiGraphic::setColorTintNormal(engine::Color color) {
    // Edits a copy and stores it through setColors, so the other colours and the fade time
    // survive.
    engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

void ButtonMultiGraphic::doStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::doStateTransition(state, instant);
    const engine::ColorBlock& block = activeColorBlock();
    // An instant change fades over 0 seconds; otherwise the extras use the fade time of the block
    // that gives their colour.
    ButtonTint::fadeTo(listExtraGraphic, ButtonTint::stateColor(block, state), instant ? 0.f : block.fadeDuration);
}

void ButtonMultiGraphic::instantClearState() {
    engine::Button::instantClearState();
    ButtonTint::fadeTo(listExtraGraphic, engine::Color::white(), 0.f);
}
