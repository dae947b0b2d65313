/*
 * Both setters go through one private method that stores the value, fades the graphic and then, if
 * asked, emits the signal.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    // Since the value is stored before the signal, a listener that sets it again ends here instead
    // of recursing.
    if (isOn_ == on) return;
    isOn_ = on;
    showGraphic(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged_.emit(isOn_);
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic(true);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = graphic_.get()) g->crossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic(true);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

}  // namespace engine
