/*
 * Polls the preparation time each frame, writes it as whole seconds, ticks a sound near the end
 * and destroys its own object when the time is used up.
 */
#include "Game/TowerDefense/UiCountdownFirstWaveTd.h"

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

void UiCountdownFirstWaveTd::update() {
    const TdController* c = controller();
    if (!c) return;
    // Rounding up keeps a started second on show: 9.2 s left reads 10.
    const auto n = static_cast<int32_t>(std::ceil(c->prepairationTime()));
    if (engine::Text* t = textCooldown.get()) t->setText(TUtils::FormatString(TdHudTexts::FORMAT_FIRST_WAVE, std::max(0, n)));
    // Remembering the last second limits the sound to one per change, though this runs every
    // frame.
    if (n <= 10 && n != lastShownSeconds) {
        if (SoundManager* sound = SoundManager::instance().get()) sound->playClip(cooldownSound);
        lastShownSeconds = n;
    }
    if (c->prepairationTime() <= 0) engine::destroy(gameObject());
}
