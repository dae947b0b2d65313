#pragma once
// The templates of the tower-defence mode, registered as builders under their resource paths:
// monsters by id (drawn by kind, bosses larger), the player per hero, every building kind and
// level, the portal markers, the turret projectiles per level, and the pooled texts, markers and
// effects. Authored numbers of monsters and players come from the mode's template records.
#include <cstdint>

#include "Game/TowerDefense/TdFxLifetime.h"
#include "engine/core/Core.h"

namespace TdTemplates {
// Turret levels with a projectile template of their own; higher levels share the last.
inline constexpr int32_t PROJECTILE_LEVELS = 5;
void registerAll();
}  // namespace TdTemplates
