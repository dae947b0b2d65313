#pragma once
// The HUD pieces of a tower-defence run, one class a file: the next-wave timer with its boss warning,
// the monster and wave counters with the wave progress slider, the door's bar, the pause button,
// the fader that brings the HUD in when the run begins, the camera shake when the door breaks, and
// the countdown of the preparation before the first wave. They poll the controller on engine time
// (which a pause does not stop; the controller's clock does stand still) or listen to the game
// events. This header holds their texts and the controller they read.
#include <string_view>

#include "Game/TowerDefense/FxTdRoomDoor.h"
#include "Game/TowerDefense/GameStartUiFader.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/UiButtonPauseTd.h"
#include "Game/TowerDefense/UiCountdownFirstWaveTd.h"
#include "Game/TowerDefense/UiDirectorDoorHpTd.h"
#include "Game/TowerDefense/UiMonsterQueuingCount.h"
#include "Game/TowerDefense/UiTdWaveTimer.h"

namespace TdHudTexts {
inline constexpr std::string_view FORMAT_TIMER = "{0:00}:{1:00}";
inline constexpr std::string_view FORMAT_MONSTERS = "{0} alive / {1} coming";
inline constexpr std::string_view FORMAT_WAVES = "Wave {0}/{1}";
inline constexpr std::string_view FORMAT_DOOR_PERCENT = "{0}%";
inline constexpr std::string_view FORMAT_FIRST_WAVE = "First wave in {0}";
inline constexpr std::string_view TEXT_BOSS_WARNING = "Boss wave coming!";
inline constexpr std::string_view TEXT_PAUSE = "II";
}  // namespace TdHudTexts

namespace TdHud {
// The live controller, or none.
inline TdController* controller() { return TdController::instance().get(); }
// The run's clock: 0 without a controller.
inline float runClock() {
    const TdController* c = controller();
    return c ? c->elapsedTime() : 0.f;
}
}  // namespace TdHud
