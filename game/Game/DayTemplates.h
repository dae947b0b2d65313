#pragma once
// The templates of the day mode: the enemies by id (each carrying its kind), the ranged enemies'
// shots, the skill directors with their projectiles and explosions, the hero models, and the death
// effect. All are drawn as clear shapes from assets/sprites/day.json.
#include <cstdint>
#include <string_view>

namespace DayTemplates {

inline constexpr std::string_view PATH_FX_ENEMY_DIE = "DayFx/EnemyDie";
inline constexpr std::string_view PATH_ARCANE_MISSILE = "DaySkill/ArcaneMissile/Missile";
inline constexpr std::string_view PATH_ARCANE_SUB_MISSILE = "DaySkill/ArcaneMissile/SubMissile";
inline constexpr std::string_view PATH_ARCANE_EXPLOSION = "DaySkill/ArcaneMissile/Explosion";

// Physics layers of the day scene; only the pairs that matter meet.
inline constexpr int LAYER_ENEMY = 8;
inline constexpr int LAYER_ENEMY_RANGE = 9;
inline constexpr int LAYER_WALL = 10;
inline constexpr int LAYER_SKILL = 11;
inline constexpr int LAYER_ZONE = 12;
inline constexpr int LAYER_ENEMY_SHOT = 13;
inline constexpr const char* TAG_ENEMY_RANGE = "EnemyRange";

// Sets the collision matrix of the day layers (on), or restores it (off).
void setLayerMatrix(bool on);

// Once per process; a second call does nothing.
void registerAll();

}  // namespace DayTemplates
