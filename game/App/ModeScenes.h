#pragma once
// The scene builders of the four modes, each in its own file, and the pieces every scene builder
// shares: its music and its own canvas.
#include <vector>

#include "engine/core/Core.h"

namespace vessim {

// One track loops; several play as a playlist.
void buildSceneMusic(const std::vector<const char*>& tracks);
// The scene's own canvas (with the blocker the windows switch), or a plain one without the template.
engine::GameObject* buildSceneCanvas();

void registerNightScene();
void registerDayScene();
void registerTowerDefenseScene();
void registerSurvivorScene();

}  // namespace vessim
