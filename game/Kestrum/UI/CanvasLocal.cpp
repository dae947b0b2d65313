/*
 * Finds the current scene canvas and switches its touch blocker, which starts hidden; a missing
 * canvas or blocker is tolerated.
 */
#include "Kestrum/UI/CanvasLocal.h"

engine::Transform* CanvasLocal::instanceTransform() {
    CanvasLocal* local = instance();
    engine::Canvas* c = local ? local->canvas.get() : nullptr;
    return c ? c->transform() : nullptr;
}

void CanvasLocal::setRaycastBlockerEnabled(bool isEnabled) {
    engine::GameObject* blocker = raycastBlocker.get();
    if (!blocker) return;
    // Later siblings are drawn on top, so this puts the blocker over elements added since it was
    // last shown.
    if (isEnabled) blocker->transform()->setAsLastSibling();
    blocker->setActive(isEnabled);
}

void CanvasLocal::awake() { setRaycastBlockerEnabled(false); }
