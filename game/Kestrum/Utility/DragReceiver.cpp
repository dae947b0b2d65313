/*
 * Follows one press from the frame it lands on the box collider until release, passing the
 * listener the difference between successive pointer positions. A press that begins elsewhere is
 * ignored, even if it later slides onto the box.
 */
#include "Kestrum/Utility/DragReceiver.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

void DragReceiver::fitColliderToArea(float x, float y) {
    if (!boxCollider2D) {
        engine::Log::error("DragReceiver on '" + gameObject()->name() + "' has no box collider to fit");
        return;
    }
    // An area of (4, 5) gives a box of (18, 30).
    boxCollider2D->setSize({(x + 2) * 3, (y + 5) * 3});
}

bool DragReceiver::pressedOnCollider(engine::Vector2 screen) const {
    engine::BoxCollider2D* box = boxCollider2D.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!box || !box->isActiveAndEnabled() || !camera) return false;
    const engine::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    const auto hits = engine::Physics2D::overlapPointAll({world.x, world.y});
    // Searching all the hits lets the press count even where another collider overlaps the box.
    return std::find(hits.begin(), hits.end(), static_cast<engine::Collider2D*>(box)) != hits.end();
}

void DragReceiver::update() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::getMouseButtonDown()) {
        pressed_ = pressedOnCollider(pointer);
        // Starting from the press point keeps the first reported movement from including the jump
        // from an earlier drag.
        if (pressed_) lastPointerPosition = {pointer.x, pointer.y, 0};
        return;
    }
    if (!pressed_) return;
    if (!engine::Input::getMouseButton()) {
        pressed_ = false;
        return;
    }
    const engine::Vector3 now{pointer.x, pointer.y, 0};
    if (listener) listener(now - lastPointerPosition);
    lastPointerPosition = now;
}
