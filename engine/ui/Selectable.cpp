/*
 * Turns pointer, selection and enable events into a few flags, derives one state from them and
 * fades the target graphic to match. The handlers change a flag and then call
 * evaluateAndTransition, which records the state and passes it to the virtual doStateTransition.
 * Because lastState_ and stateKnown_ hold what was applied last, refreshState can be polled
 * cheaply and acts only on a difference.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::onAttached() {
    UIBehaviour::onAttached();
    ui_detail::ensureSystems();
    ui_detail::selectables().add(this);
}

void Selectable::internalAwake() {
    // The usual wiring: the graphic on the same object is the one tinted.
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
    UIBehaviour::internalAwake();
}

Selectable::~Selectable() { ui_detail::selectables().remove(this); }

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on && EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::setSelectedGameObject(nullptr);
    evaluateAndTransition();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(gameObject()); }

void Selectable::setColors(const ColorBlock& c) {
    if (c == colors_) return;
    colors_ = c;
    evaluateAndTransition();
}

// The order of the tests is the priority. A held control that is also selected and under the
// pointer reads Pressed; once released it reads Selected, not Highlighted, because the selection
// is tested first.
SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::select() {
    if (isInteractable()) EventSystem::setSelectedGameObject(gameObject());
}

void Selectable::evaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    const SelectionState s = currentSelectionState();
    // Recorded before the hook runs, so refreshState compares against the state just applied. An
    // inactive control returns earlier and leaves the record alone.
    lastState_ = s;
    stateKnown_ = true;
    doStateTransition(s, instant);
}

void Selectable::refreshState() {
    if (!isActiveAndEnabled()) return;
    if (!stateKnown_ || currentSelectionState() != lastState_) evaluateAndTransition();
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
    if (!gameObject()->activeInHierarchy()) return;
    if (transition_ != Transition::ColorTint) return;
    Color c;
    switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    // The multiplier scales alpha too: 0.5 halves the opacity as well as the brightness.
    const float k = colors_.colorMultiplier;
    if (Graphic* g = targetGraphic_.get()) g->crossFadeColor({c.r * k, c.g * k, c.b * k, c.a * k}, instant ? 0.f : colors_.fadeDuration, true, true);
}

void Selectable::instantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.get()) g->crossFadeColor(Color::white(), 0, true, true);
}

void Selectable::onEnable() {
    // Read afresh because onDisable cleared the flag, while this object may still be the current
    // selection.
    hasSelection_ = EventSystem::currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    evaluateAndTransition(true);
}

void Selectable::onDisable() {
    // Clearing the state resets the tint to white without touching lastState_, so the record no
    // longer matches what is shown and must be marked unknown.
    stateKnown_ = false;
    instantClearState();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (isInteractable()) EventSystem::setSelectedGameObject(gameObject());
    // Set even when not interactable; Disabled outranks Pressed, so the press shows only if the
    // control becomes interactable while still held.
    isPointerDown_ = true;
    evaluateAndTransition();
}

void Selectable::onPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    evaluateAndTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    evaluateAndTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    evaluateAndTransition();
}

void Selectable::onSelect() {
    hasSelection_ = true;
    evaluateAndTransition();
}

void Selectable::onDeselect() {
    hasSelection_ = false;
    evaluateAndTransition();
}

}  // namespace engine
