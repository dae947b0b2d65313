/*
 * Extends the base button's state changes and clears to the label and the extra graphics, using a
 * list that tintedGraphics builds afresh each time.
 */
#include "Kestrum/UI/ButtonText.h"

#include "Kestrum/UI/ButtonTint.h"

void ButtonText::setActive(bool isActive) { gameObject()->setActive(isActive); }

void ButtonText::setColorTintNormal(engine::Color color) {
    engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

void ButtonText::setText(const std::string& text) {
    if (engine::Text* label = m_Text.get()) label->setText(text);
}

std::vector<engine::Ref<engine::Graphic>> ButtonText::tintedGraphics() const {
    std::vector<engine::Ref<engine::Graphic>> out;
    // Added without a check, so the first entry is empty when there is no label; both callers test
    // m_Text beforehand.
    out.emplace_back(m_Text.get());
    out.insert(out.end(), listExtraGraphic.begin(), listExtraGraphic.end());
    return out;
}

void ButtonText::doStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::doStateTransition(state, instant);
    // Without a label the extra graphics are not tinted either, only the button's own target.
    if (!m_Text) return;
    const engine::ColorBlock& block = activeColorBlock();
    ButtonTint::fadeTo(tintedGraphics(), ButtonTint::stateColor(block, state), instant ? 0.f : block.fadeDuration);
}

void ButtonText::instantClearState() {
    engine::Button::instantClearState();
    // The same label test as in doStateTransition, so graphics that were never tinted are not
    // reset.
    if (m_Text) ButtonTint::fadeTo(tintedGraphics(), engine::Color::white(), 0.f);
}
