/*
 * Handles the click in two independent steps: the run is paused if a controller exists, and the
 * pause window opens if a canvas exists, so a missing one does not stop the other.
 */
#include "Game/TowerDefense/UiButtonPauseTd.h"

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

void UiButtonPauseTd::onClick() {
    if (TdController* c = controller()) c->pauseGame();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGamePause();
}
