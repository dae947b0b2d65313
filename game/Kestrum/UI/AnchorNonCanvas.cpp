/*
 * Moves the object along one axis to an edge of the camera's view and leaves its other coordinates
 * alone; without an orthographic camera it does nothing.
 */
#include "Kestrum/UI/AnchorNonCanvas.h"

void AnchorNonCanvas::applyAnchor() {
    const engine::Camera* cam = targetCamera.get();
    if (!cam || !cam->orthographic()) return;
    // The orthographic size is half the view height: size 5 and aspect 1.5 give v = 10 and u = 15,
    // so Left with offset 1 puts x at c.x - 6.5.
    const float v = 2.f * cam->orthographicSize();
    const float u = v * cam->aspect();
    const engine::Vector3 c = cam->transform()->position();
    engine::Vector3 p = transform()->position();
    switch (anchorDirection) {
        case AnchorDirection::Left: p.x = c.x - u / 2 + anchorOffset; break;
        case AnchorDirection::Right: p.x = c.x + u / 2 - anchorOffset; break;
        case AnchorDirection::Up: p.y = c.y + v / 2 - anchorOffset; break;
        case AnchorDirection::Down: p.y = c.y - v / 2 + anchorOffset; break;
        case AnchorDirection::None: break;
    }
    transform()->setPosition(p);
}
