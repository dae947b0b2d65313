/*
 * Keeps the HUD's canvas group transparent from awake and fades it in over 0.3 s when the battle
 * starts.
 */
#include "Game/TowerDefense/GameStartUiFader.h"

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

void GameStartUiFader::awake() {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
}

void GameStartUiFader::OnEvent(int32_t event) {
    // Other game events, such as pause and resume, are plain numbers too, so everything but the
    // start is dropped here.
    if (event != GameEvent::BATTLE_STARTED) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::UiTween::fade(group, 1.f, 0.3f);
}
