#pragma once
// The templates of the tower-defence mode, registered as builders under their resource paths:
// monsters by id (drawn by kind, bosses larger), the player per hero, every building kind and
// level, the portal markers, the turret projectiles per level, and the pooled texts, markers and
// effects. Authored numbers of monsters and players come from the mode's template records.
#include <cstdint>

#include "engine/core/Core.h"

// Marker components of the intro's portal objects.
class MonsterPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "MonsterPortal"; }
};
class HeroPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "HeroPortal"; }
};

// A pooled effect that switches itself off `seconds` after it is switched on; 0 keeps it on until
// its holder hides it.
class TdFxLifetime : public engine::Behaviour {
public:
    float seconds = 0.5f;
    const char* typeName() const override { return "TdFxLifetime"; }

protected:
    void onEnable() override;

private:
    static engine::Routine expire(engine::Ref<TdFxLifetime> self, float seconds);
};

namespace TdTemplates {
// Turret levels with a projectile template of their own; higher levels share the last.
inline constexpr int32_t PROJECTILE_LEVELS = 5;
void registerAll();
}  // namespace TdTemplates
