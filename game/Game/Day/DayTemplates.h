#pragma once
// The templates of the day mode: the enemies by id (each carrying its kind), the ranged enemies'
// shots, the skill directors with their projectiles and explosions, the hero models, and the death
// effect. All are drawn as clear shapes from assets/sprites/day.json.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Core.h"

namespace engine {
class SpriteRenderer;
}
class ObjectPoolerInactive;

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

// The skill directors' templates, by family (called once by registerAll): the travelling
// projectiles, chains and meteors (Hurricane, IceBolt, FlameSphere, RollingLog, LightningChain,
// Meteorite) and the pulsing zones and the tornado (LightningStrike, FocusedLaser, Frostnova,
// EmNet, LaserPulse, Tornado).
void registerProjectileSkills();
void registerZoneSkills();

// Pieces the skill templates share: a sliced picture, a trigger circle of `radius` on `layer`
// drawn with `sprite`, and an inactive-object pool of `prefab` under `parent`.
engine::SpriteRenderer* picture(engine::GameObject* go, const std::string& sprite, engine::Vector2 size, int order);
engine::GameObject* buildShot(engine::GameObject* parent, const std::string& name, const std::string& sprite, float radius,
                              int layer);
ObjectPoolerInactive* pool(engine::GameObject* parent, const char* name, std::string_view prefab, int32_t initSize);

}  // namespace DayTemplates
