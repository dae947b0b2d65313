/*
 * Pointer clicks and direct calls share `press`, which emits the signal only while the button is
 * usable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.emit();
}

void Button::onPointerClick(PointerEventData&) { press(); }

}  // namespace engine
