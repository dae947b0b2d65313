/*
 * Divides the camera's visible width by the sprite's width in world units to get one uniform
 * scale.
 */
#include "Kestrum/UI/SpriteRendererWidthFitter.h"

#include <algorithm>

#include "Helper/GameplayHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Sprites are drawn at 100 pixels per world unit.
constexpr float kPixelsPerUnit = 100.f;
}  // namespace

void SpriteRendererWidthFitter::fit() {
    const engine::Camera* cam = engine::Camera::main();
    const engine::SpriteRenderer* renderer = getComponent<engine::SpriteRenderer>();
    if (!cam || !renderer) return;
    const float spriteWidth = renderer->sprite().rect().width / kPixelsPerUnit;
    // Written as a negation so that a width that is not a number is turned away too.
    if (!(spriteWidth > 0.f)) return;
    const float a = std::clamp(cam->aspect(), minAspect, std::max(minAspect, maxAspect));
    // With an orthographic size of 5 and an aspect of 0.5, 5 units are visible; a 1000 pixel
    // sprite is 10 units wide, so s is 0.5.
    const float s = 2.f * cam->orthographicSize() * a / spriteWidth;
    transform()->setLocalScale({s, s, s});
    GameplayHelper::setContainerScale(s, a);
}
