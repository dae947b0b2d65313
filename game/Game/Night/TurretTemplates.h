#pragma once
// What a turret object is made of (its rotor with the barrel, the shoot sound of its record) and
// the projectile templates, one per turret level, under TurretProjectile/<level>. A level without
// a record of its own takes the nearest lower level's record, so that a few records cover them all.
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}
class Turret;

class TurretTemplates {
public:
    static constexpr std::string_view SPRITE_BARREL = "night/turret/barrel";
    // The projectile's look changes every few levels.
    static constexpr std::string_view SPRITE_PROJECTILE_PREFIX = "night/turret/projectile/";
    static constexpr int32_t LEVELS_PER_PROJECTILE_LOOK = 3;
    static constexpr int32_t PROJECTILE_LOOKS = 4;

    // Adds the turret component with its rotor to an item object of `level` (0 = the first).
    static Turret* addTurret(engine::GameObject* root, int32_t level);
    // Registers the projectile templates of every turret level.
    static void registerProjectiles();
};
