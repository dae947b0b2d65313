/*
 * Converts the press position to world space through the canvas's camera, then places a pooled
 * object there at the canvas's depth.
 */
#include "Kestrum/Utility/ClickEffects.h"

#include "engine/input/Input.h"

void ClickEffects::update() {
    if (!engine::Input::getMouseButtonDown() || !canvas || !clickPooler) return;
    const engine::Vector3 world = engine::Canvas::screenToWorldPoint(canvas->worldCamera(), engine::Input::mousePosition());
    clickPooler->pullObjectNSetPosition({world.x, world.y, canvas->transform()->position().z}, true);
}
