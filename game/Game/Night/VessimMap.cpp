#include "Game/Night/VessimMap.h"

#include <cmath>

#include "Game/Night/NightCameraFrame.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/CameraDragHandler.h"
#include "engine/render/Camera.h"

engine::Vector2 VessimMap::cameraLimit() const {
    return {std::abs(static_cast<float>(mapSize.x) * 0.5f - CAMERA_MARGIN_X),
            std::abs(static_cast<float>(mapSize.y) * 0.5f - CAMERA_MARGIN_Y)};
}

void VessimMap::applyCameraLimit() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 limit = cameraLimit();
    camera->gameObject()->getOrAddComponent<CameraAreaLimiter>()->setLimit(limit.x, limit.y);
    // Room past the limits where the HUD covers the screen's edges, so the edge rooms can show beside it.
    camera->gameObject()->getOrAddComponent<NightCameraFrame>();
    // A drag handler that started before the limits were known sized its touch area to none.
    if (auto* drag = camera->getComponent<CameraDragHandler>()) {
        drag->setTileSize(limit.x, limit.y);
        // The night's map moves with the player's finger, on every screen.
        drag->followsFinger = true;
    }
}
