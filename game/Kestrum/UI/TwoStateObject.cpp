/*
 * Switches between two objects by showing one and hiding the other. The setters leave `state`
 * alone, so isState1 asks the object itself.
 */
#include "Kestrum/UI/TwoStateObject.h"

#include "Kestrum/UI/UiWidgets.h"

void TwoStateObject::setState1() {
    UiWidgets::setShown(obj1, true);
    UiWidgets::setShown(obj2, false);
}

void TwoStateObject::setState2() {
    UiWidgets::setShown(obj1, false);
    UiWidgets::setShown(obj2, true);
}

bool TwoStateObject::isState1() const {
    const engine::GameObject* go = obj1.get();
    return go && go->activeSelf();
}

void TwoStateObject::reset() {
    // With fewer than two children both references stay as they were.
    if (gameObject()->transform()->childCount() < 2) return;
    obj1 = UiWidgets::child(gameObject(), 0);
    obj2 = UiWidgets::child(gameObject(), 1);
}

void TwoStateObject::onValidate() {
    if (!updateOnValidate) return;
    if (state == StateEnum::State1) setState1();
    else setState2();
}
