#pragma once
// The HUD of the day run, one class a file: the game-speed button, the quit button with its
// confirmation, the level bar with its queued fills, the clock, the stage text, the skill slots with
// their cooldown fill and range border, the ground picture and the next-wave alarm. Each reads the
// day controller and the hero and changes the run only through the operations it calls on a press.
// This header holds the layout of the whole HUD.
#include "Game/Day/ButtonGameSpeed.h"
#include "Game/Day/ButtonQuitGameplay.h"
#include "Game/Day/DayTexts.h"
#include "Game/Day/IngameLevelProgression.h"
#include "Game/Day/IngameMap.h"
#include "Game/Day/IngameTextElapsedTime.h"
#include "Game/Day/IngameTextStage.h"
#include "Game/Day/ItemHeroSkill.h"
#include "Game/Day/MetaGroundDay.h"
#include "Game/Day/WaveCooldownMeta.h"
#include "engine/core/Core.h"

namespace DayHud {
// Lays out the day HUD on the scene's canvas.
void build(engine::GameObject* canvas);
}  // namespace DayHud
