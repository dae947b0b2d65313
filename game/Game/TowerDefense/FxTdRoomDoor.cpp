/*
 * Answers the broken-door event with a brief camera shake and then removes its own object.
 */
#include "Game/TowerDefense/FxTdRoomDoor.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

using TdHud::controller;
using TdHud::runClock;

void FxTdRoomDoor::OnEvent(OnDoorBroken) {
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tween::shakePosition(camera->transform(), 1.f, 0.2f, 5, 70, false, true);
    // Scheduled even when there is no main camera, so the object goes half a second after the
    // event either way.
    engine::destroy(gameObject(), 0.5f);
}
