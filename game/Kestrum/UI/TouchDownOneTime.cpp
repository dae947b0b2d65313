#include "Kestrum/UI/TouchDownOneTime.h"

void TouchDownOneTime::setInteractable(bool isInteractable) {
    if (engine::Image* img = image.get()) img->setRaycastTarget(isInteractable);
}

void TouchDownOneTime::onPointerDown(engine::PointerEventData&) {
    // A copy: the action may replace itself.
    if (onTouchDown) {
        const auto action = onTouchDown;
        action();
    }
}
